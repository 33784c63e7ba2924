/*
 * Reads content files by name and keeps each parsed result. Text prefers a replacement given to
 * Override over the file on disk, and Yaml parses what Text returns the first time a file is asked
 * for.
 */
#include "engine/content/content.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

Content::Content(std::string folder) : folder(std::move(folder)) {}

std::string Content::ShippedFolder() {
  std::error_code ignored;
  const fs::path installed = fs::read_symlink("/proc/self/exe", ignored).parent_path() / INSTALLED_CONTENT_FOLDER;
  return fs::is_directory(installed, ignored) ? installed.lexically_normal().string() : SOURCE_CONTENT_FOLDER;
}

bool Content::Has(const std::string& file) const {
  std::error_code ignored;
  return overrides.contains(file) || parsed.contains(file) || fs::is_regular_file(PathOf(file), ignored);
}

// Looks on disk only, so a file that exists just as an override is not listed. A missing folder
// gives an empty list.
std::vector<std::string> Content::List(const std::string& subfolder) const {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const fs::path& path : fs::directory_iterator(PathOf(subfolder), ignored)) {
    if (path.extension() == ".yaml") names.push_back(path.stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string Content::Text(const std::string& file, const Node& wantedBy) const {
  if (const auto found = overrides.find(file); found != overrides.end()) return found->second;
  const std::ifstream stream(PathOf(file), std::ios::binary);
  if (!stream) wantedBy.Fail(fmt::format("cannot read {}", PathOf(file)));
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

// The reference stays valid while other files are added, as a std::map does not move its entries,
// but not past an Override of the same file. A failed parse stores nothing.
const Node& Content::Yaml(const std::string& file, const Node& wantedBy) {
  if (const auto found = parsed.find(file); found != parsed.end()) return found->second;
  return parsed.emplace(file, Node::Parse(Text(file, wantedBy), "content/" + file)).first->second;
}

void Content::Override(const std::string& file, std::string text) {
  overrides[file] = std::move(text);
  // Otherwise Yaml would go on returning the old nodes.
  parsed.erase(file);
}

}  // namespace engine
