#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <typeinfo>

#include "framework/resources/packaged_data.h"

namespace modara {

/// The texts of a binary table, which its rows name by index. Empty for a text table.
using StringTable = std::span<const std::string_view>;

/// One row of a data table. Tables hand out const rows only, so a row never changes once parsed.
struct DataRow {
  virtual ~DataRow() = default;

  /// Fills the row from its stretch of the table. Returning false or throwing fails the table.
  virtual bool ParseDataRow(PackagedData dataRowSegment, StringTable dataTableUserData) = 0;

  /// Unique within the table.
  int Id = 0;
};

/// A row class, for code that picks one at run time.
struct RowType {
  const std::type_info* type = nullptr;
  std::unique_ptr<DataRow> (*make)() = nullptr;

  template <class Row>
  static RowType Of() {
    return {&typeid(Row), []() -> std::unique_ptr<DataRow> { return std::make_unique<Row>(); }};
  }
};

}  // namespace modara
