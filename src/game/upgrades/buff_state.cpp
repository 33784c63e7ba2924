/*
 * Writes a count into its label with a plus sign, so 3 reads "+3".
 */
#include "game/upgrades/buff_state.h"

#include "engine/ui/label.h"

namespace game {

void BuffState::Describe(engine::Fields& fields) { fields.Required("tmpBuffValue", tmpBuffValue); }

void BuffState::SetBuffValue(int value) { tmpBuffValue->SetText(fmt::format("+{}", value)); }

}  // namespace game
