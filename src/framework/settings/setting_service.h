#pragma once

#include "engine/storage/data_folder.h"
#include "engine/storage/key_value_store.h"
#include "framework/service.h"

namespace modara {

/// The settings store: settings.json in the data folder.
class SettingService : public Service, public KeyValueStore {
 protected:
  void OnCreate() override {
    Service::OnCreate();
    Open(DataFolder::PathOf("settings.json"));
  }
};

}  // namespace modara
