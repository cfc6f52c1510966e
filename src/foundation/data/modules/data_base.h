#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundation/data/modules/data.h"
#include "foundation/util/event_subscriber.h"

namespace modara {

/// A data module that tracks the assets it expects. Between `Preload` and `Load` it hears of the
/// loads whose user data is `Ref<DataBase>` to itself.
class DataBase : public Data {
 public:
  void Init() final { OnInit(); }
  void Preload() final;
  void Load() final;
  void Unload() final;
  void Shutdown() final { OnShutdown(); }

  bool IsPreloadReady() const;

 protected:
  virtual void OnInit() {}
  virtual void OnPreload() {}
  virtual void OnLoad() {}
  virtual void OnUnload() {}
  virtual void OnShutdown() {}

  /// Subscriptions to the framework's events, which end at `Unload`.
  void Subscribe(int id, const NoticeHandler& handler);
  void UnSubscribe(int id, const NoticeHandler& handler);

  /// These expect an asset but start no load. They throw for one that is expected already.
  void LoadConfig(const std::string& configName);
  void LoadDataTable(const std::string& dataTableName);
  void LoadDictionary(const std::string& dictionaryName);

 private:
  void Expect(const std::string& assetName);
  void OnAssetLoaded(const Notice& event);

  std::map<std::string, bool> loadedFlag;
  std::shared_ptr<EventSubscriber> eventSubscriber;
};

}  // namespace modara
