#pragma once

#include <vector>

#include "engine/base/error.h"
#include "engine/base/type_name.h"
#include "framework/tables/row_store.h"

namespace modara {

/// A cheap handle to a loaded table. It is false for a table that isn't loaded, and using such a
/// one throws. Rows live as long as the framework, so pointers to them may be kept.
template <class Row>
class DataTable {
 public:
  DataTable() = default;
  explicit DataTable(const RowStore* store) : store(store) {}

  explicit operator bool() const { return store != nullptr; }

  int Count() const { return static_cast<int>(Store().Rows().size()); }
  bool Has(int id) const { return Find(id) != nullptr; }

  /// The row with that id, or null.
  const Row* Find(int id) const { return static_cast<const Row*>(Store().Find(id)); }

  /// The row with that id, which must be there.
  const Row& Get(int id) const {
    const Row* row = Find(id);
    if (!row) throw ContentError("{} has no row {}", TypeName<Row>(), id);
    return *row;
  }

  /// The first row for which `condition(const Row&)` holds, or null.
  template <class Condition>
  const Row* First(Condition condition) const {
    for (const auto& row : Store().Rows()) {
      if (condition(static_cast<const Row&>(*row))) return static_cast<const Row*>(row.get());
    }
    return nullptr;
  }

  /// The rows for which it holds, in table order.
  template <class Condition>
  std::vector<const Row*> Where(Condition condition) const {
    std::vector<const Row*> rows;
    for (const auto& row : Store().Rows()) {
      const auto& typed = static_cast<const Row&>(*row);
      if (condition(typed)) rows.push_back(&typed);
    }
    return rows;
  }

  std::vector<const Row*> All() const {
    return Where([](const Row&) { return true; });
  }

 private:
  const RowStore& Store() const {
    if (!store) throw Error("the table of {} is not loaded", TypeName<Row>());
    return *store;
  }

  const RowStore* store = nullptr;
};

}  // namespace modara
