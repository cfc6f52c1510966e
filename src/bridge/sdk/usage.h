#pragma once

#include <string>
#include <string_view>

#include "bridge/sdk/utility.h"

namespace modara {

/// The SDK's analytics service and the user token. Calls run at once on the caller's thread.
class Usage {
 public:
  Usage();

  void record(std::string_view path, const SdkDictionary& value) const;

  /// Asks the SDK to send what has been recorded.
  void send() const;

  std::string getToken() const;

 private:
  JavaObject mUsageManager;
  // Held so that the Java side keeps them alive.
  JavaObject mMorvaneManager;
  JavaObject mTokenManager;
};

}  // namespace modara
