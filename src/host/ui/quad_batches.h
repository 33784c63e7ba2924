#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "host/gl/draw_count.h"
#include "host/gl/program.h"
#include "host/gl/quad_buffer.h"
#include "host/ui/quads.h"

namespace host {

class Font;
class IconCache;
class KeptGraphics;
class QuadList;

/// Draws a frame's boxes, icons and letters in few calls, and as if one after the other.
///
/// The quads are sorted into layers, each of which draws the kept pictures of the graphics that stand still
/// (`KeptGraphics`), then all its boxes, then its icons and letters in the order they came, in one call, since one
/// program reads both the icons' and the font's atlas. A quad sinks
/// to the lowest layer in which it still lies above whatever it overlaps, so the number of calls follows how deep the
/// UI is piled, not how much of it there is. A scene that another pass draws can go between the quads in the same way:
/// it is drawn after the letters of its layer.
class QuadBatches {
 public:
  explicit QuadBatches(const std::filesystem::path& shaderFolder);

  void Clear();
  void Add(const QuadList& quads);
  void Add(const KeptQuad& kept);
  /// Makes room for the scene that `Draw` is handed, over the quads added before that it overlaps, and under those
  /// added after. `bounds` are its lowest and highest pixel. False, and no room is made, when it overlaps none of the
  /// quads added before: then it may be drawn before them all.
  bool AddScene(engine::Vec4 bounds);

  /// Draws the quads, and calls `drawScene` in its place if a scene was added.
  void Draw(engine::Vec2 screenSize, const IconCache& icons, const Font& font, const KeptGraphics& kept,
            gl::DrawCount& count, const std::function<void()>& drawScene = {});

  /// Draws quads as they are, without layers: all the boxes and then all the marks, each in one call.
  void DrawFlat(engine::Vec2 screenSize, std::span<const BoxQuad> boxes, std::span<const MarkQuad> marks,
                const IconCache& icons, const Font& font, gl::DrawCount& count);

 private:
  /// In the order in which a layer draws them. Most of what changes lies over what stands still, such as a count on
  /// its box, so the kept pictures come first.
  enum Kind { Kept, Box, Mark, Scene, KindCount };

  struct Layer {
    std::vector<BoxQuad> boxes;
    std::vector<MarkQuad> marks;
    std::vector<KeptQuad> kept;
    bool hasScene = false;
  };

  struct Footprint {
    engine::Vec4 bounds;
    int batch = 0;  ///< Its layer × KindCount + its kind.
  };

  /// Null when nothing of `bounds` is left to be seen.
  Layer* LayerFor(Kind kind, engine::Vec4 bounds);

  void UsePrograms(engine::Vec2 screenSize, const IconCache& icons, const Font& font);

  gl::Program boxProgram;
  gl::Program markProgram;
  gl::Program keptProgram;
  gl::QuadBuffer buffer;
  std::vector<Layer> layers;
  std::vector<Footprint> footprints;
};

}  // namespace host
