/*
 * Turns tab-separated text into rows of text nodes, so that a cell is read by the same ReadValue
 * functions as a field. ReadValue for a sheet loads the file that the content names, and the
 * constructor splits it and drops comments and empty lines. Each cell carries its file and line,
 * which lets a later failure point at its origin.
 */
#include "game/design/sheet.h"

#include <memory>

#include "engine/content/content.h"
#include "engine/core/text.h"

namespace game {

Sheet::Cells Sheet::SplitCells(std::string_view text) {
  Cells lines;
  for (const std::string_view line : engine::Split(text, '\n')) {
    const std::vector<std::string_view> cells = engine::Split(line, '\t');
    lines.emplace_back(cells.begin(), cells.end());
  }
  return lines;
}

Sheet::Sheet(std::string_view text, const std::string& fileName) {
  const auto file = std::make_shared<const std::string>(fileName);
  int lineNumber = 0;
  for (const std::vector<std::string>& line : SplitCells(text)) {
    ++lineNumber;
    // Skipped lines have been counted already, so the reported numbers match the file. A line of
    // nothing but tabs has several cells and remains a row.
    if (line.front().starts_with('#') || (line.size() == 1 && line.front().empty())) continue;
    Row& row = rows.emplace_back();
    for (const std::string& cell : line) {
      row.cells.emplace_back(
          engine::Node::Data{.kind = engine::Node::Kind::Text, .text = cell, .file = file, .line = lineNumber});
    }
  }
}

void ReadValue(const engine::Source& source, Sheet& sheet) {
  const std::string file = "sheets/" + source.node.Text() + ".tsv";
  sheet = Sheet(Shared<engine::Content>().Text(file, source.node), "content/" + file);
}

}  // namespace game
