/*
 * Reads authored nodes into C++ values and fails at the node's own place when one does not fit.
 * Fields tracks the keys that a type asks for, so that the leftovers can be rejected. References
 * go through FindObject and authored events through Bind; both rely on the object and builder that
 * Source carries, so the objects must have been made before fields are read.
 */
#include "engine/content/fields.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/content/builder.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// A single number fills every axis: 2 gives {2, 2, 2} for a Vec3. A list must have exactly one
// number for each axis.
template <class Vector>
void ReadVector(const Source& source, Vector& value) {
  const bool isOneForAll = source.node.IsText();
  if (!isOneForAll && std::ssize(source.node.Items()) != Vector::length()) {
    source.node.Fail(fmt::format("{} numbers are expected here", Vector::length()));
  }
  for (int axis = 0; axis < Vector::length(); ++axis) {
    ReadValue(isOneForAll ? source : source.At(source.node.Items()[axis]), value[axis]);
  }
}

SceneObject& FindObject(const Source& source, std::string_view path) {
  if (source.object == nullptr) source.node.Fail("an asset cannot refer to an object");
  SceneObject* found = nullptr;
  if (path.starts_with("~/")) {
    // The scope is the number stamped on the text when its template was filled in, so the path
    // leads from that use's root and not from the object that holds the field.
    SceneObject* root = source.builder->RootOf(source.node.Raw().scope);
    if (root == nullptr) source.node.Fail("'~/' means something only inside a template");
    found = root->Find(path.substr(2));
  } else {
    found = path.starts_with('/') ? Scenes().Find(path) : source.object->Find(path);
  }
  if (found == nullptr) source.node.Fail(fmt::format("there is no '{}' from '{}'", path, source.object->Path()));
  return *found;
}

struct AuthoredCall {
  void Describe(Fields& fields) {
    fields.Optional("target", target);
    fields.Required("call", call);
    fields.Optional("with", with);
  }

  Handle<SceneObject> target;
  std::string call;
  Node with;
};

// "Door.Open" looks for the component authored as "Door" and asks it for "Open"; a single word can
// only be "SetActive".
Action Bind(const AuthoredCall& authored, const Source& source) {
  const std::vector<std::string_view> words = Split(authored.call, '.');
  // A missing argument is blamed on the call.
  const Node::Data& call = source.node.Raw();
  const Node argument = authored.with.IsNull() ? Node({.file = call.file, .line = call.line}) : authored.with;
  Actions actions(words.back(), source.At(argument));
  if (words.size() == 1) {
    actions.AddWith<bool>("SetActive", [object = authored.target](bool flag) { object->SetActive(flag); });
  } else if (Component* component = source.builder->ComponentNamed(*authored.target, words.front())) {
    // The target's own fields may not have been read yet, so Expose cannot count on authored
    // values.
    component->Expose(actions);
  }
  if (!actions.Found()) source.node.Fail(fmt::format("'{}' offers no '{}'", authored.target->Path(), authored.call));
  return actions.Found();
}

}  // namespace

// A key with a null value is marked too, so it counts as known although the field keeps its
// default.
const Node& Fields::Declare(std::string_view key) {
  const std::vector<Node>& keys = source.node.Keys();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].Text() == key) isDeclared[i] = true;
  }
  return source.node[key];
}

void Fields::RejectUndeclared() const {
  const std::vector<Node>& keys = source.node.Keys();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (!isDeclared[i]) keys[i].Fail(fmt::format("unknown key '{}'", keys[i].Text()));
  }
}

void Actions::Add(std::string_view name, Action action) {
  if (name != wanted) return;
  if (!argument.node.IsNull()) argument.node.Fail(fmt::format("'{}' takes no argument", name));
  found = std::move(action);
}

// The kind is part of the entry, so the same name can be claimed under different kinds. The later
// claimant is the one rejected.
void Claims::Claim(std::string_view kind, std::string_view name, const Component& claimant) {
  const auto [entry, isNew] = claimants.emplace(fmt::format("{} '{}'", kind, name), &claimant);
  if (!isNew) claimant.Reject(fmt::format("{} is already used by {}", entry->first, entry->second->Object().Path()));
}

