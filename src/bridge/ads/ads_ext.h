#pragma once

#include <functional>
#include <vector>

#include "engine/java/java_object.h"
#include "foundation/util/singleton.h"

namespace modara {

/// The calls into the Java ad module that the SDK bridge doesn't offer. Main loop only.
class AdsExt : public Singleton<AdsExt> {
 public:
  AdsExt();

  /// Passes on the player's consent, then lets the SDK finish its start-up, whatever the answer.
  void SetPrivacyPolicyState(bool hasAccepted) const;

  // These register units with the SDK's mediation. A Java failure is logged, and leaves the units
  // after the failing one unregistered.

  void CreateIncentiveSource(const std::vector<int>& tuArray) const;
  void CreatePopupSource(const std::vector<int>& tuArray) const;
  void CreateStripSource(const std::vector<int>& tuArray) const;
  void CreateEmbeddedSource(const std::vector<int>& tuArray) const;
  void SetCacheTuList(const std::vector<int>& tuList) const;

 private:
  void WithMediation(const char* operation, const char* errorWord,
                     const std::function<void(const JavaObject& mediation)>& work) const;

  JavaObject mNativeAds;
};

}  // namespace modara
