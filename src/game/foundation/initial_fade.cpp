/*
 * Paints an image opaque black, then after half a second fades it out over another half and
 * switches its own object off.
 */
#include "game/foundation/initial_fade.h"

#include "engine/ui/image.h"

namespace game {
namespace {

constexpr engine::TweenTiming kFade{.seconds = 0.5F, .delay = 0.5F};

}  // namespace

void InitialFade::Describe(engine::Fields& fields) { fields.Required("fadeImage", fadeImage); }

void InitialFade::Wake() {
  const auto fade = [this](float t) { fadeImage->SetColor({0, 0, 0, 1 - t}); };
  // The tween starts with a delay, so black is set by hand.
  fade(0);
  Animate(this, kFade, fade, [this] { Object().SetActive(false); });
}

}  // namespace game
