/*
 * Prepares SVG sources and draws them with librsvg and Cairo. `ReadSvgSource` strips comments,
 * gathers included files into `definitions` and fills in palette names; `Document` joins the two
 * parts; `RenderSvg` turns the result into straight-alpha pixels. Comments must go before includes
 * are looked for, or an include that is commented out would still be followed.
 */
#include "bake/sprites/svg.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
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
  // The message is copied before the error that owns it is freed.
  std::string message = error->message;
  g_error_free(error);
  while (message.ends_with('\n')) message.pop_back();
  throw ContentError("{}", message);
}

/// Cairo keeps each pixel as one premultiplied ARGB word.
Color32 FromCairo(uint32_t word) {
  const uint32_t alpha = word >> 24;
  // A transparent pixel has no colour to recover, and the division below would be by zero.
  if (alpha == 0) return {0, 0, 0, 0};
  const auto channel = [&](int shift) {
    // Undoes the premultiplication, with half of alpha added to round to the nearest value. A
    // channel of 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
    return static_cast<uint8_t>((((word >> shift) & 0xff) * 255 + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

/// Gives transparent pixels the colour of their neighbours, so that filtering leaves no dark rim.
void BleedColours(Image& image) {
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (image.At(x, y).a != 0) continue;
      Color32 strongest = image.At(x, y);
      for (int v = std::max(y - 1, 0); v <= std::min(y + 1, image.Height() - 1); ++v) {
        for (int u = std::max(x - 1, 0); u <= std::min(x + 1, image.Width() - 1); ++u) {
          // Takes the most opaque of the surrounding pixels. Filled pixels keep alpha 0 and can't
          // win this comparison, so working in place is fine and the colour spreads by one pixel
          // only.
          if (image.At(u, v).a > strongest.a) strongest = image.At(u, v);
        }
      }
      image.At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
    }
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
    // The instruction is removed and `at` stays, so the next search starts with the text that
    // followed it.
    svg.erase(at, end + kIncludeEnd.size() - at);

    const std::string file = name + (job.Exists(name + ".svg") ? ".svg" : ".defs.svg");
    // The file is recorded before its own includes are read, so files that include each other
    // don't recurse for ever.
    if (!included.insert(file).second) continue;
    // The recursion appends nested files first, so a file's definitions come after those it
    // includes.
    const std::string text =
        TakeIncludes(job, WithoutComments(job.ReadText(file)), included, definitions);
    // A file without an svg element is taken whole, as a bare fragment.
    definitions += text.find("<svg") == std::string::npos ? text : Element::Root(text).Contents();
  }
  return svg;
}

}  // namespace

Image RenderSvg(std::string_view svg, float scale) {
  GError* error = nullptr;
  // The handle is released on each way out, including the exceptions below.
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  if (!handle) FailWith(error);

  RsvgRectangle viewport = {};
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &viewport.width, &viewport.height) ||
      viewport.width <= 0 || viewport.height <= 0) {
    throw ContentError("the svg element needs a width and a height");
  }
  // Sizes are rounded up to whole pixels: 10.5 units at scale 3 are 31.5 pixels, so the image is
  // 32 wide.
  const int width = static_cast<int>(std::ceil(viewport.width * scale));
  const int height = static_cast<int>(std::ceil(viewport.height * scale));

  // The words start at zero, which is transparent, and Cairo draws straight into them. They must
  // therefore outlive the surface.
  std::vector<uint32_t> words(static_cast<size_t>(width) * height);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(words.data()), CAIRO_FORMAT_ARGB32, width, height,
      width * static_cast<int>(sizeof(uint32_t)));
  cairo_t* cairo = cairo_create(surface);
  // Uses the rounded size instead of `scale`, so that the drawing fills the last pixel column and
  // row.
  cairo_scale(cairo, width / viewport.width, height / viewport.height);
  const bool drawn = rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
  cairo_destroy(cairo);
  // Both Cairo objects are released before the result is checked, so a failure leaks neither, and
  // drawing is complete before the words are read.
  cairo_surface_destroy(surface);
  if (!drawn) FailWith(error);

  Image image(width, height);
  // The stride is exactly `width` words, so rows follow each other without gaps and can be
  // converted in one run.
  std::transform(words.begin(), words.end(), &image.At(0, 0), FromCairo);
  BleedColours(image);
  return image;
}

std::string SvgSource::Document() const {
  // The definitions go directly behind the root's start tag, so the drawing's own offsets up to
  // there stay the same.
  return std::string(own).insert(Element::Root(own).ContentsStart(),
                                 "<defs>" + definitions + "</defs>");
}

SvgSource ReadSvgSource(Job& job, const std::string& path) {
  SvgSource source;
  // Starting with the source itself keeps an included file from pulling it in again.
  std::set<std::string> included = {path};
  source.own = TakeIncludes(job, WithoutComments(job.ReadText(path)), included, source.definitions);
  // The palette is read only when there is a `$` somewhere.
  if ((source.own + source.definitions).find('$') != std::string::npos) {
    const Palette palette(job);
    source.own = palette.Apply(source.own);
    // The gradients already hold final colours, so they are added after the names have been
    // replaced.
    source.definitions = palette.Gradients() + palette.Apply(source.definitions);
  }
  return source;
}

std::string ReadSvg(Job& job, const std::string& path) {
  return ReadSvgSource(job, path).Document();
}

}  // namespace modara::bake
