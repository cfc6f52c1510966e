#include "engine/ui/text/unicode.h"

#include <hb.h>
#include <linebreak.h>
#include <utf8cpp/utf8.h>

#include <iterator>

namespace modara {
namespace {

hb_unicode_general_category_t Category(char32_t character) {
  return hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
}

hb_script_t Script(char32_t character) {
  return hb_unicode_script(hb_unicode_funcs_get_default(), character);
}

/// Thai puts no spaces between words, and finding them takes a dictionary. These are the places
/// where the spelling alone shows that a syllable ends.
bool IsThaiSyllableEnd(char32_t before, char32_t after) {
  constexpr std::u32string_view kLeadingVowels = U"เแโใไ";
  constexpr std::u32string_view kClosers = U"ะำๆ์";
  const auto in = [](std::u32string_view set, char32_t c) { return set.find(c) != set.npos; };
  if (Script(before) != HB_SCRIPT_THAI || Script(after) != HB_SCRIPT_THAI) return false;
  if (in(kLeadingVowels, before) || in(kClosers, after) || IsCombining(after)) return false;
  return in(kLeadingVowels, after) || in(kClosers, before);
}

/// Japanese small kana and the prolonged sound mark. Set strictly, a line never starts with one,
/// although the general rules would allow it.
bool IsSmallKanaOrLengthMark(char32_t character) {
  constexpr std::u32string_view kSmall =
      U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u3095\u3096"
      U"\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6\u30FC";
  return kSmall.find(character) != std::u32string_view::npos ||
         (character >= 0x31F0 && character <= 0x31FF) ||
         (character >= 0xFF67 && character <= 0xFF70);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (auto next = text.begin(); next != text.end();) {
    const auto invalid = utf8::find_invalid(next, text.end());
    utf8::unchecked::utf8to32(next, invalid, std::back_inserter(decoded));
    if (invalid == text.end()) break;
    decoded += U'\uFFFD';
    next = invalid + 1;
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  utf8::unchecked::utf32to8(text.begin(), text.end(), std::back_inserter(encoded));
  return encoded;
}

bool IsControl(char32_t character) {
  const auto category = Category(character);
  return category == HB_UNICODE_GENERAL_CATEGORY_CONTROL ||
         category == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

bool IsCombining(char32_t character) {
  const auto category = Category(character);
  return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
         category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
         category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

bool IsSpace(char32_t character) {
  return character == U' ' || character == U'\u3000' || IsControl(character);
}

bool IsHan(char32_t character) { return Script(character) == HB_SCRIPT_HAN; }

bool IsWidePunctuation(char32_t character) {
  return (character >= 0x3000 && character <= 0x303F) ||
         (character >= 0xFF00 && character <= 0xFF60);
}

std::vector<LineBreak> FindLineBreaks(std::u32string_view text) {
  [[maybe_unused]] static const bool ready = (init_linebreak(), true);
  std::vector<LineBreak> breaks(text.size(), LineBreak::Never);
  if (text.empty()) return breaks;
  const std::vector<utf32_t> codepoints(text.begin(), text.end());
  std::string found(text.size(), 0);
  set_linebreaks_utf32(codepoints.data(), codepoints.size(), nullptr, found.data());
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    // The rules allow a break between any two Korean syllables, but words read better whole.
    const bool inKoreanWord =
        Script(text[i]) == HB_SCRIPT_HANGUL && Script(text[i + 1]) == HB_SCRIPT_HANGUL;
    if (found[i] == LINEBREAK_MUSTBREAK) {
      breaks[i] = LineBreak::Forced;
    } else if ((found[i] == LINEBREAK_ALLOWBREAK && !inKoreanWord &&
                !IsSmallKanaOrLengthMark(text[i + 1])) ||
               IsThaiSyllableEnd(text[i], text[i + 1])) {
      breaks[i] = LineBreak::Allowed;
    }
  }
  return breaks;
}

}  // namespace modara
