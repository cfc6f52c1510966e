#pragma once

#include "foundation/game_entry.h"
#include "framework/tables/table_service.h"

namespace modara {

/// The game's table of that row class: `TableOf<DRLevel>().Get(id).Players`.
/// The row classes are in foundation/data/rows/.
template <class Row>
DataTable<Row> TableOf() {
  return GameEntry::DataTable->Table<Row>();
}

}  // namespace modara
