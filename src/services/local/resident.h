#pragma once

#include "engine/scene/scene_object.h"

namespace services {

/// Stands for a local service in the scene, and keeps its object there across loads.
class Resident final : public engine::Component {
 public:
  void Wake() override { Object().KeepAcrossLoads(); }
};

}  // namespace services
