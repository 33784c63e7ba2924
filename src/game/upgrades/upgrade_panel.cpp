#include "game/upgrades/upgrade_panel.h"

#include <stdexcept>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {
namespace {

std::string_view AnimatorStateOf(UpgradePanel::State state) {
  switch (state) {
    case UpgradePanel::State::Disable:
      return "UGPanel_Disable";
    case UpgradePanel::State::Begin:
      return "UGPanel_Begin";
    case UpgradePanel::State::Enable:
      return "UGPanel_Enable";
  }
  throw std::out_of_range("state");
}

}  // namespace

void UpgradePanel::Describe(engine::Fields& fields) {
  fields.Sibling("animator", animator);
  fields.Required("imgIcon", imgIcon);
  fields.Required("tmpName", tmpName);
}

void UpgradePanel::SetState(State state, bool isFastAnimation) {
  if (isFastAnimation) animator->Play(AnimatorStateOf(state), 1);
  // In both cases, or a pooled panel would animate back to the state of its last use.
  animator->SetInteger(AnmIDState, static_cast<int>(state));
}

}  // namespace game
