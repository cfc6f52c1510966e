/*
 * Prepares RGBA bitmaps and converts them to and from PNG in memory with libpng's simplified API,
 * turning its failures into content errors.
 */
#include "bake/sprites/bitmap.h"

#include <png.h>

#include <algorithm>

#include "engine/base/error.h"

namespace modara::bake {
namespace {

// Both the index of the alpha byte and the number of colour bytes before it.
constexpr int kAlpha = 3;

png_image NewPngImage() {
  png_image image = {};
  image.version = PNG_IMAGE_VERSION;
  return image;
}

}  // namespace

// Gives each fully transparent pixel the colour of its most opaque neighbour, so that smooth
// scaling doesn't mix a stray colour into the edges. Alpha stays 0, so a filled pixel is never a
// source itself: the colour spreads by one pixel, and working in place is fine.
void BleedColours(Bitmap& bitmap) {
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      uint8_t* pixel = bitmap.At(x, y);
      if (pixel[kAlpha] != 0) continue;
      const uint8_t* strongest = pixel;
      for (int v = std::max(y - 1, 0); v <= std::min(y + 1, bitmap.height - 1); ++v) {
        for (int u = std::max(x - 1, 0); u <= std::min(x + 1, bitmap.width - 1); ++u) {
          if (bitmap.At(u, v)[kAlpha] > strongest[kAlpha]) strongest = bitmap.At(u, v);
        }
      }
      if (strongest != pixel) std::copy_n(strongest, kAlpha, pixel);
    }
  }
}

std::string EncodePng(const Bitmap& bitmap) {
  png_image image = NewPngImage();
  image.width = bitmap.width;
  image.height = bitmap.height;
  image.format = PNG_FORMAT_RGBA;
  // Unfiltered rows are larger on the disk, but the game decodes them much sooner.
  image.flags = PNG_IMAGE_FLAG_FAST;
  // An upper bound at first; the write replaces it with the real size, to which the buffer is then
  // cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), 0,
                                 nullptr)) {
    throw ContentError("cannot encode a PNG: {}", +image.message);
  }
  bytes.resize(size);
  return bytes;
}

Bitmap DecodePng(std::string_view bytes) {
  png_image image = NewPngImage();
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    throw ContentError("not a PNG: {}", +image.message);
  }
  // Set between the two reads, this has libpng convert whatever the file holds to four 8-bit
  // channels, which is what the bitmap has space for.
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
    throw ContentError("damaged PNG: {}", +image.message);
  }
  return bitmap;
}

}  // namespace modara::bake
