#pragma once

#include <string>

#include "foundation/util/mono_singleton.h"

namespace modara {

/// Configuration values with fixed defaults; it fetches nothing.
class RemoteConfigManager : public MonoSingleton<RemoteConfigManager> {
 public:
  int DefaultPower() const { return 30; }
  int InterstitialAdsInterval() const { return 20; }

  // Both are empty until the component has started, after its first use.
  std::string feedbackMail;
  /// The rate-us switch, as JSON.
  std::string evaluationShouldShow;

 protected:
  void OnStart() override;
};

}  // namespace modara
