/*
 * Makes the data modules listed in `dataItems`, hands them to the `DataManager` and initializes
 * all that it holds.
 */
#include "foundation/data/modules/data_component.h"

#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "framework/class_registry.h"

namespace modara {

void DataComponent::Describe(Fields& fields) { fields.Optional("dataItems", dataItems); }

void DataComponent::OnCreate() {
  Service::OnCreate();
  m_DataManager = Systems::Get<DataManager>();
}

void DataComponent::OnStart() {
  // Modules wait here until every name is resolved. An unknown name returns early, and those made
  // so far are destroyed with this vector.
  std::vector<std::unique_ptr<Data>> modules;
  for (const std::string& name : dataItems) {
    modules.push_back(ClassRegistry<Data>::Make(name));
    if (!modules.back()) return Log::Error("There is no data module class '{}'.", name);
  }
  for (auto& module : modules) AddData(std::move(module));
  InitAllData();
}

}  // namespace modara
