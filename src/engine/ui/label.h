#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/icon.h"
#include "engine/ui/insets.h"

namespace engine {

/// A text in UTF-8. It shrinks from its `size` until it fits its rectangle, so it never runs over.
class Label final : public Graphic {
 public:
  struct Style {
    float size = 28;  ///< The height of the em.
    Alignment align;
    bool wrap = false;  ///< Lines also break at spaces, not only at line feeds.
    float outline = 0;  ///< At most a fifth of the size.
    engine::Color outlineColor = kInk;
    float shadow = 0;  ///< How far a copy in the outline's colour drops.
    Insets padding;
    /// Stand before the text in a row, each a little taller than it, and are aligned together with it. Authored as
    /// `icon`, one.
    std::vector<Icon> icons;
  };

  Label() { SetColor(kInk); }

  void Describe(Fields& fields) override;

  const std::string& Text() const { return text; }
  void SetText(std::string_view value) { text = value; }

  const Style& Look() const { return style; }
  void SetFontSize(float value) { style.size = value; }
  void SetIcons(std::vector<Icon> value) { style.icons = std::move(value); }

 private:
  std::string text;
  Style style;
};

}  // namespace engine
