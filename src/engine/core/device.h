#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

/// What the host says of the device and the program: `Shared<Device>()`.
struct Device {
  enum class Platform { Linux, Android, IOS };

  Platform platform = Platform::Linux;
  std::string productName;
  std::string version;
  std::string buildNumber;
  std::string uniqueId;
  bool isNetworkReachable = true;
  /// Hands an address to the device's browser. Empty where there is none.
  std::function<void(const std::string& address)> openAddress;
};

/// The screen in pixels, with its origin at the bottom left: `Shared<Screen>()`.
class Screen {
 public:
  Vec2 Size() const { return size; }
  /// The part that is free of notches and rounded corners.
  Rect SafeArea() const { return safeArea; }

  void Resize(Vec2 pixels) { Resize(pixels, Rect::Between({0, 0}, pixels)); }
  void Resize(Vec2 pixels, Rect safePart) {
    if (pixels.x < 1 || pixels.y < 1 || (pixels == size && safePart == safeArea)) return;
    size = pixels;
    safeArea = safePart;
    OnResized();
  }

  Event<> OnResized;

 private:
  Vec2 size{540, 960};
  Rect safeArea = Rect::Between({0, 0}, size);
};

}  // namespace engine
