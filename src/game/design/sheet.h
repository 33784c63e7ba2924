#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/prelude.h"

namespace game {

/// A tab-separated table, which content names by its file in `content/sheets/`. Empty lines and lines that begin
/// with "#" are not rows. Whatever is wrong in a row stops the load with the file, the row's line and the reason.
class Sheet {
 public:
  class Row {
   public:
    int Size() const { return static_cast<int>(cells.size()); }

    /// The cell of a column, counted from 0, as any type that a field can have.
    template <class T>
    T Read(int column) const {
      if (column >= Size()) Fail(fmt::format("this row needs at least {} cells", column + 1));
      T value{};
      ReadValue(engine::Source{cells[column]}, value);
      return value;
    }

    [[noreturn]] void Fail(std::string_view reason) const { cells.front().Fail(reason); }

   private:
    friend class Sheet;
    std::vector<engine::Node> cells;
  };

  using Cells = std::vector<std::vector<std::string>>;

  /// Splits at every line feed and every tab, and keeps empty pieces.
  static Cells SplitCells(std::string_view text);

  Sheet() = default;
  Sheet(std::string_view text, const std::string& fileName);

  const std::vector<Row>& Rows() const { return rows; }

 private:
  std::vector<Row> rows;
};

void ReadValue(const engine::Source& source, Sheet& sheet);

}  // namespace game
