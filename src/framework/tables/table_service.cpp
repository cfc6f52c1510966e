#include "framework/tables/table_service.h"

namespace modara {

void TableService::Load(RowType rowType, const std::string& nameInType,
                        const LoadRequest& request) {
  Fetch<TableLoaded, TableFailed>(
      request, [this, rowType, nameInType](PackagedData data) { Add(rowType, nameInType, data); });
}

void TableService::Add(RowType rowType, const std::string& nameInType, PackagedData data) {
  if (!tables.try_emplace({*rowType.type, nameInType}, rowType, data).second) {
    throw Error("the table is already loaded");
  }
}

const RowStore* TableService::Find(std::type_index rowType, const std::string& nameInType) const {
  const auto found = tables.find({rowType, nameInType});
  return found == tables.end() ? nullptr : &found->second;
}

}  // namespace modara
