/*
 * Converts between UTF-8 and code points and sorts characters into the classes that layout and
 * typing ask about, mostly by HarfBuzz's Unicode tables.
 */
#include "engine/ui/text/unicode.h"

#include <hb.h>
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

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (auto next = text.begin(); next != text.end();) {
    // Decodes up to the first bad byte, puts U+FFFD in its place and goes on one byte later. "a",
    // 0xFF, "b" gives three characters; a three-byte sequence cut to two bytes gives two
    // replacements.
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
  // Nothing is checked here, so `text` must hold valid code points, as `DecodeUtf8` returns them.
  utf8::unchecked::utf32to8(text.begin(), text.end(), std::back_inserter(encoded));
  return encoded;
}

// Covers line feeds and tabs, but also invisible format characters such as the joiner U+200D.
// `Paragraph` gives them no face and no advance.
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
  // The no-break space U+00A0 is not among them, so it counts towards a line's width like a
  // letter.
  return character == U' ' || character == U'\u3000' || IsControl(character);
}

bool IsHan(char32_t character) { return Script(character) == HB_SCRIPT_HAN; }

bool IsWidePunctuation(char32_t character) {
  // The second range also holds the fullwidth letters and digits, such as U+FF21.
  return (character >= 0x3000 && character <= 0x303F) ||
         (character >= 0xFF00 && character <= 0xFF60);
}

bool IsTypeable(char32_t character) {
  switch (Category(character)) {
    case HB_UNICODE_GENERAL_CATEGORY_CONTROL:
    case HB_UNICODE_GENERAL_CATEGORY_LINE_SEPARATOR:
    case HB_UNICODE_GENERAL_CATEGORY_PARAGRAPH_SEPARATOR:
    case HB_UNICODE_GENERAL_CATEGORY_SURROGATE: return false;
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT: {
      // The embeddings, overrides and isolates can show a name backwards.
      const bool turnsDirection = character == 0x200E || character == 0x200F ||
                                  (character >= 0x202A && character <= 0x202E) ||
                                  (character >= 0x2066 && character <= 0x2069);
      // Other format characters pass, among them U+200D, which joins emoji into one.
      return !turnsDirection;
    }
    default: return character <= 0x10FFFF;
  }
}

}  // namespace modara
