#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/content/node.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

// How authored values reach the code. A type can be a field when there is a `ReadValue(const Source&, T&)` for it
// in `engine` or beside the type. This file has those for numbers, texts, vectors, colours, named enums, lists,
// records (anything with a `Describe`), references and authored events.
namespace engine {

class Builder;

/// A value to read, and the object it is authored on (none in an asset).
struct Source {
  Source At(Node other) const { return {std::move(other), object, builder}; }

  Node node;
  SceneObject* object = nullptr;
  const Builder* builder = nullptr;
};

/// The keys of one component or record. A key that nobody declares stops the load.
class Fields {
 public:
  explicit Fields(Source source) : source(std::move(source)), isDeclared(this->source.node.Keys().size()) {}

  template <class T>
  void Required(std::string_view key, T& value) {
    if (!Optional(key, value)) Fail("'" + std::string(key) + "' is missing");
  }

  /// Leaves `value` as it is, and returns false, when the key is absent or null.
  template <class T>
  bool Optional(std::string_view key, T& value) {
    const Node& node = Declare(key);
    if (!node.IsNull()) ReadValue(source.At(node), value);
    return !node.IsNull();
  }

  /// A reference that, unless authored, is the T on the same object.
  template <class T>
  void Sibling(std::string_view key, Handle<T>& value) {
    value = source.object->Get<T>();
    if (value) {
      Optional(key, value);
    } else {
      Required(key, value);
    }
  }

  [[noreturn]] void Fail(std::string_view reason) const { source.node.Fail(reason); }
  void RejectUndeclared() const;

 private:
  const Node& Declare(std::string_view key);

  Source source;
  std::vector<bool> isDeclared;
};

/// Finds the one operation that an authored call names among those a component offers.
class Actions {
 public:
  Actions(std::string_view wanted, Source argument) : wanted(wanted), argument(std::move(argument)) {}

  void Add(std::string_view name, Action action);

  /// An operation whose argument content gives under `with`.
  template <class Argument, class Operation>
  void AddWith(std::string_view name, Operation operation) {
    if (name != wanted) return;
    Argument value{};
    ReadValue(argument, value);
    found = [operation, value] { operation(value); };
  }

  const Action& Found() const { return found; }

 private:
  std::string_view wanted;
  Source argument;
  Action found;
};

/// Names that must be unique within a scene or a template, such as storage keys.
class Claims {
 public:
  /// Rejects `claimant` when another component has claimed the same `name` of this `kind`.
  void Claim(std::string_view kind, std::string_view name, const Component& claimant);

 private:
  std::map<std::string, const Component*> claimants;
};

void ReadValue(const Source& source, bool& value);
void ReadValue(const Source& source, int& value);
void ReadValue(const Source& source, float& value);
void ReadValue(const Source& source, std::string& value);
/// A list of numbers, or one number for all axes.
void ReadValue(const Source& source, Vec2& value);
void ReadValue(const Source& source, Vec3& value);
void ReadValue(const Source& source, Vec4& value);
void ReadValue(const Source& source, Color& value);
/// Keeps the node, for a type that reads it its own way.
void ReadValue(const Source& source, Node& value);
/// One call or a list of them: `{target: <path>, call: <Component>.<Operation>, with: <argument>}`. Every object
/// also offers `call: SetActive`.
void ReadValue(const Source& source, AuthoredEvent& value);

int ReadEnum(const Node& node, std::string_view names);

/// The object at an authored path: "Child/Box" and "../Door" from the object itself ("."), "/Colony" from the top
/// of the scene, "~/Zone" from the root of the template that the path is written in.
SceneObject& ReadObject(const Source& source);
/// The objects of a list of paths, or of one path. A path that ends in "/*" gives every child.
std::vector<std::pair<SceneObject*, Node>> ReadObjects(const Source& source);

template <class Enum>
requires std::is_enum_v<Enum>
void ReadValue(const Source& source, Enum& value) { value = static_cast<Enum>(ReadEnum(source.node, NamesOf(value))); }

template <class Record>
requires requires(Record& record, Fields& fields) { record.Describe(fields); }
void ReadValue(const Source& source, Record& record) {
  Fields fields(source);
  record.Describe(fields);
  fields.RejectUndeclared();
}

template <class T>
void ReadValue(const Source& source, std::optional<T>& value) {
  ReadValue(source, value.emplace());
}

template <class T>
void ReadValue(const Source& source, std::vector<T>& values) {
  values.clear();
  for (const Node& item : source.node.Items()) ReadValue(source.At(item), values.emplace_back());
}

/// Values under names that the author chooses, in the order they were written.
template <class T>
void ReadValue(const Source& source, std::vector<std::pair<std::string, T>>& entries) {
  entries.clear();
  for (const Node& key : source.node.Keys()) {
    entries.emplace_back().first = key.Text();
    ReadValue(source.At(source.node[key.Text()]), entries.back().second);
  }
}

/// `object` itself, or its component of type T.
template <class T>
Handle<T> LinkTo(SceneObject& object, const Node& path) {
  if constexpr (std::is_same_v<T, SceneObject>) {
    return &object;
  } else {
    T* component = object.Get<T>();
    if (component == nullptr) path.Fail("'" + object.Path() + "' has no component of the kind that is needed here");
    return component;
  }
}

template <class T>
void ReadValue(const Source& source, Handle<T>& value) {
  value = LinkTo<T>(ReadObject(source), source.node);
}

template <class T>
void ReadValue(const Source& source, std::vector<Handle<T>>& values) {
  values.clear();
  for (const auto& [object, path] : ReadObjects(source)) values.push_back(LinkTo<T>(*object, path));
}

}  // namespace engine
