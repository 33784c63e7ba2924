#pragma once

#include <string>

namespace engine {

struct Source;

/// A field that names a drawing, `content/icons/<name>.svg`. The empty name is no icon.
struct Icon {
  explicit operator bool() const { return !name.empty(); }
  bool operator==(const Icon&) const = default;

  std::string name;
};

void ReadValue(const Source& source, Icon& icon);

}  // namespace engine
