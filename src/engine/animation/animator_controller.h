#pragma once

#include "engine/animation/motion_curve.h"
#include "engine/animation/name_id.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Source;

/// One file of `content/animators/`, shared by every animator that names it. docs/animation.md gives the format.
/// Parameters, states and object properties refer to one another by their place in these lists.
struct AnimatorController {
  static constexpr std::string_view kFolder = "animators";

  struct Parameter {
    enum class Type { Integer, Float, Bool, Trigger };
    friend constexpr std::string_view NamesOf(Type) { return "int float bool trigger"; }

    std::string name;
    ParameterId id{};
    Type type = Type::Float;
  };

  /// What every part and every object has to animate.
  enum class Channel { Position, Rotation, Scale, Active };
  friend constexpr std::string_view NamesOf(Channel) { return "position rotation scale active"; }

  struct Track {
    /// `value` with the keyed numbers replaced and the wave added.
    Vec4 Apply(Vec4 value, float progress) const { return value * (1.0F - keyed) + curve.Sample(progress); }

    MotionCurve curve;
    Vec4 keyed{0};  ///< 1 for each number that the curve's keys set.
  };

  struct PartTrack : Track {
    PartId part{};
    Channel channel = Channel::Position;
  };

  struct ObjectProperty {
    std::string path;  ///< From the animator's object; "." is that object.
    std::string name;
    std::optional<Channel> channel;  ///< None: the name is that of a component's property.
    bool operator==(const ObjectProperty&) const = default;
  };

  struct ObjectTrack : Track {
    std::size_t property = 0;
  };

  /// A state plays at (parameter + offset) x scale, or at `scale` without a parameter, and never backward.
  struct Speed {
    std::optional<std::size_t> parameter;
    float offset = 0;
    float scale = 1;
  };

  struct State {
    std::string name;
    float length = 1;  ///< Seconds for one run at speed 1.
    bool loop = false;
    Speed speed;
    std::vector<PartTrack> parts;
    std::vector<ObjectTrack> objects;
  };

  /// Booleans and triggers are compared as 0 and 1.
  struct Condition {
    enum class Test { Equal, NotEqual, Less, Greater, AtMost, AtLeast };

    std::size_t parameter = 0;
    Test test = Test::Equal;
    double value = 1;
  };

  struct Transition {
    std::optional<std::size_t> from;  ///< None: from any state.
    std::size_t to = 0;
    std::vector<Condition> conditions;  ///< All must hold.
    float exitTime = 0;                 ///< The normalised time that the state must have reached.
    float fade = 0;                     ///< Seconds of cross-fade.
  };

  std::optional<std::size_t> FindParameter(ParameterId id) const;
  std::optional<std::size_t> FindState(std::string_view name) const;

  std::vector<Parameter> parameters;
  std::vector<State> states;            ///< Never empty; an animator starts in the first.
  std::vector<Transition> transitions;  ///< The first that applies is taken.
  std::vector<ObjectProperty> objectProperties;
};

void ReadValue(const Source& source, AnimatorController& controller);

}  // namespace engine
