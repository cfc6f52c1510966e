#pragma once

#include <optional>
#include <string>

#include "engine/core/assets.h"
#include "framework/service.h"

namespace modara {

struct TextAsset;

/// What the build says about itself.
struct BuildInfo {
  std::string GameVersion;
  int InternalGameVersion = 0;
  std::string CheckVersionUrl;
  std::string StandaloneAppUrl;
  std::string IosAppUrl;
  std::string AndroidAppUrl;
};

/// The game's own service: data that is there before anything has been loaded.
class BuiltinDataComponent : public Service {
 public:
  void Describe(Fields& fields) override;

  void InitBuildInfo();
  /// Unset until `InitBuildInfo`, and after it when the asset is missing or empty.
  const std::optional<modara::BuildInfo>& BuildInfo() const { return m_BuildInfo; }

 private:
  Asset<TextAsset> m_BuildInfoTextAsset;
  std::optional<modara::BuildInfo> m_BuildInfo;
};

}  // namespace modara
