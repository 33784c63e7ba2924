#pragma once

#include <string>

#include "game/foundation/prelude.h"

namespace engine {
class Label;
}

namespace game {

class LevelValue;

/// The HUD's gem counter. Its text follows the saved count half a second of real time late, or as soon as the count
/// changes again.
class HaveGemCounter final : public engine::Component {
 public:
  static constexpr float AnimationDelay = 0.5F;

  /// "999", and from there on "1.0K".
  static std::string ValueToText(int value);

  void Describe(engine::Fields& fields) override;
  void Wake() override;

  int GemCountValue() const;
  /// The count may go below zero.
  void Subtract(int value);
  /// Shows the count now.
  void FastUpdate() const { DoDelay.Complete(); }

  /// The refresh that is pending.
  Tween DoDelay;

 private:
  void ShowLater(int value);

  Handle<LevelValue> gemCount;
  Handle<engine::Label> tmpCount;
};

}  // namespace game
