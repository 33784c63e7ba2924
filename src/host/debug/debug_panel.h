#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/debug/option.h"
#include "engine/input/input.h"
#include "host/debug/gui_context.h"

namespace engine {
class Content;
}

namespace host {

/// A small tab at the screen's left edge, which opens a sheet of the game's debug options, one category at a time.
///
/// A finger that goes down on the tab or the sheet is the panel's until it lifts, and the game never sees it. Any
/// other finger stays the game's, wherever it moves.
class DebugPanel final : public engine::Tracked {
 public:
  /// Needs a current OpenGL ES context and the run of `container`, both for as long as it lives.
  DebugPanel(const engine::Content& content, engine::OptionContainer& container);

  /// Acts on the input, and gives what is left of it for the game, valid until the next call. Call it just before
  /// the game's frame: a scene load that an option asks for then comes before any further update.
  const engine::Input& Update(float seconds, const engine::Input& input);
  /// Draws over the game.
  static void Draw() { GuiContext::Draw(); }
  /// The pixels of the tab while the sheet is shut, as the last `Update` placed it: the world's signs keep clear of it.
  std::optional<engine::Rect> Tab() const { return isOpen ? std::nullopt : std::optional(area); }

 private:
  /// A slider's value that is not yet written.
  struct Edit {
    std::string option;
    int value;
  };

  GuiContext::Pointer TakeFingers(const engine::Input& input);

  void ShowTab();
  void ShowSheet();
  void ShowCategories();
  static void Show(const std::string& name, const engine::Option::Button& button);
  static void Show(const std::string& name, const engine::Option::Flag& flag);
  static void Show(const std::string& name, const engine::Option::Float& number);
  void Show(const std::string& name, const engine::Option::Int& number);

  GuiContext gui;
  std::vector<engine::Option> options;
  std::vector<std::string> categories;
  std::string shownCategory;
  bool isOpen = false;
  std::optional<Edit> edit;

  /// The pixels that the panel covered when it was last shown.
  engine::Rect area;
  /// The panel's fingers, and the one among them that works its widgets.
  std::vector<int> fingers;
  std::optional<int> pointingFinger;
  engine::Input inputLeft;
};

}  // namespace host
