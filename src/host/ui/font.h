#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <optional>

#include "engine/core/math.h"
#include "host/ui/atlas.h"

namespace host {

/// The game's typeface. Each letter is kept once, as a distance field, which stays sharp at any size and yields
/// outlines. All measures are in ems.
class Font {
 public:
  /// Named from the content folder.
  static constexpr const char* kFile = "fonts/Quicksand-Bold.ttf";
  /// How far a letter's field reaches on each side of its edge, which limits the width of an outline.
  static constexpr float kReach = 0.25F;

  struct Glyph {
    float advance = 0;
    engine::Rect box;                     ///< Where the picture lies from the pen, which is on the baseline.
    std::optional<engine::Vec4> picture;  ///< Atlas coordinates; none for a space.
  };

  /// Throws `std::runtime_error` when the file is no font.
  explicit Font(const std::filesystem::path& file);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  /// A letter that the typeface lacks gives a question mark.
  const Glyph& Find(char32_t letter);
  float Kerning(char32_t left, char32_t right);
  float CapitalHeight() const { return capitalHeight; }

  void Bind(int unit) const { atlas.Bind(unit); }

 private:
  Glyph Bake(char32_t letter);

  Atlas atlas;
  TTF_Font* face = nullptr;
  float capitalHeight = 0;
  std::map<char32_t, Glyph> glyphs;
  std::map<std::pair<char32_t, char32_t>, float> kernings;
};

}  // namespace host
