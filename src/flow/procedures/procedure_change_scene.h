#pragma once

#include <string>
#include <vector>

#include "flow/procedures/procedure_base.h"

namespace modara {

/// Loads the play scene "NextSceneId", then unloads the old ones and enters the new scene's
/// procedure.
class ProcedureChangeScene : public ProcedureBase {
 public:
  /// Whether that scene has both a row and a procedure.
  static bool Knows(int sceneId);

 protected:
  void OnEnter(ProcedureService& machine) override;
  void OnUpdate(float seconds, float realSeconds) override;
  void OnLeave(bool isShutdown) override;

 private:
  int NextSceneId() const;
  void OnSceneLoaded();

  bool m_IsChangeSceneComplete = false;
  int m_BackgroundMusicId = 0;
  std::vector<std::string> loadedSceneAssetNames;
};

}  // namespace modara
