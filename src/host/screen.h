#pragma once

#include <optional>
#include <string>

namespace modara::host {

/// The views that the phone shows above the game's picture.
struct Screen {
  /// In pixels from the top left. A width or height below 0 leaves that size to the view.
  struct NativeAd {
    std::string viewId;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
  };
  enum class Banner { None, Top, Bottom };

  bool fullScreenAd = false;
  std::optional<NativeAd> nativeAd;
  Banner banner = Banner::None;
};

}  // namespace modara::host
