#pragma once

#include <map>
#include <string>
#include <typeindex>

#include "framework/resources/packaged_data_service.h"
#include "framework/tables/data_table.h"

namespace modara {

struct TableLoaded : LoadNotice {};
struct TableFailed : LoadNotice {};

/// The data tables. A table that has loaded stays as it is; one that fails leaves nothing behind.
class TableService : public PackagedDataService {
 public:
  /// `nameInType` tells tables of one row class apart, and is usually empty.
  void Load(RowType rowType, const std::string& nameInType, const LoadRequest& request);
  /// The same from data at hand, with no event. Throws when it is malformed or loaded already.
  void Add(RowType rowType, const std::string& nameInType, PackagedData data);

  /// False while the table is not loaded.
  template <class Row>
  DataTable<Row> Table(const std::string& nameInType = "") const {
    return DataTable<Row>(Find(typeid(Row), nameInType));
  }

 private:
  const RowStore* Find(std::type_index rowType, const std::string& nameInType) const;

  std::map<std::pair<std::type_index, std::string>, RowStore> tables;
};

}  // namespace modara
