/*
 * Turns a text into placed glyph rectangles that fit a box. `Arrange` decodes the letters, has
 * `Fit` settle the size and the line breaks together, then places line after line downwards, with
 * y growing upwards. Line widths and block sizes are measured at size 1 and multiplied by `size`
 * only when placed. The lines are views into `decoded`, which must therefore stay unchanged until
 * they are placed.
 */
#include "host/ui/text_layout.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace host {
namespace {

constexpr float kLinePitch = 1.25F;
constexpr float kShrinkStep = 0.94F;
constexpr int kMaxShrinkSteps = 24;
constexpr size_t kMaxLetters = 4096;

// The leading ones of the first byte give the sequence's length: C3 A9 has two, so 3 << 6 | 29 hex
// gives E9. A stray or cut-off sequence becomes one question mark, and the byte that cut it off is
// read afresh as a new lead. Letters beyond `kMaxLetters` are dropped.
void Decode(std::string_view text, std::u32string& letters) {
  constexpr int kPayloadBits = 6;
  letters.clear();
  for (size_t at = 0; at < text.size() && letters.size() < kMaxLetters;) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int length = std::countl_one(lead);
    char32_t letter = lead & (0x7FU >> length);
    int read = 1;
    for (; read < length && at < text.size() && std::countl_one(static_cast<unsigned char>(text[at])) == 1; ++read) {
      letter = letter << kPayloadBits | (text[at++] & 0x3FU);
    }
    const bool isSound = length == 0 || (length >= 2 && length <= 4 && read == length);
    if (letter != U'\r') letters.push_back(isSound ? letter : U'?');
  }
}

}  // namespace

void TextLayout::Arrange(std::string_view text, engine::Rect box, const Style& style) {
  letters.clear();
  lead = {};
  Decode(text, decoded);
  Fit(glm::max(box.Size(), 0.0F), style);
  // A box without width or height ends here, with no letters and an empty `lead`.
  if (size <= 0) return;

  const engine::Vec2 block = BlockSize() * size;
  // The lead and the block are aligned as one: 0 puts them at the box's low corner, 0.5 in the
  // middle, 1 at the high corner.
  const engine::Vec2 corner = box.Min() + (box.Size() - block - engine::Vec2(style.lead * size, 0)) * style.align;
  lead = {corner.x, corner.y, style.lead * size, block.y};

  // Capitals, not the line's full height, are centred in a line: that is what looks centred on a button.
  float baseline = lead.Max().y - (1 + font.CapitalHeight()) / 2 * size;
  for (const Line& line : lines) {
    Place(line, {lead.Max().x + (block.x - line.width * size) * style.align.x, baseline});
    baseline -= kLinePitch * size;
  }
}

void TextLayout::Fit(engine::Vec2 room, const Style& style) {
  const auto largestThatFits = [&] {
    // A block of 8 by 2.25 in a room of 100 by 30 allows min(12.5, 13.3) = 12.5. The epsilon keeps
    // an empty text, whose width is 0, from dividing by zero.
    const engine::Vec2 limit =
        room / glm::max(BlockSize() + engine::Vec2(style.lead, 0), std::numeric_limits<float>::epsilon());
    return std::min(limit.x, limit.y);
  };

  size = style.size;
  BreakLines(style.isWrapped ? room.x / size - style.lead : std::numeric_limits<float>::max());
  // Smaller letters break into other lines, so a wrapped text has to try size after size.
  for (int step = 0; style.isWrapped && step < kMaxShrinkSteps && size > largestThatFits(); ++step) {
    size *= kShrinkStep;
    BreakLines(room.x / size - style.lead);
  }
  // Settles an unwrapped text in one go, and whatever the steps left over. The breaks still hold,
  // since lines that fit at one size fit at a smaller one.
  size = std::min(size, largestThatFits());
}

float TextLayout::Width(std::u32string_view text) {
  float width = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    width += font.Find(text[at]).advance + (at > 0 ? font.Kerning(text[at - 1], text[at]) : 0);
  }
  return width;
}

void TextLayout::BreakLines(float maxWidth) {
  lines.clear();
  const std::u32string_view text = decoded;
  // `<=` gives an empty text, or the end after a last newline, a line of its own, so `lines` is
  // never empty, as `BlockSize` needs.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(U'\n', start), text.size());
    BreakParagraph(text.substr(start, end - start), maxWidth);
    start = end + 1;
  }
}

void TextLayout::BreakParagraph(std::u32string_view paragraph, float maxWidth) {
  size_t lineStart = 0;
  for (size_t start = 0; start <= paragraph.size();) {
    const size_t end = std::min(paragraph.find(U' ', start), paragraph.size());
    const std::u32string_view word = paragraph.substr(start, end - start);
    // Measured with the space before the word. At 0 there is no such space, and `lines.back()`
    // would belong to the paragraph before.
    const float longer = start == 0 ? 0 : lines.back().width + Width(paragraph.substr(start - 1, word.size() + 1));
    // A word wider than `maxWidth` still gets a line to itself, unsplit; `Fit` then shrinks the
    // text.
    if (start == 0 || longer > maxWidth) {
      lineStart = start;
      lines.push_back({word, Width(word)});
    } else {
      lines.back() = {paragraph.substr(lineStart, end - lineStart), longer};
    }
    start = end + 1;
  }
}

engine::Vec2 TextLayout::BlockSize() const {
  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  // Three lines are 1 + 1.25 × 2 = 3.5 high.
  return {width, 1 + kLinePitch * static_cast<float>(lines.size() - 1)};
}

void TextLayout::Place(const Line& line, engine::Vec2 pen) {
  for (size_t at = 0; at < line.text.size(); ++at) {
    if (at > 0) pen.x += font.Kerning(line.text[at - 1], line.text[at]) * size;
    const Font::Glyph& glyph = font.Find(line.text[at]);
    // A glyph without a picture only moves the pen on.
    if (glyph.picture) {
      letters.push_back(
          {engine::Rect::Between(pen + glyph.box.Min() * size, pen + glyph.box.Max() * size), *glyph.picture});
    }
    pen.x += glyph.advance * size;
  }
}

}  // namespace host
