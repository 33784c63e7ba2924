/*
 * Reads an icon's name and fails the node if no such drawing exists; an empty name passes without
 * a lookup.
 */
#include "engine/ui/icon.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/core/shared.h"

namespace engine {

void ReadValue(const Source& source, Icon& icon) {
  icon.name = source.node.Text();
  if (icon && !Shared<Content>().Has("icons/" + icon.name + ".svg")) {
    source.node.Fail("there is no icon '" + icon.name + "'");
  }
}

}  // namespace engine
