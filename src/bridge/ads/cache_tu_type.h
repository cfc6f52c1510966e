#pragma once

#include <string_view>

#include "engine/base/enum_names.h"

namespace modara {

/// What the ad layer's log lines start with.
inline constexpr std::string_view kAdLogTag = "KovraTuCache";

/// The kind of an ad unit (a TU), which decides how it is loaded.
enum class CacheTuType { reward, fullscreen, interstitial, native_short, native_tall, banner };

constexpr auto NamesOf(CacheTuType) {
  using enum CacheTuType;
  return std::to_array<EnumName<CacheTuType>>({{reward, "reward"},
                                               {fullscreen, "fullscreen"},
                                               {interstitial, "interstitial"},
                                               {native_short, "native_short"},
                                               {native_tall, "native_tall"},
                                               {banner, "banner"}});
}

}  // namespace modara
