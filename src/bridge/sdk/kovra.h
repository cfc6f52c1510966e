#pragma once

#include <string_view>

#include "bridge/sdk/ab_test.h"
#include "bridge/sdk/ads.h"
#include "bridge/sdk/usage.h"

namespace modara {

/// The root of the bridge to the maker's SDK. Its first use, which must be on the main loop, opens
/// the SDK and makes the main-thread dispatcher; it then lives for the rest of the process.
class Kovra {
 public:
  static const Kovra& Instance();

  /// The SDK's core class.
  static const JavaObject& getNativeCore();

  /// One of the SDK's modules: "usage" or "morvane".
  static JavaObject OpenModule(std::string_view name);

  const modara::Usage& Usage() const { return usage; }
  const modara::Ads& Ads() const { return ads; }
  const modara::ABTest& ABTest() const { return abtest; }

 private:
  Kovra() = default;

  modara::Usage usage;
  modara::Ads ads;
  modara::ABTest abtest;
};

}  // namespace modara
