#include "engine/ui/text/font_face.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <optional>

#include "engine/ui/text/font_handles.h"

namespace modara {
namespace {

/// Growth in ems for every 100 of missing weight, and the most that dense characters can take
/// before their strokes run together.
constexpr float kEmboldeningPerStep = 0.008f;
constexpr float kMostEmboldening = 0.022f;

/// FreeType's sizes of strikes are in 64ths of a pixel.
constexpr float kSubpixels = 64;

struct FontFile {
  std::string path;
  int index = 0;
  int cssWeight = 0;
};

/// What fontconfig knows of the installed fonts, read once, maybe on a thread of its own. Only the
/// main thread asks for it.
class InstalledFonts {
 public:
  static InstalledFonts& Get() {
    static InstalledFonts fonts;
    return fonts;
  }

  ~InstalledFonts() { Config(); }
  InstalledFonts(const InstalledFonts&) = delete;
  InstalledFonts& operator=(const InstalledFonts&) = delete;

  FcConfig* Config() {
    if (reading.valid()) config.reset(reading.get());
    return config.get();
  }

 private:
  InstalledFonts() : reading(std::async(std::launch::async, FcInitLoadConfigAndFonts)) {}

  std::future<FcConfig*> reading;
  Handle<FcConfig, FcConfigDestroy> config;
};

/// Lists the family's files rather than asking for a match, which would answer a missing family
/// with some other one.
std::optional<FontFile> FindFile(const std::string& family, int cssWeight) {
  FcConfig* const config = InstalledFonts::Get().Config();
  const Handle<FcPattern, FcPatternDestroy> pattern(
      FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_SLANT, FcTypeInteger,
                     FC_SLANT_ROMAN, FC_WIDTH, FcTypeInteger, FC_WIDTH_NORMAL, nullptr));
  const Handle<FcObjectSet, FcObjectSetDestroy> wanted(
      FcObjectSetBuild(FC_FILE, FC_INDEX, FC_WEIGHT, nullptr));
  const Handle<FcFontSet, FcFontSetDestroy> members(
      FcFontList(config, pattern.get(), wanted.get()));
  std::optional<FontFile> best;
  for (int i = 0; members && i < members->nfont; ++i) {
    FcChar8* path = nullptr;
    int index = 0;
    int weight = 0;
    if (FcPatternGetString(members->fonts[i], FC_FILE, 0, &path) != FcResultMatch ||
        FcPatternGetInteger(members->fonts[i], FC_INDEX, 0, &index) != FcResultMatch ||
        FcPatternGetInteger(members->fonts[i], FC_WEIGHT, 0, &weight) != FcResultMatch) {
      continue;
    }
    const FontFile file{reinterpret_cast<const char*>(path), index, FcWeightToOpenType(weight)};
    if (!best || std::abs(file.cssWeight - cssWeight) < std::abs(best->cssWeight - cssWeight)) {
      best = file;
    }
  }
  return best;
}

}  // namespace

FontFace::FontFace(std::unique_ptr<Handles> handles, float emboldening)
    : handles(std::move(handles)), emboldening(emboldening) {}

FontFace::~FontFace() = default;

void FontFace::ListFontsAhead() { InstalledFonts::Get(); }

std::unique_ptr<FontFace> FontFace::Open(const std::string& family, int cssWeight) {
  const std::optional<FontFile> file = FindFile(family, cssWeight);
  FT_Library library = nullptr;
  if (!file || FT_Init_FreeType(&library) != 0) return nullptr;
  auto handles = std::make_unique<Handles>();
  handles->library.reset(library);
  if (FT_New_Face(library, file->path.c_str(), file->index, &handles->face) != 0) return nullptr;

  const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file->path.c_str()));
  const Handle<hb_face_t, hb_face_destroy> face(
      hb_face_create(blob.get(), static_cast<unsigned>(file->index)));
  handles->shaper.reset(hb_font_create(face.get()));
  // FreeType knows no units of a font of pictures alone; HarfBuzz reads them from its header.
  handles->emsPerUnit = 1.f / static_cast<float>(hb_face_get_upem(face.get()));

  FT_Face ftFace = handles->face;
  if (FT_HAS_COLOR(ftFace) && !FT_IS_SCALABLE(ftFace) && ftFace->num_fixed_sizes > 0) {
    // Pictures are scaled down far better than up, so the largest strike serves every size.
    const auto sizes = std::span(ftFace->available_sizes, ftFace->num_fixed_sizes);
    const auto largest = std::ranges::max_element(sizes, {}, &FT_Bitmap_Size::y_ppem);
    if (FT_Select_Size(ftFace, static_cast<int>(largest - sizes.begin())) != 0) return nullptr;
    handles->pixelsPerEm = static_cast<float>(largest->y_ppem) / kSubpixels;
    auto face = std::unique_ptr<FontFace>(new FontFace(std::move(handles), 0));
    face->isColor = true;
    return face;
  }
  const float missingSteps = static_cast<float>(cssWeight - file->cssWeight) / 100;
  const float emboldening = std::clamp(missingSteps * kEmboldeningPerStep, 0.f, kMostEmboldening);
  return std::unique_ptr<FontFace>(new FontFace(std::move(handles), emboldening));
}

bool FontFace::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(handles->shaper.get(), character, &glyph) != 0;
}

std::vector<ShapedGlyph> FontFace::Shape(std::span<const char32_t> text, int begin, int end) const {
  // A ligature could not be half revealed, half coloured or tracked out.
  static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u};
  const std::vector<hb_codepoint_t> codepoints(text.begin(), text.end());
  const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  hb_buffer_add_codepoints(buffer.get(), codepoints.data(), static_cast<int>(codepoints.size()),
                           static_cast<unsigned>(begin), end - begin);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  // Left unset, the language would come from the process's locale.
  hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(handles->shaper.get(), buffer.get(), &kNoLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster),
                      static_cast<float>(places[i].x_advance) * handles->emsPerUnit,
                      Vec2(places[i].x_offset, places[i].y_offset) * handles->emsPerUnit});
  }
  return glyphs;
}

}  // namespace modara
