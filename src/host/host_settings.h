#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace modara {

/// How the phone behaves; docs/formats/host.md describes each key.
struct HostSettings {
  enum class Ads { Fill, None, FailShow };

  /// Reads a JSON object of settings. Throws a `ContentError` that names the file and the key.
  static HostSettings Load(const std::string& file);

  /// Changes one setting; null takes it back to its default. Throws a `ContentError` for an unknown
  /// key or a value that doesn't fit, and then changes nothing.
  void Set(std::string_view key, const JsonView& value);

  bool network = true;
  bool login = true;
  Ads ads = Ads::Fill;
  std::map<std::string, std::string> params;
  /// When unset, the host makes one up for the run.
  std::optional<std::string> token;
  /// When empty, the locale decides.
  std::string language;
  /// The build's named settings, such as "gameServer".
  std::map<std::string, std::string, std::less<>> named;
};

constexpr auto NamesOf(HostSettings::Ads) {
  using enum HostSettings::Ads;
  return std::to_array<EnumName<HostSettings::Ads>>(
      {{Fill, "fill"}, {None, "none"}, {FailShow, "fail-show"}});
}

}  // namespace modara
