#pragma once

namespace game {

/// Corrects the saved values that no play could have led to, where they would keep the game from being finished, and
/// logs a warning for each. A sound save is left as it is.
///
/// Call it when a scene is built and before it wakes; it does nothing in one without the game. Values that are merely
/// odd are left to their readers, which bear any value.
void MendSave();

}  // namespace game
