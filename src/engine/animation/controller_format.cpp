// Reads the files of content/animators/, whose format docs/animation.md describes.

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/animator_controller.h"
#include "engine/content/fields.h"
#include "engine/core/text.h"

namespace engine {
namespace {

using Channel = AnimatorController::Channel;
using Condition = AnimatorController::Condition;
using State = AnimatorController::State;
using Track = AnimatorController::Track;

// The check for undeclared keys must follow `read`, because the calls that `read` makes on
// `fields` are what declare them.
template <class Read>
void ReadKeys(const Node& node, const Read& read) {
  Fields fields(Source{node});
  read(fields);
  fields.RejectUndeclared();
}

// The place of a name in the NamesOf list becomes the enum's value, so list and enumerators must
// keep the same order: "rotation" is at place 1, which is Channel::Rotation.
template <class Enum>
Enum Named(std::string_view name, const Node& where) {
  const std::optional<int> value = ValueNamed(NamesOf(Enum{}), name);
  if (!value) where.Fail(fmt::format("'{}' is not one of: {}", name, NamesOf(Enum{})));
  return static_cast<Enum>(*value);
}

float Number(std::string_view text, const Node& where) {
  // Lets conditions and `active` tracks be written with words, as values are stored as numbers
  // throughout.
  if (text == "true" || text == "false") return text == "true" ? 1 : 0;
  const std::optional<float> number = ParseFloat(text);
  if (!number) where.Fail(fmt::format("'{}' is not a number", text));
  return *number;
}

// Repeated spaces leave empty pieces, which are erased. The result has at least one word, so
// callers use front() without a test.
std::vector<std::string_view> Words(const Node& node) {
  std::vector<std::string_view> words = Split(node.Text(), ' ');
  std::erase(words, "");
  if (words.empty()) node.Fail("a name is expected here");
  return words;
}

// A list fills the numbers in order and leaves the rest 0, so [1, 2] gives (1, 2, 0, 0). A single
// number fills all four, so 2 serves as an even scale, or as the value of whichever axis the
// caller's mask keeps. Text that starts with '#' is read as a colour.
Vec4 ReadNumbers(const Node& node) {
  if (node.IsList()) {
    // Must precede the loop, which would otherwise index past the end of `numbers`.
    if (std::ssize(node.Items()) > Vec4::length()) node.Fail("at most 4 numbers are expected here");
    Vec4 numbers(0);
    int axis = 0;
    for (const Node& item : node.Items()) numbers[axis++] = Number(item.Text(), item);
    return numbers;
  }
  if (!node.Text().starts_with('#')) return Vec4(Number(node.Text(), node));
  Color color;
  ReadValue(Source{node}, color);
  return color.ToVec4();
}

// Each label holds a time and optionally an approach, such as "0.5 linear", and maps to the value
// at that time.
std::vector<MotionCurve::Key> ReadKeyframes(const Node& node) {
  std::vector<MotionCurve::Key> keys;
  for (const Node& label : node.Keys()) {
    const auto words = Words(label);
    MotionCurve::Key key{Number(words.front(), label), ReadNumbers(node[label.Text()])};
    if (words.size() > 1) key.approach = Named<MotionCurve::Approach>(words.back(), label);
    // Times must rise strictly: SampleKeys searches for the first later key and interpolates over
    // the gap between two neighbours, which must not be zero. Labels 0, 0.5, 0.5 fail at the
    // third.
    if (key.time < 0 || key.time > 1 || (!keys.empty() && key.time <= keys.back().time)) {
      label.Fail("the times of keys must rise from 0 to 1");
    }
    keys.push_back(key);
  }
  return keys;
}

/// The track for the `place`th name of an entry, which drives the numbers that are 1 in `axes`.
Track ReadTrack(const Node& node, Vec4 axes, int place) {
  MotionCurve curve;
  if (node.IsMap()) {
    ReadKeys(node, [&](Fields& fields) {
      Node value;
      if (fields.Optional("keys", value)) curve.keys = ReadKeyframes(value);
      // Masked like the keys below, so that the wave leaves the other axes still.
      if (fields.Optional("wave", value)) curve.amplitude = ReadNumbers(value) * axes;
      fields.Optional("cycles", curve.cycles);
      fields.Optional("hops", curve.hops);
      fields.Optional("phase", curve.phase);
      float stagger = 0;
      fields.Optional("stagger", stagger);
      // With a stagger of 0.25 the third name, at place 2, runs 0.5 ahead of the first.
      curve.phase += stagger * static_cast<float>(place);
    });
  } else {
    // One key at time 0 holds its value for the whole run.
    curve.keys = {{.value = ReadNumbers(node)}};
  }
  // Track::Apply adds the sample to what it keeps of the old value, so numbers outside `axes` must
  // be 0. For "position.y" set to 2 the key becomes (0, 2, 0, 0) and `keyed` (0, 1, 0, 0), which
  // lets x and z pass through.
  for (MotionCurve::Key& key : curve.keys) key.value *= axes;
  // Without keys nothing is replaced, and the wave swings about the value already there.
  return {curve, curve.keys.empty() ? Vec4(0) : axes};
}

/// Calls `add(name, property, track, where)` for each track of a state's `parts` or `objects`.
template <class Add>
void ReadTracks(const Node& entries, const Add& add) {
  for (const Node& names : entries.Keys()) {
    const Node& entry = entries[names.Text()];
    for (const Node& label : entry.Keys()) {
      const auto pieces = Split(label.Text(), '.');
      Vec4 axes(1);
      // "rotation.y" gives the axes (0, 1, 0, 0); a label without a dot drives all four numbers.
      if (pieces.size() > 1) {
        const std::optional<int> axis = ValueNamed("x y z", pieces.back());
        if (!axis || !ValueNamed("position rotation scale", pieces.front())) {
          label.Fail("only position, rotation and scale take an axis: .x, .y or .z");
        }
        axes = Vec4(0);
        axes[*axis] = 1;
      }
      // Starts again for each label, so stagger counts the names within one entry. The track is
      // read anew for each name because its place changes the phase.
      int place = 0;
      for (const std::string_view name : Words(names)) {
        add(name, pieces.front(), ReadTrack(entry[label.Text()], axes, place++), label);
      }
    }
  }
}

std::size_t ParameterNamed(const AnimatorController& controller, std::string_view name, const Node& where) {
  const auto parameter = controller.FindParameter(HashName(name));
  if (!parameter) where.Fail(fmt::format("there is no parameter '{}'", name));
  return *parameter;
}

std::size_t StateNamed(const AnimatorController& controller, const Node& name) {
  const auto state = controller.FindState(name.Text());
  if (!state) name.Fail(fmt::format("there is no state '{}'", name.Text()));
  return *state;
}

// Gives the place of a known path and name, or appends them. Tracks of different states thereby
// share one index, which is what lets a fade blend between them. Paths are compared as text.
std::size_t Enlist(AnimatorController& controller, std::string_view path, std::string_view name) {
  AnimatorController::ObjectProperty property{std::string(path), std::string(name)};
  // Has to be set before the search, since the comparison of properties includes the channel.
  if (const auto channel = ValueNamed(NamesOf(Channel{}), name)) property.channel = static_cast<Channel>(*channel);
  auto& known = controller.objectProperties;
  const auto place = static_cast<std::size_t>(std::find(known.begin(), known.end(), property) - known.begin());
  if (place == known.size()) known.push_back(property);
  return place;
}

AnimatorController::Speed ReadSpeed(const AnimatorController& controller, const Node& node) {
  AnimatorController::Speed speed;
  ReadKeys(node, [&](Fields& fields) {
    Node name;
    if (fields.Optional("parameter", name)) speed.parameter = ParameterNamed(controller, name.Text(), name);
    fields.Optional("offset", speed.offset);
    fields.Optional("scale", speed.scale);
  });
  return speed;
}

State ReadState(AnimatorController& controller, const std::string& name, const Node& node) {
  State state{.name = name};
  Node speed;
  Node parts;
  Node objects;
  ReadKeys(node, [&](Fields& fields) {
    fields.Optional("length", state.length);
    fields.Optional("loop", state.loop);
    fields.Optional("speed", speed);
    fields.Optional("parts", parts);
    fields.Optional("objects", objects);
  });
  // StateMachine::Advance divides by the length.
  if (state.length <= 0) node.Fail("'length' must be above 0");
  state.speed = ReadSpeed(controller, speed);
  ReadTracks(parts, [&](std::string_view part, std::string_view property, const Track& track, const Node& where) {
    // Parts accept only the four channels. Their names are merely hashed here and matched by id
    // when a part is sampled.
    state.parts.push_back({track, HashName(part), Named<Channel>(property, where)});
  });
  // Any name that is not a channel is accepted here and taken for a component's property, which
  // Animator::Bind looks up later.
  ReadTracks(objects, [&](std::string_view path, std::string_view property, const Track& track, const Node&) {
    state.objects.push_back({track, Enlist(controller, path, property)});
  });
  return state;
}

/// "Name", "not Name" or "Name <test> <value>".
Condition ReadCondition(const AnimatorController& controller, const Node& node) {
  const auto words = Words(node);
  // A bare name means "differs from 0", so it works for numbers as well as for booleans and
  // triggers.
  if (words.size() == 1) return {ParameterNamed(controller, words[0], node), Condition::Test::NotEqual, 0};
  if (words.size() == 2 && words[0] == "not") {
    return {ParameterNamed(controller, words[1], node), Condition::Test::Equal, 0};
  }
  // In the order of Condition::Test.
  const std::vector<std::string_view> signs{"==", "!=", "<", ">", "<=", ">="};
  // A single word has returned above, so words[1] exists. "Speed >= 1.5" finds its sign at index
  // 5, which is Test::AtLeast, and compares with 1.5.
  const auto sign = std::find(signs.begin(), signs.end(), words[1]);
  if (words.size() != 3 || sign == signs.end()) node.Fail("a condition reads 'IsOn', 'not IsOn' or 'Speed > 1'");
  return {ParameterNamed(controller, words[0], node), static_cast<Condition::Test>(sign - signs.begin()),
          Number(words[2], node)};
}

void ReadTransition(AnimatorController& controller, const Node& node) {
  AnimatorController::Transition transition;
  Node from;
  Node to;
  Node when;
  ReadKeys(node, [&](Fields& fields) {
    fields.Optional("from", from);
    fields.Required("to", to);
    fields.Optional("when", when);
    fields.Optional("exitTime", transition.exitTime);
    fields.Optional("fade", transition.fade);
  });
  transition.to = StateNamed(controller, to);
  for (const Node& condition : when.OneOrMany()) transition.conditions.push_back(ReadCondition(controller, condition));
  // With neither, the transition would apply as soon as its state was entered.
  if (transition.conditions.empty() && transition.exitTime <= 0) node.Fail("a transition needs 'when' or 'exitTime'");

  // No 'from' stores one transition that fits any state; a list stores a copy for each name. The
  // copies stay next to each other, so the order in the file remains the order of precedence.
  if (from.IsNull()) controller.transitions.push_back(transition);
  for (const Node& name : from.OneOrMany()) {
    transition.from = StateNamed(controller, name);
    controller.transitions.push_back(transition);
  }
}

}  // namespace

void ReadValue(const Source& source, AnimatorController& controller) {
  std::vector<std::pair<std::string, AnimatorController::Parameter::Type>> parameters;
  Node states;
  Node transitions;
  ReadKeys(source.node, [&](Fields& fields) {
    fields.Optional("parameters", parameters);
    fields.Required("states", states);
    fields.Optional("transitions", transitions);
  });
  // Parameters come first because speeds and conditions look them up by name. All states are read
  // before any transition, so a transition may name a state that stands further down.
  for (const auto& [name, type] : parameters) controller.parameters.push_back({name, HashName(name), type});
  for (const Node& name : states.Keys()) {
    controller.states.push_back(ReadState(controller, name.Text(), states[name.Text()]));
  }
  if (controller.states.empty()) states.Fail("an animator needs a state");
  for (const Node& transition : transitions.Items()) ReadTransition(controller, transition);
}

}  // namespace engine
