#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/tables/data_row.h"

namespace modara {

/// The rows of one table, in file order and by id.
class RowStore {
 public:
  /// Parses a whole table in either form. Any fault throws a `ContentError` that names the line or
  /// row.
  RowStore(RowType rowType, PackagedData table);

  const DataRow* Find(int id) const;
  const std::vector<std::unique_ptr<DataRow>>& Rows() const { return rows; }

 private:
  void ReadText(std::string_view text);
  void ReadBytes(std::string_view bytes);
  /// `place` and `number` say where the segment is, for errors.
  void Add(PackagedData segment, StringTable strings, std::string_view place, size_t number);

  RowType rowType;
  std::vector<std::unique_ptr<DataRow>> rows;
  std::unordered_map<int, const DataRow*> rowsById;
};

}  // namespace modara
