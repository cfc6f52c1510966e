/*
 * Keeps one set of platform facts for the whole program and answers from it, checking a link's
 * scheme before handing it on.
 */
#include "engine/platform/device.h"

#include <strings.h>

#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/core/engine.h"

namespace modara {
namespace {

bool HasOpenableScheme(const std::string& url) {
  constexpr std::array<std::string_view, 3> kSchemes{"http://", "https://", "mailto:"};
  return std::ranges::any_of(kSchemes, [&](std::string_view scheme) {
    return strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
  });
}

}  // namespace

DeviceFacts& Device::Facts() {
  static DeviceFacts facts;
  return facts;
}

std::string Device::Setting(std::string_view name) {
  const auto found = Facts().settings.find(name);
  return found == Facts().settings.end() ? std::string() : found->second;
}

Rect Device::SafeArea() {
  const Vec2 screen(Engine::Current().ScreenSize());
  // Heights count from the bottom: a screen 1000 high with 80 unsafe above and 30 below leaves 30
  // to 920.
  return Rect::FromCorners({0, Facts().unsafeBottom}, {screen.x, screen.y - Facts().unsafeTop});
}

bool Device::OpenUrl(const std::string& url) {
  if (!HasOpenableScheme(url)) {
    Log::Warning("A link that is not http, https or mailto was not opened.");
    return false;
  }
  if (Facts().openUrl) Facts().openUrl(url);
  // True means that the scheme was accepted, even when no opener is set.
  return true;
}

}  // namespace modara
