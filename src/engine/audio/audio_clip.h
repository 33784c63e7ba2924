#pragma once

#include <string>

namespace engine {

struct Source;

/// A sound, which content gives by its name in `content/sounds/`. The engine never opens it; the host does.
struct AudioClip {
  /// Its file, named from the content folder.
  std::string File() const { return "sounds/" + name + ".ogg"; }

  explicit operator bool() const { return !name.empty(); }
  bool operator==(const AudioClip&) const = default;

  std::string name;
};

void ReadValue(const Source& source, AudioClip& clip);

}  // namespace engine
