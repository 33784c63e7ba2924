#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

struct ImGuiContext;

namespace host {

/// Dear ImGui in the game's font and colours, with one pointer. Its units are those of the game's canvases: the
/// screen is at least 540 by 960, from the top left.
///
/// It needs a current OpenGL ES context for as long as it lives, and there is only one at a time.
class GuiContext {
 public:
  struct Pointer {
    /// In pixels from the bottom left. None while no finger is on the widgets.
    std::optional<engine::Vec2> position;
    bool isDown = false;
  };

  explicit GuiContext(const std::string& fontFile);
  GuiContext(const GuiContext&) = delete;
  GuiContext& operator=(const GuiContext&) = delete;
  ~GuiContext();

  /// Widgets are made between these two.
  void BeginFrame(engine::Vec2 screenPixels, float seconds, const Pointer& pointer);
  static void EndFrame();

  /// Draws the frame that ended last, over whatever is there.
  static void Draw();

  /// The pixels that the window being made covers, from the bottom left.
  engine::Rect WindowArea() const;

 private:
  ImGuiContext* context;
  engine::Vec2 screen{1};
  float pixelsPerUnit = 1;
};

}  // namespace host
