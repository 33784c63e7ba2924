/*
 * Reads insets and alignments from their authored forms.
 */
#include "engine/ui/insets.h"

#include "engine/content/fields.h"

namespace engine {

void ReadValue(const Source& source, Insets& insets) {
  if (source.node.IsList() && source.node.Items().size() == 2) {
    Vec2 axes;
    ReadValue(source, axes);
    // `[8, 4]` gives 8 at left and right, 4 at top and bottom.
    insets = {axes.x, axes.x, axes.y, axes.y};
  } else {
    Vec4 edges;
    ReadValue(source, edges);
    insets = {edges.x, edges.y, edges.z, edges.w};
  }
}

void ReadValue(const Source& source, Alignment& alignment) {
  // The order of the names matters: "top" is place 7, so (1, 2), halved to (0.5, 1).
  const int place = ReadEnum(source.node, "bottom-left bottom bottom-right left center right top-left top top-right");
  alignment.point = Vec2(glm::ivec2(place % 3, place / 3)) / 2.0F;
}

}  // namespace engine
