#pragma once

#include "engine/scene/scene_object.h"

namespace game::PombrelKit::Common {

/// Lets its object survive scene loads.
class KeepAcrossSceneLoads final : public engine::Component {
 public:
  void Wake() override { Object().KeepAcrossLoads(); }
};

}  // namespace game::PombrelKit::Common
