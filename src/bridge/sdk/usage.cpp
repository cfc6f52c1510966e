/*
 * Forwards analytics calls to a Java object resolved once in the constructor, and turns each
 * recorded dictionary into a Java map on the way.
 */
#include "bridge/sdk/usage.h"

#include "bridge/sdk/kovra.h"

namespace modara {

Usage::Usage()
    : mUsageManager(Kovra::OpenModule("usage")),
      mMorvaneManager(Kovra::OpenModule("morvane")),
      mTokenManager(JavaObject::New("com.veltra.business.func.teko.ulma.TokenProvider")) {}

void Usage::record(std::string_view path, const SdkDictionary& value) const {
  mUsageManager.Call("record", path, Utility::Dictionary2Map(value));
}

void Usage::send() const { mUsageManager.Call("send"); }

std::string Usage::getToken() const {
  // Asks the core class itself, so the held token object takes no part.
  return Kovra::getNativeCore().CallStatic<std::string>("getToken");
}

}  // namespace modara
