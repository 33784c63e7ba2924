#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Content that cannot be loaded. The message reads "file:line: reason".
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A piece of a parsed content file that knows where it stands. It never changes, and copies are cheap.
class Node {
 public:
  enum class Kind { Null, Text, List, Map };

  struct Data {
    Kind kind = Kind::Null;
    std::string text;
    /// The items of a list, or the values of a map.
    std::vector<Node> items;
    /// The keys of a map, in the order they were written.
    std::vector<Node> keys;
    std::shared_ptr<const std::string> file;
    int line = 0;
    /// For a path that begins with "~/": which use of which template it was written in.
    int scope = 0;
  };

  Node();
  explicit Node(Data data);
  static Node Parse(const std::string& yaml, const std::string& fileName);

  bool IsNull() const { return data->kind == Kind::Null; }
  bool IsText() const { return data->kind == Kind::Text; }
  bool IsList() const { return data->kind == Kind::List; }
  bool IsMap() const { return data->kind == Kind::Map; }

  /// These fail on a node of another kind, except that a null node is an empty list and an empty map.
  const std::string& Text() const;
  const std::vector<Node>& Items() const;
  const std::vector<Node>& Keys() const;
  /// The items of a list, none for a null node, and any other node as a list of one.
  std::vector<Node> OneOrMany() const { return IsList() || IsNull() ? Items() : std::vector{*this}; }
  /// The value of `key` in a map, or a null node.
  const Node& operator[](std::string_view key) const;

  const Data& Raw() const { return *data; }

  /// Throws a ContentError with this node's file and line.
  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  std::shared_ptr<const Data> data;
};

}  // namespace engine
