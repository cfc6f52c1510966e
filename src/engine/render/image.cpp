/*
 * Turns encoded pictures into RGBA pixels and back through SDL_image, and copies one picture into
 * another. `Load` and `SavePng` only add file access to `Decode` and `EncodePng`. The pixels here
 * are packed without gaps between rows, while a surface from SDL may pad its rows, so decoding
 * copies row by row.
 */
#include "engine/render/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/base/error.h"
#include "engine/base/files.h"

namespace modara {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Wrap the SDL call directly in this, so that no other SDL call can replace the error text first.
Surface Own(SDL_Surface* surface) {
  if (surface == nullptr) throw Error("not a readable picture: {}", SDL_GetError());
  return {surface, SDL_FreeSurface};
}

// The codecs start on first use, which is not safe from several threads at once.
void StartCodecs() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG); }

// SDL's write callback returns the number of objects written, not bytes.
size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  return count;
}

}  // namespace

Image::Image(int width, int height, Color32 fill) : width(width), height(height) {
  // Checked before the cast below, which would turn a negative size into a huge one.
  if (width < 0 || height < 0) throw Error("a picture cannot be {} x {} pixels", width, height);
  pixels.assign(static_cast<size_t>(width) * height, fill);
}

Image Image::Decode(std::string_view bytes) {
  StartCodecs();
  // `SDL_TRUE` has SDL_image close the stream, even when decoding fails.
  Surface surface = Own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), bytes.size()), SDL_TRUE));
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  Image image(surface->w, surface->h);
  const auto* row = static_cast<const char*>(surface->pixels);
  for (int y = 0; y < image.height; ++y, row += surface->pitch) {
    std::memcpy(&image.At(0, y).r, row, image.width * sizeof(Color32));
  }
  return image;
}

Image Image::Load(const std::string& file) {
  const std::string bytes = ReadFile(file);
  try {
    return Decode(bytes);
  } catch (const Error& error) {
    throw Error("{}: {}", file, error.what());
  }
}

std::string Image::EncodePng() const {
  StartCodecs();
  // The surface borrows the pixels instead of copying them, hence the cast and the explicit row
  // size.
  const Surface surface =
      Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), width, height, 32,
                                             width * sizeof(Color32), SDL_PIXELFORMAT_RGBA32));
  std::string bytes;
  SDL_RWops stream{};
  stream.write = AppendToString;
  stream.hidden.unknown.data1 = &bytes;
  // `SDL_FALSE` leaves the stream open: it lives on the stack and has no close callback.
  if (IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE) != 0) {
    throw Error("cannot encode a picture of {} x {} pixels: {}", width, height, SDL_GetError());
  }
  return bytes;
}

void Image::SavePng(const std::string& file) const { WriteFile(file, EncodePng()); }

void Image::Paste(const Image& source, int left, int top) {
  // Clipping first keeps both `At` calls in range. With `left` = -2 and a source 5 wide, x runs
  // from 0 to 2 and reads source columns 2 to 4.
  for (int y = std::max(top, 0); y < std::min(top + source.height, height); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + source.width, width); ++x) {
      At(x, y) = source.At(x - left, y - top);
    }
  }
}

}  // namespace modara
