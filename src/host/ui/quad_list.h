#pragma once

#include <limits>
#include <span>
#include <vector>

#include "host/ui/quads.h"

namespace host {

/// The quads of one graphic, in the runs that `QuadBatches` lays into its layers: each box alone, and an icon or the
/// letters of one text together.
class QuadList {
 public:
  struct Run {
    bool isBox = false;
    std::size_t begin = 0;  ///< Into `Boxes()` or `Marks()`.
    std::size_t end = 0;
  };

  void Clear() {
    boxes.clear();
    marks.clear();
    runs.clear();
  }

  void Add(const BoxQuad& box) {
    runs.push_back({true, boxes.size(), boxes.size() + 1});
    boxes.push_back(box);
  }
  void Add(const IconQuad& icon) {
    runs.push_back({false, marks.size(), marks.size() + 1});
    marks.push_back({icon.quad, icon.picture, icon.cut, {}});
  }
  void Add(std::span<const GlyphQuad> text) {
    if (text.empty()) return;
    runs.push_back({false, marks.size(), marks.size() + text.size()});
    for (const GlyphQuad& glyph : text) marks.push_back({glyph.quad, glyph.picture, glyph.edge, {1, 0, 0, 0}});
  }

  /// Adds the runs of another list after these.
  void Append(const QuadList& other) {
    for (const Run& run : other.runs) {
      const std::size_t shift = run.isBox ? boxes.size() : marks.size();
      runs.push_back({run.isBox, run.begin + shift, run.end + shift});
    }
    boxes.insert(boxes.end(), other.boxes.begin(), other.boxes.end());
    marks.insert(marks.end(), other.marks.begin(), other.marks.end());
  }

  /// The lowest and the highest pixel that any of the quads may reach. Empty when there are none.
  engine::Vec4 Reach() const {
    engine::Vec4 reach(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                       std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest());
    const auto add = [&](const Quad& quad) {
      const engine::Vec4 bounds = PixelBounds(quad);
      reach = {glm::min(engine::Vec2(reach), engine::Vec2(bounds)),
               glm::max(engine::Vec2(reach.z, reach.w), engine::Vec2(bounds.z, bounds.w))};
    };
    for (const BoxQuad& box : boxes) add(box.quad);
    for (const MarkQuad& mark : marks) add(mark.quad);
    return reach;
  }

  bool IsEmpty() const { return runs.empty(); }
  std::span<const BoxQuad> Boxes() const { return boxes; }
  std::span<const MarkQuad> Marks() const { return marks; }
  std::span<const Run> Runs() const { return runs; }

 private:
  std::vector<BoxQuad> boxes;
  std::vector<MarkQuad> marks;
  std::vector<Run> runs;
};

}  // namespace host
