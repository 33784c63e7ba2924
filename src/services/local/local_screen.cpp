/*
 * Gives full-screen service screens their shared life: waking wires the close button, and
 * switching on or off joins or leaves the roster that Frontmost reads. Subclasses close themselves
 * or hide the button through the protected methods.
 */
#include "services/local/local_screen.h"

#include "engine/content/fields.h"
#include "engine/core/roster.h"
#include "engine/core/shared.h"
#include "engine/ui/button.h"
#include "engine/ui/pointers.h"
#include "engine/ui/ui_rect.h"

namespace services {

// Their canvases share one order, so the one opened last lies in front.
const LocalScreen* LocalScreen::Frontmost() { return engine::Roster<LocalScreen>::Latest(); }

void LocalScreen::Describe(engine::Fields& fields) { fields.Required("closeButton", closeButton); }

void LocalScreen::Wake() {
  Object().KeepAcrossLoads();
  closeButton->OnClick.Add(this, [this] { Close(); });
  // Lets go of touches that began before the screen opened.
  engine::Shared<engine::Pointers>().ReleaseAll();
}

void LocalScreen::SwitchedOn() { engine::Roster<LocalScreen>::Join(this); }

void LocalScreen::SwitchedOff() { engine::Roster<LocalScreen>::Leave(this); }

engine::Vec2 LocalScreen::ClosePixel() const {
  return closeButton->Object().Get<engine::UiRect>()->ScreenRect().Center();
}

bool LocalScreen::IsClosable() const { return closeButton->Object().IsActiveSelf(); }

void LocalScreen::SetClosable(bool flag) { closeButton->Object().SetActive(flag); }

// OnClosed comes last, so its listeners run when the screen is already inactive.
void LocalScreen::Close() {
  Object().SetActive(false);
  Object().Destroy();
  OnClosed.RunOnce();
}

}  // namespace services
