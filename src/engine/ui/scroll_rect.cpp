/*
 * Turns drags, wheel steps and coasting into the content's vertical position. While a finger has
 * the grip, `Drag` sets the offset and `LateUpdate` only measures the speed; without one,
 * `LateUpdate` coasts and springs back. `lastOffset` links the frames: a difference found without
 * a grip means that something else moved the content.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/clocks.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

constexpr float kUnitsPerNotch = 90;
constexpr float kGivePastEnd = 0.35F;
constexpr float kRestingSpeed = 8;
constexpr float kRestingGap = 0.25F;

// Rates, per second, at which a difference dies away.
constexpr float kFriction = 3;
constexpr float kFrictionPastEnd = 40;
constexpr float kSpring = 14;
constexpr float kSpeedSmoothing = 25;

}  // namespace

void ScrollRect::Describe(Fields& fields) {
  fields.Required("content", content);
  fields.Sibling("viewport", viewport);
}

void ScrollRect::Import() { viewport->SetClipping(true); }

void ScrollRect::Check(Claims& /*claims*/) {
  // `WithinEnds` compares the content's local position with the viewport's edges, which needs both
  // in one space.
  if (content->Object().Parent() != &viewport->Object()) Reject("the content must be a child of the viewport");
}

void ScrollRect::SwitchedOff() {
  grip.reset();
  speed = 0;
}

void ScrollRect::BeginDrag(const PointerEvent& pointer) {
  // The first finger keeps the grip. Its distance to the offset is stored, so the content does not
  // jump.
  if (!grip) grip = Grip{pointer.fingerId, Offset() - FingerHeight(pointer)};
}

void ScrollRect::Drag(const PointerEvent& pointer) {
  if (!grip || grip->fingerId != pointer.fingerId) return;
  const float wanted = FingerHeight(pointer) + grip->offsetFromFinger;
  // Past an end the content follows at a reduced share: 100 units too far shows as 35.
  SetOffset(glm::mix(WithinEnds(wanted), wanted, kGivePastEnd));
}

void ScrollRect::EndDrag(const PointerEvent& pointer) {
  if (!grip || grip->fingerId != pointer.fingerId) return;
  grip.reset();
  // Without this, `LateUpdate` would take the last drag for an outside move and drop the fling's
  // speed.
  lastOffset = Offset();
}

void ScrollRect::Scroll(float notches) {
  speed = 0;
  SetOffset(WithinEnds(Offset() - notches * kUnitsPerNotch));
}

void ScrollRect::LateUpdate() {
  const float step = Time().Step(Clock::Real);
  if (step <= 0) return;
  // The share of a difference left after this step; being exponential, two short steps leave as
  // much as one long one.
  const auto remainder = [step](float rate) { return std::exp(-rate * step); };

  float offset = Offset();
  if (grip) {
    // Smooths out jitter: at 60 frames a second about 66% of the old speed stays.
    speed = glm::mix((offset - lastOffset) / step, speed, remainder(kSpeedSmoothing));
  } else {
    if (offset != lastOffset || std::abs(speed) < kRestingSpeed) speed = 0;
    offset += speed * step;
    const float end = WithinEnds(offset);
    const float gap = (offset - end) * remainder(kSpring);
    speed *= remainder(gap != 0 ? kFrictionPastEnd : kFriction);
    // The decay alone would never quite arrive, so a small gap is closed at once.
    offset = std::abs(gap) < kRestingGap ? end : end + gap;
    SetOffset(offset);
  }
  lastOffset = offset;
}

float ScrollRect::Offset() const { return content->AnchoredPosition().y; }

void ScrollRect::SetOffset(float value) {
  if (value != Offset()) content->SetAnchoredPosition({content->AnchoredPosition().x, value});
}

float ScrollRect::WithinEnds(float offset) const {
  const float contentTop = content->Object().LocalPosition().y + content->LocalRect().Max().y;
  // The offset at which the tops meet. Content of 900 in a viewport of 600 may go 300 beyond it;
  // shorter content has no range.
  const float first = Offset() + viewport->LocalRect().Max().y - contentTop;
  return std::clamp(offset, first, first + std::max(content->Size().y - viewport->Size().y, 0.0F));
}

float ScrollRect::FingerHeight(const PointerEvent& pointer) const {
  return viewport->ToScreen().Undo(pointer.position).y;
}

}  // namespace engine
