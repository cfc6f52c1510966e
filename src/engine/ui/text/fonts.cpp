#include "engine/ui/text/fonts.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/base/error.h"
#include "engine/ui/text/emoji.h"
#include "engine/ui/text/font_fallback.h"
#include "engine/ui/text/unicode.h"

namespace modara {
namespace {

/// In order of preference.
constexpr std::array kFamilies{"M PLUS 2", "Noto Sans", "Noto Sans Thai", "WenQuanYi Micro Hei",
                               "Noto Color Emoji"};
constexpr std::size_t kMainFamily = 0;
constexpr std::size_t kChineseFamily = 3;
/// Of one weight, which serves them all.
constexpr std::size_t kEmojiFamily = 4;

/// By `FontWeight`.
constexpr std::array kCssWeights{500, 700, 800, 900};

bool languageIsChinese = false;

/// Null when the family is not installed.
const FontFace* Face(std::size_t family, FontWeight weight) {
  using Slot = std::optional<std::unique_ptr<FontFace>>;
  static std::array<std::array<Slot, kCssWeights.size()>, kFamilies.size()> faces;
  const auto weightIndex = family == kEmojiFamily ? 0 : static_cast<std::size_t>(weight);
  Slot& slot = faces[family][weightIndex];
  if (!slot) slot = FontFace::Open(kFamilies[family], kCssWeights[weightIndex]);
  return slot->get();
}

const FontFace& MainFace(FontWeight weight) {
  const FontFace* face = Face(kMainFamily, weight);
  if (!face) throw Error("The font \"{}\" is not installed", kFamilies[kMainFamily]);
  return *face;
}

const FontFace* FaceIfItHas(std::size_t family, FontWeight weight, char32_t character) {
  const FontFace* face = Face(family, weight);
  return face && face->Has(character) ? face : nullptr;
}

const FontFace* FirstFaceWith(char32_t character, FontWeight weight) {
  for (std::size_t family = 0; family < kFamilies.size(); ++family) {
    if (const FontFace* face = FaceIfItHas(family, weight, character)) return face;
  }
  return nullptr;
}

/// The emoji face for the character at `i` when it begins or continues an emoji: null when it is
/// better drawn from the others, or the emoji font lacks it. A whole sequence must be on the one
/// face to be shaped into one picture.
const FontFace* EmojiFaceAt(std::u32string_view text, std::size_t i, const FontFace* previous) {
  const char32_t character = text[i];
  const char32_t next = i + 1 < text.size() ? text[i + 1] : 0;
  const bool continues = previous && previous->IsColor() &&
                         (ExtendsEmoji(character) || text[i - 1] == kZeroWidthJoiner);
  const bool begins = next != kTextStyle &&
                      (IsEmojiPresentation(character) || next == kEmojiStyle || next == kKeycap);
  if (!continues && !begins) return nullptr;
  const FontFace* emoji = Face(kEmojiFamily, FontWeight::Medium);
  // A joiner or selector that the font has no glyph for still belongs to its sequence.
  const bool takes = emoji && (emoji->Has(character) || (continues && ExtendsEmoji(character)));
  return takes ? emoji : nullptr;
}

}  // namespace

void SetTextLanguage(std::string_view tag) { languageIsChinese = tag.starts_with("zh"); }

std::string MissingGlyphs(std::string_view text, FontWeight weight) {
  std::u32string missing;
  for (const char32_t character : DecodeUtf8(text)) {
    if (!IsControl(character) && !FirstFaceWith(character, weight) &&
        missing.find(character) == std::u32string::npos) {
      missing += character;
    }
  }
  return EncodeUtf8(missing);
}

std::vector<const FontFace*> ChooseFaces(std::u32string_view text,
                                         std::span<const FontWeight> weights) {
  if (text.empty()) return {};
  // The main typeface is Japanese and has only some Chinese characters. Mixing two designs in one
  // sentence looks broken, so one missing character sends them all to the Chinese font.
  const FontFace& main = MainFace(weights.front());
  const bool chinese = languageIsChinese || std::any_of(text.begin(), text.end(), [&](char32_t c) {
                         return IsHan(c) && !main.Has(c);
                       });
  std::vector<const FontFace*> faces(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t character = text[i];
    const FontFace*& face = faces[i];
    if (i > 0 && IsCombining(character) && faces[i - 1]->Has(character)) face = faces[i - 1];
    if (!face) face = EmojiFaceAt(text, i, i > 0 ? faces[i - 1] : nullptr);
    if (!face && chinese && (IsHan(character) || IsWidePunctuation(character))) {
      face = FaceIfItHas(kChineseFamily, weights[i], character);
    }
    if (!face && !IsControl(character)) face = FirstFaceWith(character, weights[i]);
    if (!face) face = &MainFace(weights[i]);
  }
  return faces;
}

}  // namespace modara
