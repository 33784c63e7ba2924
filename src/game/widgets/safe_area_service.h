#pragma once

#include "game/foundation/prelude.h"

namespace game::Tools::SafeArea {

/// A component that knows which part of the screen the game may use.
class ISafeAreaService : public engine::Component {
 public:
  /// In shares of the screen, from its bottom left.
  virtual engine::Rect GetNormalizedSafeArea() const = 0;

  Event<> OnSafeAreaChanged;
};

/// Holds the service that registered last, or none.
class SafeAreaServiceLocator {
 public:
  static void RegisterSafeAreaService(ISafeAreaService* service) {
    Shared<SafeAreaServiceLocator>()._safeAreaService = service;
  }
  static Handle<ISafeAreaService> GetSafeAreaService() { return Shared<SafeAreaServiceLocator>()._safeAreaService; }

 private:
  Handle<ISafeAreaService> _safeAreaService;
};

}  // namespace game::Tools::SafeArea
