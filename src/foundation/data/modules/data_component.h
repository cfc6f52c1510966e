#pragma once

#include <string>
#include <vector>

#include "foundation/data/modules/data_manager.h"
#include "framework/service.h"

namespace modara {

/// Makes the data modules whose classes "dataItems" lists, all of them or none, and gives access to
/// the `DataManager` that holds them.
class DataComponent : public Service {
 public:
  void Describe(Fields& fields) override;

  int DataCount() const { return m_DataManager->DataCount(); }
  Ref<Data> GetData(std::string_view name) const { return m_DataManager->GetData(name); }
  bool HasData(std::string_view name) const { return m_DataManager->HasData(name); }
  std::vector<Ref<Data>> GetAllData() const { return m_DataManager->GetAllData(); }
  void AddData(std::unique_ptr<Data> data) { m_DataManager->AddData(std::move(data)); }
  void RemoveData(Data& data) { m_DataManager->RemoveData(data); }
  void InitAllData() { m_DataManager->InitAllData(); }
  void PreLoadAllData() { m_DataManager->PreLoadAllData(); }
  void LoadAllData() { m_DataManager->LoadAllData(); }
  void UnLoadAllData() { m_DataManager->UnLoadAllData(); }

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Ref<DataManager> m_DataManager;
  std::vector<std::string> dataItems;
};

}  // namespace modara
