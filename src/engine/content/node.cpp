/*
 * Converts YAML into nodes that remember their file and line, and reads them with checks that fail
 * at that place. Parse loads the text and Convert walks it into a tree. A node's data is const and
 * held by shared pointer, so a change means building a new node from a copy of it.
 */
#include "engine/content/node.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

namespace engine {
namespace {

// Built from Data explicitly, because the default constructor itself calls this function.
const Node& NullNode() {
  static const Node null{Node::Data{}};
  return null;
}

Node Convert(const YAML::Node& yaml, const std::shared_ptr<const std::string>& file) {
  // YAML marks count lines from 0. A YAML null matches no branch below and stays a null node, but
  // one that knows its place.
  Node::Data data{.file = file, .line = yaml.Mark().line + 1};
  if (yaml.IsScalar()) {
    data.kind = Node::Kind::Text;
    data.text = yaml.Scalar();
  } else if (yaml.IsSequence()) {
    data.kind = Node::Kind::List;
    for (const YAML::Node& item : yaml) data.items.push_back(Convert(item, file));
  } else if (yaml.IsMap()) {
    data.kind = Node::Kind::Map;
    for (const auto& entry : yaml) {
      const Node key = Convert(entry.first, file);
      for (const Node& earlier : data.keys) {
        if (earlier.Text() == key.Text()) key.Fail(fmt::format("'{}' is given twice", key.Text()));
      }
      data.keys.push_back(key);
      data.items.push_back(Convert(entry.second, file));
    }
  }
  return Node(std::move(data));
}

}  // namespace

Node::Node() : Node(NullNode()) {}

Node::Node(Data data) : data(std::make_shared<const Data>(std::move(data))) {}

Node Node::Parse(const std::string& yaml, const std::string& fileName) {
  try {
    return Convert(YAML::Load(yaml), std::make_shared<const std::string>(fileName));
  } catch (const YAML::Exception& error) {
    throw ContentError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
  }
}

const std::string& Node::Text() const {
  if (!IsText()) Fail("a single value is expected here");
  return data->text;
}

// Null counts as an empty list, as it counts as an empty map in Keys, so an absent value can be
// looped over without a check.
const std::vector<Node>& Node::Items() const {
  if (!IsList() && !IsNull()) Fail("a list is expected here");
  return data->items;
}

const std::vector<Node>& Node::Keys() const {
  if (!IsMap() && !IsNull()) Fail("keys and values are expected here");
  return data->keys;
}

// A missing key gives the shared null node, so the reference stays valid and lookups can be
// chained.
const Node& Node::operator[](std::string_view key) const {
  const std::vector<Node>& keys = Keys();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].data->text == key) return data->items[i];
  }
  return NullNode();
}

void Node::Fail(std::string_view reason) const {
  throw ContentError(data->file ? fmt::format("{}:{}: {}", *data->file, data->line, reason) : std::string(reason));
}

}  // namespace engine
