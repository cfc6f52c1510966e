#include "engine/ui/text/breaks.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/ubrk.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "engine/base/log.h"

namespace modara {
namespace {

std::mutex languageLock;
std::string language = "en";  // guarded by languageLock
std::atomic<int> languageChanges = 0;

/// Making an iterator reads its rules, and one may not be shared between threads, so each thread
/// keeps a pair for the language on screen. Either is null if ICU could not make it.
struct Iterators {
  int made = -1;  // the value of languageChanges that they were made for
  std::unique_ptr<icu::BreakIterator> lines;
  std::unique_ptr<icu::BreakIterator> characters;
};

icu::Locale LocaleOf(const std::string& tag) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
  if (U_FAILURE(status) || locale.isBogus()) locale = icu::Locale::getRoot();
  // ICU's Japanese rules let a line start with a small kana or "ー" unless asked to be strict.
  status = U_ZERO_ERROR;
  locale.setKeywordValue("lb", "strict", status);
  return locale;
}

template <class Make>
std::unique_ptr<icu::BreakIterator> Made(const icu::Locale& locale, std::string_view kind,
                                         Make make) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> iterator(make(locale, status));
  if (U_SUCCESS(status) && iterator) return iterator;
  Log::Error("ICU has no {} breaks for \"{}\": {}", kind, locale.getName(), u_errorName(status));
  return nullptr;
}

Iterators& Current() {
  thread_local Iterators iterators;
  const int changes = languageChanges.load();
  if (iterators.made == changes) return iterators;
  std::string tag;
  {
    const std::lock_guard lock(languageLock);
    tag = language;
  }
  const icu::Locale locale = LocaleOf(tag);
  iterators.lines = Made(locale, "line", icu::BreakIterator::createLineInstance);
  iterators.characters = Made(locale, "character", icu::BreakIterator::createCharacterInstance);
  iterators.made = changes;
  return iterators;
}

/// ICU reads UTF-16. Each value becomes exactly one code point there, whatever is none reading as
/// U+FFFD, so that two halves of a pair never join and every boundary maps back.
struct Utf16 {
  explicit Utf16(std::u32string_view text) : characterAt(2 * text.size() + 1, -1) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char32_t c = text[i];
      const bool valid = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
      characterAt[units.length()] = static_cast<int>(i);
      units.append(static_cast<UChar32>(valid ? c : U'\uFFFD'));
    }
    characterAt[units.length()] = static_cast<int>(text.size());
  }

  icu::UnicodeString units;
  std::vector<int> characterAt;  // for the first unit of each character
};

bool IsHangul(char32_t c) {
  UErrorCode status = U_ZERO_ERROR;
  return uscript_getScript(static_cast<UChar32>(c), &status) == USCRIPT_HANGUL;
}

}  // namespace

void SetBreakLanguage(std::string_view tag) {
  const std::lock_guard lock(languageLock);
  if (language == tag) return;
  language = tag;
  ++languageChanges;
}

std::vector<LineBreak> FindLineBreaks(std::u32string_view text) {
  std::vector<LineBreak> breaks(text.size(), LineBreak::Never);
  if (text.empty()) return breaks;
  icu::BreakIterator* iterator = Current().lines.get();
  if (!iterator) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
      if (text[i] == U'\n') breaks[i] = LineBreak::Forced;
      if (text[i] == U' ') breaks[i] = LineBreak::Allowed;
    }
    return breaks;
  }
  const Utf16 utf16(text);
  iterator->setText(utf16.units);
  for (int32_t at = iterator->next(); at != icu::BreakIterator::DONE && at < utf16.units.length();
       at = iterator->next()) {
    const int next = utf16.characterAt[at];
    const int status = iterator->getRuleStatus();
    if (status >= UBRK_LINE_HARD && status < UBRK_LINE_HARD_LIMIT) {
      breaks[next - 1] = LineBreak::Forced;
    } else if (!IsHangul(text[next - 1]) || !IsHangul(text[next])) {
      // The rules allow a break between any two Korean syllables, but words read better whole.
      breaks[next - 1] = LineBreak::Allowed;
    }
  }
  return breaks;
}

std::vector<std::size_t> ClusterBoundaries(std::u32string_view text) {
  std::vector<std::size_t> boundaries{0};
  if (text.empty()) return boundaries;
  icu::BreakIterator* iterator = Current().characters.get();
  if (!iterator) {
    for (std::size_t i = 1; i <= text.size(); ++i) boundaries.push_back(i);
    return boundaries;
  }
  const Utf16 utf16(text);
  iterator->setText(utf16.units);
  for (int32_t at = iterator->next(); at != icu::BreakIterator::DONE; at = iterator->next()) {
    boundaries.push_back(utf16.characterAt[at]);
  }
  return boundaries;
}

}  // namespace modara
