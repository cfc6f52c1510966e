#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/tables/data_row.h"

namespace modara {

/// Where a row keeps one of its cells.
using Cell = std::variant<int*, bool*, float*, std::string*, std::vector<int>*>;

/// Is shown each column of a row in turn, to read it, write it or check it.
class Columns {
 public:
  template <class T>
  void operator()(std::string_view name, T& cell) {
    Visit(name, &cell);
  }

 protected:
  ~Columns() = default;
  virtual void Visit(std::string_view name, Cell cell) = 0;
};

/// A row that only lists its columns; the text form and the binary form both follow from that list.
struct ColumnRow : DataRow {
  bool ParseDataRow(PackagedData dataRowSegment, StringTable dataTableUserData) final;

  /// Shows `Id`, then the other columns.
  void ListAllColumns(Columns& column) {
    column("Id", Id);
    ListColumns(column);
  }

  virtual void ListColumns(Columns& column) = 0;

 private:
  /// Gathers the row's experiment groups, once its cells are read.
  virtual void GeneratePropertyArray() {}
};

}  // namespace modara
