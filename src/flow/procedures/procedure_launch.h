#pragma once

#include "flow/procedures/procedure_base.h"

namespace modara {

/// The first procedure: applies the stored language, quality and sound, then goes on to the
/// preload.
class ProcedureLaunch : public ProcedureBase {
 public:
  bool UseNativeDialog() const override { return true; }

 protected:
  void OnEnter(ProcedureService& machine) override;
  void OnUpdate(float seconds, float realSeconds) override;

 private:
  static void InitLanguageSettings();
  static void InitQualitySettings();
  static void InitSoundSettings();

  bool m_InitResourcesComplete = false;
};

}  // namespace modara
