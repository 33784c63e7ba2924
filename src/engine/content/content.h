#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/content/node.h"
#include "engine/content/registry.h"

namespace engine {

/// The files of one content folder, each parsed once. It holds nothing of a run, so several runs can use it in turn;
/// the current one reaches it as `Shared<Content>()`. Files are named from the folder: "scenes/Game.yaml".
class Content {
 public:
  explicit Content(std::string folder);

  /// The folder installed beside the running program, or else the one in the source tree it was built from.
  static std::string ShippedFolder();

  Registry& Types() { return registry; }

  bool Has(const std::string& file) const;
  /// Where the file is on disk.
  std::string PathOf(const std::string& file) const { return folder + "/" + file; }
  /// The names of the YAML files in a subfolder, sorted and without their ending.
  std::vector<std::string> List(const std::string& subfolder) const;

  /// A missing file is blamed on `wantedBy`, the node that names it.
  std::string Text(const std::string& file, const Node& wantedBy = {}) const;
  const Node& Yaml(const std::string& file, const Node& wantedBy = {});

  /// Puts `text` in the place of a file, whether or not there is one on disk.
  void Override(const std::string& file, std::string text);

 private:
  std::string folder;
  Registry registry;
  std::map<std::string, std::string> overrides;
  std::map<std::string, Node> parsed;
};

}  // namespace engine
