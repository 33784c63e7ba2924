#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Fields;
class Hollow;
struct Model;

/// The sky, the grass and the soil that every Hollow of the scene is carved from. The host finds it in
/// `Roster<Ground>`.
class Ground final : public Component {
 public:
  /// Its first frame comes after everything that uncovers a hollow on loading, so those are open at once.
  static constexpr int kOrder = 20000;

  struct Stratum {
    void Describe(Fields& fields);

    float depth = 0;  ///< Where it begins.
    Color color;
  };

  struct Look {
    Color horizon;
    Color zenith;
    Color hills;
    Color turf;
    Color floor;
    std::vector<Color> grass;            ///< One for each row of blades, from the farthest.
    std::vector<Stratum> strata;         ///< From the top down; never empty.
    const Model* entrance = nullptr;     ///< Stands at the origin, behind the turf.
    std::vector<const Model*> flowers;   ///< Scattered in the grass.
    std::vector<const Model*> relics;    ///< Scattered in the soil.
    std::vector<const Model*> growths;   ///< Stand on the lower walls of the nest.
    std::vector<const Model*> hangings;  ///< Hang from its upper walls.
  };

  struct Cavity {
    Handle<Hollow> hollow;
    float openness = 0;  ///< Runs from 0 to 1 in the moments after the hollow is uncovered.
  };

  void Describe(Fields& fields) override;
  void Wake() override;
  void SwitchedOn() override;
  void SwitchedOff() override;
  void FirstFrame() override { Open(1); }
  void LateUpdate() override;

  const Look& Appearance() const { return look; }

  /// The hollows that are drawn, in scene order. The list is fixed once the ground has woken.
  const std::vector<Cavity>& Cavities() const { return cavities; }

  /// 0 for a point in or at the edge of a covered hollow, rising as that opens; 1 anywhere else.
  float Exposure(Vec2 point) const;

 private:
  void Open(float share);

  Look look;
  std::vector<Cavity> cavities;
};

/// Whether soil hides what stands at `point`. Never in a scene without a ground.
bool IsBuried(Vec3 point);

}  // namespace engine
