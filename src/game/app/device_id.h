#pragma once

#include <string>

namespace game {

/// The identifier of this installation: random, and kept in the file `device-id` in `saveDir`. It lies outside the
/// save and the game's random numbers, so it has no bearing on play. Where it cannot be kept, it lasts one run.
std::string LoadDeviceId(const std::string& saveDir);

}  // namespace game
