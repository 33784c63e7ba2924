#include "host/ui/kept_graphics.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "host/ui/quad_batches.h"
#include "host/ui/quad_list.h"

namespace host {
namespace {

using engine::Vec2;
using engine::Vec4;

/// Room for the still graphics of a large screen many times over, since room is only won back all at once.
constexpr int kSide = 2048;
constexpr GLuint kScreen = 0;

template <class Quads>
void AppendBytes(const Quads& quads, std::vector<std::byte>& bytes) {
  const auto* begin = reinterpret_cast<const std::byte*>(quads.data());
  bytes.insert(bytes.end(), begin, begin + quads.size_bytes());
}

/// Moves a quad by `shift` pixels, and keeps it inside `pixels`, the lowest and the highest corner before the move.
Quad Moved(Quad quad, Vec2 shift, Vec4 pixels) {
  quad.place += Vec4(shift, 0, 0);
  const Vec4 clip(glm::max(Vec2(quad.clip), Vec2(pixels)),
                  glm::min(Vec2(quad.clip.z, quad.clip.w), Vec2(pixels.z, pixels.w)));
  quad.clip = clip + Vec4(shift, shift);
  return quad;
}

}  // namespace

KeptGraphics::KeptGraphics() : pictures(kSide, kSide, gl::Texture::Format::Rgba), room(kSide) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pictures.Name(), 0);
  glBindFramebuffer(GL_FRAMEBUFFER, kScreen);
}

void KeptGraphics::StartFrame(glm::ivec2 size, bool mayBeginNow) {
  ++frame;
  screen = size;
  mayBegin = mayBeginNow;
  // Pictures begun in a frame that never drew them hold nothing.
  if (isFull || !newBoxes.empty() || !newMarks.empty()) Forget();
  std::erase_if(entries, [&](const auto& entry) { return entry.second.lastFrame < frame - 1; });
}

std::optional<KeptQuad> KeptGraphics::Offer(const engine::Graphic& graphic, const QuadList& quads) {
  Entry& entry = entries[&graphic];
  // A graphic drawn twice in a frame is left as it is.
  if (entry.lastFrame == frame) return std::nullopt;
  entry.lastFrame = frame;

  offered.clear();
  AppendBytes(quads.Boxes(), offered);
  AppendBytes(quads.Marks(), offered);
  if (offered == entry.quads) {
    ++entry.sameFrames;
  } else {
    std::swap(offered, entry.quads);
    entry.sameFrames = 0;
    entry.shown.reset();
  }
  if (entry.shown || !mayBegin || entry.sameFrames + 1 < kStillFrames || quads.IsEmpty()) return entry.shown;
  return Begin(quads, entry);
}

std::optional<KeptQuad> KeptGraphics::Begin(const QuadList& quads, Entry& entry) {
  // Boxes before marks: that is the order in which the picture is drawn.
  const auto runs = quads.Runs();
  if (!std::is_partitioned(runs.begin(), runs.end(), [](const QuadList::Run& run) { return run.isBox; })) {
    return std::nullopt;
  }
  const Vec4 reach = quads.Reach();
  const Vec2 low = glm::max(glm::floor(Vec2(reach)), Vec2(0));
  const Vec2 high = glm::min(glm::ceil(Vec2(reach.z, reach.w)), Vec2(screen));
  const glm::ivec2 size(high - low);
  if (size.x <= 0 || size.y <= 0 || size.x > kSide || size.y > kSide) return std::nullopt;

  const std::optional<glm::ivec2> corner = room.Place(size.x, size.y);
  if (!corner) {
    isFull = true;
    return std::nullopt;
  }
  const Vec2 shift = Vec2(*corner) - low;
  const Vec4 pixels(low, high);
  for (BoxQuad box : quads.Boxes()) {
    box.quad = Moved(box.quad, shift, pixels);
    newBoxes.push_back(box);
  }
  for (MarkQuad mark : quads.Marks()) {
    mark.quad = Moved(mark.quad, shift, pixels);
    newMarks.push_back(mark);
  }
  entry.shown = KeptQuad{pixels, {shift, 0, 0}};
  return entry.shown;
}

void KeptGraphics::Forget() {
  entries.clear();
  room.Clear();
  newBoxes.clear();
  newMarks.clear();
  isFull = false;
  isCleared = false;
}

void KeptGraphics::DrawNew(QuadBatches& batches, const IconCache& icons, const Font& font, gl::DrawCount& count) {
  if (isCleared && newBoxes.empty() && newMarks.empty()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  glViewport(0, 0, kSide, kSide);
  if (!isCleared) {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    isCleared = true;
  }
  batches.DrawFlat(Vec2(kSide), newBoxes, newMarks, icons, font, count);
  newBoxes.clear();
  newMarks.clear();
  glBindFramebuffer(GL_FRAMEBUFFER, kScreen);
  glViewport(0, 0, screen.x, screen.y);
}

}  // namespace host
