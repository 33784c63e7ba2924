/*
 * Finds parameters by hashed id and states by exact name in a linear scan, giving the place of the
 * first match or nullopt.
 */
#include "engine/animation/animator_controller.h"

namespace engine {

std::optional<std::size_t> AnimatorController::FindParameter(ParameterId id) const {
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].id == id) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> AnimatorController::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return i;
  }
  return std::nullopt;
}

}  // namespace engine
