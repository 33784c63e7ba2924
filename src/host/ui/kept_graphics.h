#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "host/gl/draw_count.h"
#include "host/gl/object.h"
#include "host/gl/texture.h"
#include "host/ui/atlas.h"
#include "host/ui/quads.h"

namespace engine {
class Graphic;
}

namespace host {

class Font;
class IconCache;
class QuadBatches;
class QuadList;

/// Pictures of the graphics that stand still, kept off the screen so that a frame lays each one back with a plain copy
/// of its pixels instead of shading its boxes, icons and letters again.
///
/// A graphic whose quads have come out the same for `kStillFrames` frames in a row is drawn once, by itself, onto a
/// clear part of one large texture, and from then on each frame shows that picture, for as long as its quads stay the
/// same. The picture is drawn with the blending of the screen, onto nothing, so laying it over what lies below gives
/// what drawing its quads there would have given, but for rounding.
class KeptGraphics {
 public:
  /// So many frames the same, and a graphic is kept: a sixth of a second, which nothing animated stays still for.
  static constexpr int kStillFrames = 10;

  KeptGraphics();

  /// Call before the first `Offer` of each frame, with the screen's size in pixels. Unless `mayBegin`, no graphic
  /// begins to be kept in this frame, which then takes no calls for new pictures.
  void StartFrame(glm::ivec2 screen, bool mayBegin = true);
  /// Tells what `graphic` paints this frame. Gives the quad that shows its kept picture instead, if it has one.
  std::optional<KeptQuad> Offer(const engine::Graphic& graphic, const QuadList& quads);
  /// Forgets every picture, as when the quads offered so far in this frame no longer hold.
  void Forget();

  /// Draws the pictures that this frame's offers began to keep. Call before anything is drawn on the screen.
  void DrawNew(QuadBatches& batches, const IconCache& icons, const Font& font, gl::DrawCount& count);

  void Bind(int unit) const { pictures.Bind(unit); }

 private:
  struct Entry {
    std::vector<std::byte> quads;  ///< As offered in the last frame that offered it.
    int sameFrames = 0;
    std::optional<KeptQuad> shown;  ///< Once it is kept.
    long long lastFrame = 0;
  };

  /// Makes room for a picture of the quads, to be drawn by `DrawNew`, and gives the quad that shows it. Nothing when
  /// they cannot be kept.
  std::optional<KeptQuad> Begin(const QuadList& quads, Entry& entry);

  gl::Texture pictures;
  gl::FramebufferObject framebuffer;
  Shelves room;
  bool isFull = false;
  bool isCleared = true;
  bool mayBegin = true;
  glm::ivec2 screen{0};
  long long frame = 0;
  std::unordered_map<const engine::Graphic*, Entry> entries;
  std::vector<std::byte> offered;

  std::vector<BoxQuad> newBoxes;  ///< Moved from the screen onto the pictures' texture.
  std::vector<MarkQuad> newMarks;
};

}  // namespace host
