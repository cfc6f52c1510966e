#pragma once

#include "flow/procedures/procedure_base.h"

namespace modara {

/// The first procedure: applies the stored language, quality and sound, then goes on to the
/// preload inside the same call.
class ProcedureLaunch : public ProcedureBase {
 public:
  bool UseNativeDialog() const override { return true; }

 protected:
  void OnEnter(ProcedureService& machine) override;

 private:
  static void InitLanguageSettings();
  static void InitQualitySettings();
  static void InitSoundSettings();
};

}  // namespace modara
