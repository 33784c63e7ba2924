#pragma once

namespace game {

/// The gifts on the map, and the dialogs that offer their rewards.
namespace Main::Scripts::RewardItem {
class RewardDialog;
class RewardItem;
class RewardItemEmitter;
}  // namespace Main::Scripts::RewardItem

namespace Rewards = Main::Scripts::RewardItem;

}  // namespace game
