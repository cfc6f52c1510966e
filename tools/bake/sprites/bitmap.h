#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace modara::bake {

/// RGBA pixels with straight alpha, top row first.
struct Bitmap {
  static constexpr int kChannels = 4;

  Bitmap() = default;
  /// A transparent bitmap.
  Bitmap(int width, int height)
      : width(width), height(height), pixels(static_cast<size_t>(width) * height * kChannels) {}

  uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * kChannels]; }
  const uint8_t* At(int x, int y) const {
    return &pixels[(static_cast<size_t>(y) * width + x) * kChannels];
  }

  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

/// Gives transparent pixels the colour of their neighbours, so that filtering leaves no dark rim.
void BleedColours(Bitmap& bitmap);

std::string EncodePng(const Bitmap& bitmap);

/// Throws when `bytes` is no PNG file.
Bitmap DecodePng(std::string_view bytes);

}  // namespace modara::bake
