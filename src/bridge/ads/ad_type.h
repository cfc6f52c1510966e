#pragma once

#include "engine/base/enum_names.h"

namespace modara {

enum class AdType { Banner, Interstitial, FullScreen, RewardedVideo, NativeAd };

/// The style of a native ad. It picks the set of units and the layout.
enum class InfoFlowType { Type300x125, Type300x266, TypeBigImage, TypeRightImage };

constexpr auto NamesOf(InfoFlowType) {
  using enum InfoFlowType;
  return std::to_array<EnumName<InfoFlowType>>({{Type300x125, "Type300x125"},
                                                {Type300x266, "Type300x266"},
                                                {TypeBigImage, "TypeBigImage"},
                                                {TypeRightImage, "TypeRightImage"}});
}

/// The place of a native ad, in screen pixels from the top left.
struct AdRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

}  // namespace modara
