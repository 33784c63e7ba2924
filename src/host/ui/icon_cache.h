#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "host/ui/atlas.h"

namespace host {

/// The SVG icons, each rasterised on demand at about the size at which it is shown.
class IconCache {
 public:
  explicit IconCache(std::filesystem::path folder);

  /// The icon's width divided by its height. An icon that cannot be read logs one error and is never found.
  float Aspect(const std::string& name) { return Load(name).aspect; }

  /// The atlas coordinates of a picture of the icon whose longer side has at least that many pixels.
  std::optional<engine::Vec4> Find(const std::string& name, float pixels);

  /// Whether an icon found no room. `Clear` and ask again: only what is still in use comes back.
  bool IsFull() const { return isFull; }
  void Clear();

  void Bind(int unit) const { atlas.Bind(unit); }

 private:
  struct Icon {
    std::string svg;
    float aspect = 1;
    std::map<int, engine::Vec4> picturesBySide;
  };

  Icon& Load(const std::string& name);
  std::optional<engine::Vec4> Rasterise(const Icon& icon, int side);

  std::filesystem::path folder;
  std::map<std::string, Icon> icons;
  Atlas atlas;
  bool isFull = false;
};

}  // namespace host
