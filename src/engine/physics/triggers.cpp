/*
 * Builds the list of overlapping pairs afresh on each Report, and finds exits and entries as two
 * set differences against the previous list. Both lists must be sorted by stint for that, which
 * FindPairs gets from the order of its loops.
 */
#include "engine/physics/triggers.h"

#include <algorithm>
#include <iterator>

#include "engine/core/roster.h"
#include "engine/core/shared.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/scene/scene_object.h"

namespace engine {

bool Triggers::Side::Lasts() const { return collider && collider->Stint() == stint; }

void Triggers::Report() {
  // Keeps the previous result and hands the older buffer to FindPairs, which clears it.
  pairs.swap(lastPairs);
  FindPairs();

  const auto tell = [this](const auto& these, const auto& butNotThose, void (Component::*notice)(SceneObject&)) {
    differences.clear();
    // Pairs compare by stints alone. If the last frame had (1,3) and (2,3) and this one has (2,3)
    // and (2,4), then (1,3) is an exit and (2,4) an entry.
    std::set_difference(these.begin(), these.end(), butNotThose.begin(), butNotThose.end(),
                        std::back_inserter(differences));
    for (const auto& [trigger, body] : differences) {
      if (trigger.Lasts() && body.Lasts()) trigger.collider->Object().Tell(notice, body.collider->Object());
    }
  };
  tell(lastPairs, pairs, &Component::TriggerExit);
  tell(pairs, lastPairs, &Component::TriggerEnter);
}

/// The roster is in the order of stints, so the pairs come out sorted.
void Triggers::FindPairs() {
  const std::vector<Collider*>& colliders = Roster<Collider>::Members();
  pairs.clear();
  bodies.clear();
  for (Collider* collider : colliders) {
    if (collider->IsTrigger()) continue;
    bodies.push_back({collider->Outline(), collider});
  }
  // `pairs` is already cleared here, so each pair of the last frame reads as an exit.
  if (bodies.empty()) return;

  const Layers& layers = Layers::Instance();
  for (Collider* trigger : colliders) {
    if (!trigger->IsTrigger()) continue;
    const Footprint outline = trigger->Outline();
    for (const Body& body : bodies) {
      // Outlines farther apart than their reaches together cannot touch. Comparing squares rules
      // them out without a root, before the costlier test.
      const Vec2 away = body.outline.center - outline.center;
      const float reach = outline.Reach() + body.outline.Reach();
      if (glm::dot(away, away) > reach * reach) continue;
      if (outline.Touches(body.outline) && layers.Touch(trigger->Object().Layer(), body.collider->Object().Layer())) {
        pairs.push_back({{trigger, trigger->Stint()}, {body.collider, body.collider->Stint()}});
      }
    }
  }
}

}  // namespace engine
