/*
 * Expands authored nodes into blueprints. AddChildren takes a list and ExpandObject a single
 * object; they reach each other through Apply, with ExpandTemplate in between when a template is
 * named. A template's body has its parameters filled in before it is expanded, and the keys of the
 * object that uses it are laid over the result last. With, Without and Fill return new nodes
 * instead of editing, so a parsed template stays unchanged for its next use.
 */
#include "engine/content/blueprint.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/core/shared.h"
#include "engine/core/text.h"

namespace engine {
namespace {

// Counts only templates inside templates, since plain children pass the depth on unchanged.
// Without the limit a template that uses itself would recurse without end.
constexpr int kDeepestNesting = 32;

// The last number given to a use of a template. It is raised before it is handed out, so the first
// use gets 1.
struct ScopeCounter {
  int last = 0;
};

/// An empty node of `kind` that stands where `place` does.
Node::Data Like(const Node& place, Node::Kind kind) {
  return {.kind = kind, .file = place.Raw().file, .line = place.Raw().line};
}

Node TextAt(const Node& place, std::string text) {
  Node::Data data = Like(place, Node::Kind::Text);
  data.text = std::move(text);
  return Node(std::move(data));
}

/// `map` with `key` set to `value`.
Node With(const Node& map, const Node& key, const Node& value) {
  Node::Data data = map.Keys().empty() ? Like(key, Node::Kind::Map) : map.Raw();
  const auto found =
      std::find_if(data.keys.begin(), data.keys.end(), [&](const Node& other) { return other.Text() == key.Text(); });
  if (found != data.keys.end()) {
    data.items[found - data.keys.begin()] = value;
  } else {
    data.keys.push_back(key);
    data.items.push_back(value);
  }
  return Node(std::move(data));
}

Node Without(const Node& map, std::string_view key) {
  Node rest;
  for (const Node& other : map.Keys()) {
    if (other.Text() != key) rest = With(rest, other, map[other.Text()]);
  }
  return rest;
}

bool IsFalse(const Node& node) { return node.IsText() && node.Text() == "false"; }

// Tells a key written with a null value from an absent one; both look the same through operator[].
bool HasKey(const Node& map, std::string_view key) {
  return std::any_of(map.Keys().begin(), map.Keys().end(), [key](const Node& other) { return other.Text() == key; });
}

/// One use of a template: its arguments, and the number that its "~/" paths carry.
struct TemplateUse {
  const Node& Argument(std::string_view name, const Node& place) const {
    if (!HasKey(arguments, name)) place.Fail(fmt::format("'{}' is not among this template's params", name));
    return arguments[name];
  }

  // A text that is just "$name" becomes the argument node itself, whatever its kind, while
  // "${name}" is spliced into the text around it. With n: 3, "Door${n}" has open 4 and close 7 and
  // becomes "Door3".
  Node FillText(const Node& node) const {
    const std::string_view text = node.Text();
    if (text.starts_with('$') && !text.starts_with("${")) return Argument(text.substr(1), node);
    if (!text.starts_with("~/") && text.find("${") == std::string_view::npos) return node;

    Node::Data data = node.Raw();
    // Marks which use the text belongs to, so that a "~/" path can later be followed from that
    // use's root.
    data.scope = scope;
    for (auto open = data.text.find("${"); open != std::string::npos; open = data.text.find("${", open + 1)) {
      const auto close = data.text.find('}', open);
      if (close == std::string::npos) node.Fail("'${' is not closed");
      const Node& argument = Argument(data.text.substr(open + 2, close - open - 2), node);
      // A null argument makes the whole text null, so a key that depends on it counts as not
      // given.
      if (argument.IsNull()) return argument;
      // The start of a path decides whose path it is: "${zone}/Door" with "~/Zone" from the caller
      // must still lead from the caller's root.
      if (open == 0) data.scope = argument.Raw().scope;
      data.text.replace(open, close - open + 1, argument.Text());
    }
    return Node(std::move(data));
  }

  Node Fill(const Node& node) const {
    if (node.IsText()) return FillText(node);
    std::vector<Node> items;
    bool isChanged = false;
    for (const Node& item : node.Raw().items) {
      items.push_back(Fill(item));
      // Equal addresses mean that Fill gave back the same shared data, so a subtree without
      // parameters is reused, not rebuilt.
      isChanged = isChanged || &items.back().Raw() != &item.Raw();
    }
    if (!isChanged) return node;
    Node::Data data = Like(node, node.Raw().kind);
    data.keys = node.Raw().keys;
    data.items = std::move(items);
    return Node(std::move(data));
  }

  Node arguments;
  int scope = 0;
};

/// `repeat: {count: 6, step: [x, y, z]}`: copies in a line.
struct Repetition {
  void Describe(Fields& fields) {
    fields.Required("count", count);
    fields.Optional("step", step);
  }

