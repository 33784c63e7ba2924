#pragma once

#include <string>
#include <vector>

#include "engine/content/node.h"

namespace engine {

/// An authored object with its templates expanded, its parameters filled in and its overrides applied.
/// docs/content.md describes what can be written.
struct Blueprint {
  /// A list of authored objects, as a scene file holds it.
  static std::vector<Blueprint> ExpandAll(const Node& objects);
  /// One authored object, or just the name of a template.
  static Blueprint Expand(const Node& object);

  Node source;
  std::string name;
  /// The keys in lower case, such as position and active.
  Node properties;
  /// From the name of each component's type to its fields.
  Node components;
  std::vector<Blueprint> children;
  /// The uses of templates that this object is the root of.
  std::vector<int> scopes;
};

}  // namespace engine