void ReadValue(const Source& source, bool& value) { value = ReadEnum(source.node, "false true") != 0; }

void ReadValue(const Source& source, int& value) {
  const std::optional<int> number = ParseInt(source.node.Text());
  if (!number) source.node.Fail(fmt::format("'{}' is not a whole number", source.node.Text()));
  value = *number;
}

void ReadValue(const Source& source, float& value) {
  const std::optional<float> number = ParseFloat(source.node.Text());
  if (!number) source.node.Fail(fmt::format("'{}' is not a number", source.node.Text()));
  value = *number;
}

void ReadValue(const Source& source, std::string& value) { value = source.node.Text(); }

void ReadValue(const Source& source, Vec2& value) { ReadVector(source, value); }

void ReadValue(const Source& source, Vec3& value) { ReadVector(source, value); }

void ReadValue(const Source& source, Vec4& value) { ReadVector(source, value); }

// "#FFC93C" gets "FF" added as alpha, so both forms are parsed as eight hex digits, which just
// fill 32 bits. "#FFC93C80" gives red 0xFF = 1, green 0xC9 = 201/255, blue 0x3C = 60/255 and alpha
// 0x80 = 128/255.
void ReadValue(const Source& source, Color& value) {
  constexpr std::size_t kLengthWithAlpha = 9;
  const std::string& text = source.node.Text();
  const std::string full = text.size() == kLengthWithAlpha ? text : text + "FF";
  const char* const end = full.data() + full.size();
  std::uint32_t bits = 0;
  if (full.size() != kLengthWithAlpha || full[0] != '#' || std::from_chars(&full[1], end, bits, 16).ptr != end) {
    source.node.Fail(fmt::format(R"('{}' is not a colour such as "#FFC93C" or "#FFC93C80")", text));
  }
  const auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xFF) / 0xFF; };
  value = {channel(24), channel(16), channel(8), channel(0)};
}

void ReadValue(const Source& source, Node& value) { value = source.node; }

// Calls are added to those already in the event, which the recursion into nested lists needs. A
// null item adds nothing.
void ReadValue(const Source& source, AuthoredEvent& value) {
  if (source.object == nullptr) source.node.Fail("an asset cannot bind an event");
  for (const Node& item : source.node.OneOrMany()) {
    // A template's parameter may stand in the list for further calls, or for none.
    if (item.IsMap()) {
      // Without a "target" the call goes to the object it is authored on.
      AuthoredCall authored{.target = source.object};
      ReadValue(source.At(item), authored);
      value.Add(authored.target, Bind(authored, source.At(item)));
    } else if (!item.Items().empty()) {
      ReadValue(source.At(item), value);
    }
  }
}

// The result is the name's position in the list, so an enum's names must stand in the order of its
// values, from 0.
int ReadEnum(const Node& node, std::string_view names) {
  const std::optional<int> value = ValueNamed(names, node.Text());
  if (!value) node.Fail(fmt::format("'{}' is not one of: {}", node.Text(), names));
  return *value;
}

SceneObject& ReadObject(const Source& source) { return FindObject(source, source.node.Text()); }

std::vector<std::pair<SceneObject*, Node>> ReadObjects(const Source& source) {
  std::vector<std::pair<SceneObject*, Node>> objects;
  for (const Node& item : source.node.OneOrMany()) {
    const std::string_view path = item.Text();
    if (path.ends_with("/*")) {
      const SceneObject& parent = FindObject(source.At(item), path.substr(0, path.size() - 1));
      // Each child is paired with the path's node, so that a later failure can name the line.
      for (SceneObject* child : parent.Children()) objects.emplace_back(child, item);
    } else {
      objects.emplace_back(&FindObject(source.At(item), path), item);
    }
  }
  return objects;
}

}  // namespace engine