  int count = 0;
  Vec3 step{0, 0, 0};
};

/// The positions of the numbered copies that `object` asks for with `at` or `repeat`.
std::vector<Node> CopyPositions(const Node& object) {
  // "at" wins when both are given, and its entries take the place of "position".
  if (!object["at"].IsNull()) return object["at"].Items();
  Repetition repetition;
  ReadValue(Source{object["repeat"]}, repetition);
  Vec3 origin{0, 0, 0};
  if (!object["position"].IsNull()) ReadValue(Source{object["position"]}, origin);

  std::vector<Node> positions;
  // Position [1, 0, 0] with count 3 and step [2, 0, 0] gives x = 1, 3 and 5. A count of zero or
  // less gives no copies.
  for (int i = 0; i < repetition.count; ++i) {
    const Vec3 position = origin + repetition.step * static_cast<float>(i);
    Node::Data list = Like(object, Node::Kind::List);
    for (int axis = 0; axis < 3; ++axis) list.items.push_back(TextAt(object, fmt::format("{}", position[axis])));
    positions.emplace_back(std::move(list));
  }
  return positions;
}

// A condition that was filled in as null also leaves the object out, but an object without "when"
// stays.
bool IsLeftOut(const Node& object) {
  const Node& condition = object["when"];
  return HasKey(object, "when") && (condition.IsNull() || IsFalse(condition));
}

Blueprint ExpandObject(const Node& object, int depth);
void AddChildren(std::vector<Blueprint>& children, const Node& list, int depth);

/// Lays what `object` says over `blueprint`.
void Apply(Blueprint& blueprint, const Node& object, int depth) {
  for (const Node& key : object.Keys()) {
    const std::string& word = key.Text();
    const Node& value = object[word];
    const bool isComponent = std::isupper(static_cast<unsigned char>(word[0])) != 0;
    if (word == "name") {
      blueprint.name = value.Text();
    } else if (word == "children") {
      AddChildren(blueprint.children, value, depth);
    } else if (isComponent && IsFalse(value)) {
      blueprint.components = Without(blueprint.components, word);
    } else if (isComponent) {
      Node fields = HasKey(blueprint.components, word) ? blueprint.components[word] : Node(Like(key, Node::Kind::Map));
      // Fields merge one by one: {max: 5} over {max: 10, rate: 1} gives {max: 5, rate: 1}.
      for (const Node& field : value.Keys()) fields = With(fields, field, value[field.Text()]);
      blueprint.components = With(blueprint.components, key, fields);
    } else if (!ValueNamed("template set params when at repeat", word)) {
      blueprint.properties = With(blueprint.properties, key, value);
    }
  }
}

void AddChild(std::vector<Blueprint>& children, Blueprint child) {
  if (child.name.empty()) child.source.Fail("'name' is missing");
  for (const Blueprint& sibling : children) {
    if (sibling.name == child.name) child.source.Fail(fmt::format("two siblings are named '{}'", child.name));
  }
  children.push_back(std::move(child));
}

void AddChildren(std::vector<Blueprint>& children, const Node& list, int depth) {
  // Only children present on entry can be changed by name. Those added by this same list lie
  // beyond this count, so a repeated name among them fails as a duplicate.
  const std::ptrdiff_t inherited = std::ssize(children);
  for (const Node& object : list.Items()) {
    // For an inherited child this skips only the override; the child itself stays.
    if (IsLeftOut(object)) continue;
    const Node& name = object["name"];
    const auto changed = std::find_if(children.begin(), children.begin() + inherited, [&](const Blueprint& child) {
      return name.IsText() && child.name == name.Text() && object["template"].IsNull();
    });
    if (changed != children.begin() + inherited) {
      Apply(*changed, object, depth);
    } else if (object["at"].IsNull() && object["repeat"].IsNull()) {
      AddChild(children, ExpandObject(object, depth));
    } else {
      int number = 0;
      for (const Node& position : CopyPositions(object)) {
        Blueprint copy = ExpandObject(With(object, TextAt(object, "position"), position), depth);
        copy.name += std::to_string(++number);
        AddChild(children, std::move(copy));
      }
    }
  }
}

Blueprint ExpandTemplate(const Node& name, const Node& settings, int depth) {
  if (depth > kDeepestNesting) name.Fail(fmt::format("template '{}' contains itself", name.Text()));
  const Node& body = Shared<Content>().Yaml("templates/" + name.Text() + ".yaml", name);
  TemplateUse use{.arguments = body["params"], .scope = ++Shared<ScopeCounter>().last};
  // A default may be a "~/" path too.
  use.arguments = use.Fill(use.arguments);
  // Settings are laid on after the defaults are filled, because they carry the scope of the place
  // they were written in, and Fill would stamp this use's number on their "~/" paths.
  for (const Node& key : settings.Keys()) {
    use.Argument(key.Text(), key);
    use.arguments = With(use.arguments, key, settings[key.Text()]);
  }

  Blueprint blueprint = ExpandObject(use.Fill(body), depth + 1);
  // Template "props/Crate" names its object "Crate" unless the body or the object that uses it
  // gives a name.
  if (body["name"].IsNull()) blueprint.name = Split(name.Text(), '/').back();
  blueprint.scopes.push_back(use.scope);
  return blueprint;
}

Blueprint ExpandObject(const Node& object, int depth) {
  const Node& templateName = object["template"];
  if (templateName.IsNull() && !object["set"].IsNull()) object["set"].Fail("'set' needs a template");
  Blueprint blueprint = templateName.IsNull() ? Blueprint() : ExpandTemplate(templateName, object["set"], depth);
  blueprint.source = object;
  Apply(blueprint, object, depth);
  return blueprint;
}

}  // namespace

std::vector<Blueprint> Blueprint::ExpandAll(const Node& objects) {
  std::vector<Blueprint> blueprints;
  AddChildren(blueprints, objects, 0);
  return blueprints;
}

// "when", "at" and "repeat" are acted on in AddChildren, so they have no effect on the object
// given here, only on its children.
Blueprint Blueprint::Expand(const Node& object) {
  return ExpandObject(object.IsText() ? With({}, TextAt(object, "template"), object) : object, 0);
}

}  // namespace engine
