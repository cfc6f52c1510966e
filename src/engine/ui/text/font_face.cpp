#include "engine/ui/text/font_face.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <optional>

namespace modara {
namespace {

/// Growth in ems for every 100 of missing weight, and the most that dense characters can take
/// before their strokes run together.
constexpr float kEmboldeningPerStep = 0.008f;
constexpr float kMostEmboldening = 0.022f;

/// How far a flattened curve may stray from the true one, in ems.
constexpr float kFlatness = 0.0008f;

template <auto Destroy>
struct Deleter {
  void operator()(auto* handle) const { Destroy(handle); }
};
template <class T, auto Destroy>
using Handle = std::unique_ptr<T, Deleter<Destroy>>;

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

/// Receives an outline from FreeType and turns its curves into short lines.
struct Flattener {
  GlyphOutline loops;
  float emsPerUnit = 0;

  Vec2 Point(const FT_Vector* point) const { return Vec2(point->x, point->y) * emsPerUnit; }

  void Cubic(Vec2 b, Vec2 c, Vec2 d) {
    const Vec2 a = loops.back().back();
    const float bend = std::max(glm::length(a - 2.f * b + c), glm::length(b - 2.f * c + d));
    const int steps = 1 + static_cast<int>(std::sqrt(0.75f * bend / kFlatness));
    for (int step = 1; step <= steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      const float s = 1 - t;
      loops.back().push_back(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
    }
  }

  static int MoveTo(const FT_Vector* to, void* user) {
    auto& self = *static_cast<Flattener*>(user);
    self.loops.push_back({self.Point(to)});
    return 0;
  }

  static int LineTo(const FT_Vector* to, void* user) {
    auto& self = *static_cast<Flattener*>(user);
    self.loops.back().push_back(self.Point(to));
    return 0;
  }

  static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    auto& self = *static_cast<Flattener*>(user);
    const Vec2 pull = 2.f * self.Point(control);
    self.Cubic((self.loops.back().back() + pull) / 3.f, (self.Point(to) + pull) / 3.f,
               self.Point(to));
    return 0;
  }

  static int CubicTo(const FT_Vector* b, const FT_Vector* c, const FT_Vector* to, void* user) {
    auto& self = *static_cast<Flattener*>(user);
    self.Cubic(self.Point(b), self.Point(c), self.Point(to));
    return 0;
  }
};

}  // namespace

struct FontFace::Handles {
  Handle<FT_LibraryRec_, FT_Done_FreeType> library;  // owns `face`
  FT_Face face = nullptr;
  Handle<hb_font_t, hb_font_destroy> shaper;
  float emsPerUnit = 0;
};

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
  handles->emsPerUnit = 1.f / static_cast<float>(handles->face->units_per_EM);

  const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file->path.c_str()));
  const Handle<hb_face_t, hb_face_destroy> face(
      hb_face_create(blob.get(), static_cast<unsigned>(file->index)));
  handles->shaper.reset(hb_font_create(face.get()));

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

GlyphOutline FontFace::Outline(std::uint32_t glyph) const {
  static constexpr FT_Outline_Funcs kSteps{
      Flattener::MoveTo, Flattener::LineTo, Flattener::ConicTo, Flattener::CubicTo, 0, 0};
  if (FT_Load_Glyph(handles->face, glyph, FT_LOAD_NO_SCALE) != 0) return {};
  Flattener flattener{{}, handles->emsPerUnit};
  FT_Outline_Decompose(&handles->face->glyph->outline, &kSteps, &flattener);
  return std::move(flattener.loops);
}

}  // namespace modara
