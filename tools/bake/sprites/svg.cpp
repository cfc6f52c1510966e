#include "bake/sprites/svg.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <set>

#include "bake/sprites/markup.h"
#include "bake/sprites/palette.h"
#include "engine/base/error.h"

namespace modara::bake {
namespace {

constexpr std::string_view kIncludeStart = "<?include ";
constexpr std::string_view kIncludeEnd = "?>";

[[noreturn]] void FailWith(GError* error) {
  std::string message = error->message;
  g_error_free(error);
  while (message.ends_with('\n')) message.pop_back();
  throw ContentError("{}", message);
}

/// Cairo keeps each pixel as one premultiplied ARGB word.
void Unpremultiply(Bitmap& bitmap) {
  for (size_t i = 0; i < bitmap.pixels.size(); i += Bitmap::kChannels) {
    uint8_t* pixel = &bitmap.pixels[i];
    uint32_t word = 0;
    std::memcpy(&word, pixel, sizeof word);
    const uint32_t alpha = word >> 24;
    if (alpha == 0) continue;
    for (int channel = 0; channel < 3; ++channel) {
      const uint32_t value = (word >> (16 - 8 * channel)) & 0xff;
      pixel[channel] = static_cast<uint8_t>((value * 255 + alpha / 2) / alpha);
    }
    pixel[3] = static_cast<uint8_t>(alpha);
  }
}

/// Moves what the includes of `svg` name into `definitions`, each file once.
std::string TakeIncludes(Job& job, std::string svg, std::set<std::string>& included,
                         std::string& definitions) {
  for (size_t at = 0; (at = svg.find(kIncludeStart, at)) != std::string::npos;) {
    const size_t nameAt = at + kIncludeStart.size();
    const size_t end = svg.find(kIncludeEnd, nameAt);
    if (end == std::string::npos) throw ContentError("an include is never closed");
    const std::string name = svg.substr(nameAt, end - nameAt);
    svg.erase(at, end + kIncludeEnd.size() - at);

    const std::string file = name + (job.Exists(name + ".svg") ? ".svg" : ".defs.svg");
    if (!included.insert(file).second) continue;
    const std::string text =
        TakeIncludes(job, WithoutComments(job.ReadText(file)), included, definitions);
    definitions += text.find("<svg") == std::string::npos ? text : Element::Root(text).Contents();
  }
  return svg;
}

}  // namespace

Bitmap RenderSvg(std::string_view svg, float scale) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  if (!handle) FailWith(error);

  RsvgRectangle viewport = {};
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &viewport.width, &viewport.height) ||
      viewport.width <= 0 || viewport.height <= 0) {
    throw ContentError("the svg element needs a width and a height");
  }
  Bitmap bitmap(static_cast<int>(std::ceil(viewport.width * scale)),
                static_cast<int>(std::ceil(viewport.height * scale)));

  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, bitmap.width,
                                          bitmap.height, bitmap.width * Bitmap::kChannels);
  cairo_t* cairo = cairo_create(surface);
  cairo_scale(cairo, bitmap.width / viewport.width, bitmap.height / viewport.height);
  const bool drawn = rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  if (!drawn) FailWith(error);

  Unpremultiply(bitmap);
  BleedColours(bitmap);
  return bitmap;
}

std::string SvgSource::Document() const {
  return std::string(own).insert(Element::Root(own).ContentsStart(),
                                 "<defs>" + definitions + "</defs>");
}

SvgSource ReadSvgSource(Job& job, const std::string& path) {
  SvgSource source;
  std::set<std::string> included = {path};
  source.own = TakeIncludes(job, WithoutComments(job.ReadText(path)), included, source.definitions);
  if ((source.own + source.definitions).find('$') != std::string::npos) {
    const Palette palette(job);
    source.own = palette.Apply(source.own);
    source.definitions = palette.Gradients() + palette.Apply(source.definitions);
  }
  return source;
}

std::string ReadSvg(Job& job, const std::string& path) {
  return ReadSvgSource(job, path).Document();
}

}  // namespace modara::bake
