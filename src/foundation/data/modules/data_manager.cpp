/*
 * Keeps the data modules in a vector sorted by falling priority and runs their steps in that
 * order, or in reverse for `Shutdown`. The steps walk a snapshot from `GetAllData` and test each
 * reference before the call, so a step may add or remove modules without upsetting the loop. A
 * module added meanwhile is not visited in that pass.
 */
#include "foundation/data/modules/data_manager.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/guard.h"

namespace modara {

DataManager::~DataManager() {
  // An exception that left a destructor would end the program, and a module's `Shutdown` may
  // throw.
  Guarded([this] { Shutdown(); });
}

void DataManager::AddData(std::unique_ptr<Data> data, int priority) {
  if (!data) throw Error("Can not add null data");
  const Data& module = *data;
  if (Find(typeid(module))) {
    throw Error("Data Type '{}' is already exist.", TypeName(typeid(module)));
  }
  // The first lower priority marks the place: with 5, 3, 3 held, a new 4 goes after the 5 and a
  // new 3 goes last.
  const auto place = std::find_if(m_linkedListDataInfos.begin(), m_linkedListDataInfos.end(),
                                  [&](const DataInfo& info) { return info.Priority < priority; });
  m_linkedListDataInfos.insert(place, {std::move(data), priority});
}

void DataManager::RemoveData(Data& data) {
  // Both checks come before any step runs: `Require` throws for a class that is not held, and the
  // comparison refuses a second object of a held class.
  if (Require(typeid(data)).Get() != &data) {
    throw Error("Data '{}' is not the same instance.", TypeName(typeid(data)));
  }
  data.Unload();
  data.Shutdown();
  // The entry is searched for by address only now, as the two steps above may have changed the
  // list. `data` dangles afterwards.
  std::erase_if(m_linkedListDataInfos,
                [&](const DataInfo& info) { return info.Data.get() == &data; });
}

Ref<Data> DataManager::GetData(std::string_view name) const {
  if (name.empty()) throw Error("Param data name invaild.");
  for (const Ref<Data>& data : GetAllData()) {
    if (data->Name() == name) return data;
  }
  return nullptr;
}

std::vector<Ref<Data>> DataManager::GetAllData() const {
  std::vector<Ref<Data>> all;
  for (const DataInfo& info : m_linkedListDataInfos) all.emplace_back(*info.Data);
  return all;
}

void DataManager::Shutdown() {
  const std::vector<Ref<Data>> all = GetAllData();
  for (auto data = all.rbegin(); data != all.rend(); ++data) {
    if (*data) (*data)->Shutdown();
  }
  // Cleared only after the loop, so a module can still look up the others while it shuts down.
  // `Unload` is not run here, unlike in `RemoveData`.
  m_linkedListDataInfos.clear();
}

Ref<Data> DataManager::Find(const std::type_info& type) const {
  for (const DataInfo& info : m_linkedListDataInfos) {
    if (Data& data = *info.Data; typeid(data) == type) return data;
  }
  return nullptr;
}

Ref<Data> DataManager::Require(const std::type_info& type) const {
  const Ref<Data> data = Find(type);
  if (!data) throw Error("Data Type '{}' is not exist.", TypeName(type));
  return data;
}

void DataManager::RunOnAll(void (Data::*step)()) const {
  for (const Ref<Data>& data : GetAllData()) {
    if (data) (*data.*step)();
  }
}

}  // namespace modara
