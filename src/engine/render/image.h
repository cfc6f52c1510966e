#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color32.h"

namespace modara {

/// A rectangle of whole pixels. Its user says which corner (x, y) is.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// Pixels in memory, top row first, with straight alpha.
class Image {
 public:
  Image() = default;
  Image(int width, int height, Color32 fill = {0, 0, 0, 0});

  /// Reads the bytes of a PNG or JPEG file; throws when they are neither.
  static Image Decode(std::string_view bytes);
  /// Throws an error that names the file.
  static Image Load(const std::string& file);

  std::string EncodePng() const;
  void SavePng(const std::string& file) const;

  int Width() const { return width; }
  int Height() const { return height; }
  Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Color32& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  const std::vector<Color32>& Pixels() const { return pixels; }

  /// Copies `source` to (left, top), leaving out what falls outside.
  void Paste(const Image& source, int left, int top);

 private:
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
};

}  // namespace modara
