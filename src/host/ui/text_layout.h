#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "host/ui/font.h"

namespace host {

/// Sets a text in a box. It keeps its buffers from one text to the next, so one layout serves a whole frame.
class TextLayout {
 public:
  struct Style {
    float size = 0;          ///< The em, in the box's units. The text shrinks from it until it fits the box.
    engine::Vec2 align;      ///< From (0, 0), bottom left, to (1, 1), top right.
    bool isWrapped = false;  ///< Lines also break at spaces; otherwise only at line feeds.
    float lead = 0;          ///< Ems kept free before the text, which shrink and are aligned with it.
  };

  struct Letter {
    engine::Rect box;
    engine::Vec4 picture;
  };

  explicit TextLayout(Font& font) : font(font) {}

  /// `text` is UTF-8; a faulty byte shows as a question mark.
  void Arrange(std::string_view text, engine::Rect box, const Style& style);

  const std::vector<Letter>& Letters() const { return letters; }

  /// The em that fitted.
  float Size() const { return size; }
  /// The room that the lead got, as tall as the text.
  engine::Rect Lead() const { return lead; }

 private:
  struct Line {
    std::u32string_view text;
    float width = 0;
  };

  float Width(std::u32string_view text);
  void BreakLines(float maxWidth);
  void BreakParagraph(std::u32string_view paragraph, float maxWidth);
  engine::Vec2 BlockSize() const;
  void Fit(engine::Vec2 room, const Style& style);
  void Place(const Line& line, engine::Vec2 pen);

  Font& font;
  std::u32string decoded;
  std::vector<Line> lines;
  std::vector<Letter> letters;
  float size = 0;
  engine::Rect lead;
};

}  // namespace host
