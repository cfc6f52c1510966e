#pragma once

#include <span>
#include <string_view>

#include "framework/tables/data_row.h"

namespace modara {

/// A table of the game, and its row class, which is a `ColumnRow` named "DR" and the table's name.
struct TableEntry {
  std::string_view name;
  RowType rowType;
};

/// Every table, in the order in which the preload asks for them.
std::span<const TableEntry> AllTables();

/// The table of that name, or null.
const TableEntry* FindTable(std::string_view name);

}  // namespace modara
