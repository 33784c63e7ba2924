#pragma once

#include <string>
#include <string_view>

#include "game/colony/ants/ai_ant_pack.h"
#include "game/colony/ants/ants_manager.h"
#include "game/colony/ants/player.h"
#include "game/colony/ants/worker.h"
#include "game/colony/items/item_box.h"
#include "game/colony/work/work_space.h"
#include "support/game_test.h"

namespace test {

/// A GameTest in a small nest made of the shipped templates: the door, the player ant in the shaft, and below it one
/// open hall from x = -5 to 5 and z = -3 to -11.
class ColonyTest : public GameTest {
 protected:
  static constexpr std::string_view kNest = R"(
- {template: game/data}
- {template: game/input}
- {template: game/effects}
- {template: cameras/main}
- {template: cameras/follow, set: {target: /Player/Ant}}
- {template: ground}
- {template: colony/colony}
- {template: colony/player, set: {hitPoints: 100, attack: 10}}
- {name: Shaft, Hollow: {points: [[0, 0.1], [0, -4]], radius: 0.45}}
- {name: Hall, position: [0, 0, -7], Hollow: {size: [10, 8], squareness: 0.8}}
)";

  /// Starts the nest with `objects` added to it, and lets the restored state settle.
  void LoadNest(std::string_view objects = "") {
    Load(std::string(kNest) + std::string(objects));
    Step();
  }

  // To prepare the save. An ant is named by the path of its slot, or is "Player".
  void SaveAnt(const std::string& slot) { prefs.SetInt(slot + "/Ant/Level", 1); }
  void SaveLoad(const std::string& ant, const std::string& digits) { prefs.SetString(LoadKey(ant), digits); }
  static std::string LoadKey(const std::string& ant) { return ant + "/Ant/Avatar/Model/BoxItem"; }

  static game::AntsManager& Colony() { return *game::AntsManager::Main(); }
  static game::Worker& PlayerAnt() { return game::Player::Main()->Ant(); }
  static game::Worker& AntOf(const std::string& slot) { return Get<game::Worker>(slot + "/Ant"); }

  /// Puts a new item of each digit into `box`, and waits for them to land.
  void Give(game::ItemBox& box, std::string_view digits) {
    for (const char digit : digits) box.Enqueue(game::Item::TakeFromPool(static_cast<game::ItemType>(digit - '0')));
    Wait(game::Item::JumpAnimateDuration + 0.05F);
  }

  /// Steers the player ant straight to `place` with a finger, and lifts it.
  void SteerTo(engine::Vec3 place) {
    const engine::Vec2 centre{270, 480};
    const auto way = [&] { return engine::Flat(place - PlayerAnt().Position()); };
    Press(centre);
    for (int frame = 0; frame < 600 && glm::length(way()) > 0.1F; ++frame)
      DragTo(centre + 100.0F * glm::normalize(way()));
    Release();
    ASSERT_LT(glm::length(way()), 0.2F) << "the player ant did not get there";
  }
};

}  // namespace test
