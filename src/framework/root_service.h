#pragma once

#include "framework/localization/language.h"
#include "framework/service.h"

namespace modara {

class ResourceLoader;

/// The framework's base component: the pace of the game, and the choices made in the scene.
class RootService : public Service {
 public:
  /// The mode in which every asset ships with the app; the only one that is built.
  static constexpr int kBuiltInResources = 0;

  void Describe(Fields& fields) override;

  int FrameRate() const;
  void SetFrameRate(int framesPerSecond);
  float GameSpeed() const;
  void SetGameSpeed(float speed);
  void ResetGameSpeed() { SetGameSpeed(1); }

  /// The language that overrides the device's and the player's; usually `Unspecified`.
  Language FixedLanguage() const { return fixedLanguage; }

  /// The same whatever the scene stores.
  int ResourceMode() const { return kBuiltInResources; }
  /// The loader that the stored mode chooses; none for any mode but the built-in one.
  Ref<ResourceLoader> UsedResourceHelper() const;

  /// The loader of built-in assets puts itself here when it comes to life.
  Ref<ResourceLoader> VantisResourceHelper;

 private:
  Language fixedLanguage = Language::Unspecified;
  int resourceMode = kBuiltInResources;
};

}  // namespace modara
