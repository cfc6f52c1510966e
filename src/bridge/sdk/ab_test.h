#pragma once

#include <string>
#include <string_view>

#include "engine/java/java_object.h"

namespace modara {

/// The SDK's remote parameters and A/B diversions. Calls run at once on the caller's thread.
class ABTest {
 public:
  ABTest();

  std::string GetParamStringValue(std::string_view paramName, std::string_view defaultValue) const;

  /// Enrols this device in the test, which puts it into one of its groups.
  void triggerDiversion(std::string_view diversion) const;

 private:
  JavaObject mABTestManager;
};

}  // namespace modara
