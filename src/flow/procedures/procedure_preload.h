#pragma once

#include <map>
#include <string>

#include "flow/procedures/procedure_base.h"

namespace modara {

class UGuiForm;

/// Loads the packaged data behind the launch page, and leaves for the first level once every load
/// has succeeded and the page's bar is full. After a failed load it waits for ever.
class ProcedurePreload : public ProcedureBase {
 public:
  bool UseNativeDialog() const override { return true; }

  /// The launch page's bar is full.
  void LoadingFinish();

 protected:
  void OnEnter(ProcedureService& machine) override;
  void OnUpdate(float seconds, float realSeconds) override;
  void OnLeave(bool isShutdown) override;

 private:
  void LoadDictionary();
  void OpenLaunchPage();
  void PreloadResources();
  void LoadAssetTable(const std::string& tableName);
  void ListenToLoads();
  void AddProgress(float share);
  void InitProxys();

  bool m_IsInitProxy = false;
  bool m_Agree = false;
  Ref<UGuiForm> m_loadingForm;
  float m_process = 0;
  /// For each load that was started, whether it has succeeded.
  std::map<std::string, bool> m_LoadedFlag;
};

}  // namespace modara
