#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/system.h"
#include "foundation/data/modules/data.h"

namespace modara {

enum class DataStatus { None, Inited, Preloaded, Loaded, Unloaded };

/// Owns one data module of each class, and runs their steps by falling priority; equal priorities
/// keep the order in which they came. Misuse throws and changes nothing.
class DataManager : public System {
 public:
  ~DataManager() override;

  int DataCount() const { return static_cast<int>(m_linkedListDataInfos.size()); }

  void AddData(std::unique_ptr<Data> data, int priority = 0);
  template <std::derived_from<Data> T>
  void AddData(int priority = 0) {
    AddData(std::make_unique<T>(), priority);
  }

  /// Unloads the module, shuts it down and destroys it.
  void RemoveData(Data& data);
  template <std::derived_from<Data> T>
  void RemoveData() {
    RemoveData(GetData<T>());
  }

  template <std::derived_from<Data> T>
  T& GetData() const {
    return static_cast<T&>(*Require(typeid(T)));
  }
  /// Null when no module has that name.
  Ref<Data> GetData(std::string_view name) const;

  template <std::derived_from<Data> T>
  bool HasData() const {
    return static_cast<bool>(Find(typeid(T)));
  }
  bool HasData(std::string_view name) const { return !name.empty() && GetData(name); }

  std::vector<Ref<Data>> GetAllData() const;

  void InitAllData() { RunOnAll(&Data::Init); }
  void PreLoadAllData() { RunOnAll(&Data::Preload); }
  void LoadAllData() { RunOnAll(&Data::Load); }
  void UnLoadAllData() { RunOnAll(&Data::Unload); }
  /// Shuts the modules down from the last to the first, and drops them.
  void Shutdown();

 private:
  struct DataInfo {
    std::unique_ptr<modara::Data> Data;
    int Priority = 0;
    DataStatus Status = DataStatus::None;
  };

  Ref<Data> Find(const std::type_info& type) const;
  Ref<Data> Require(const std::type_info& type) const;
  void RunOnAll(void (Data::*step)()) const;

  std::vector<DataInfo> m_linkedListDataInfos;
};

}  // namespace modara
