#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace modara {

/// Sets whose rules break lines and characters from now on, as a language tag such as "en", "ja"
/// or "zh-Hans". Every thread picks the change up at its next call.
void SetBreakLanguage(std::string_view tag);

/// Whether a line may end after a character.
enum class LineBreak : char { Never, Allowed, Forced };

/// One answer for each character of `text`, by the rules of the language set: Thai breaks between
/// the words of its dictionary, and no line starts with a Japanese small kana or length mark.
/// Korean words stay whole. Any sequence of values is safe, code points or not.
std::vector<LineBreak> FindLineBreaks(std::u32string_view text);

/// Where each character that a reader sees as one begins (a flag, an emoji joined from several,
/// a letter with its marks), then `text.size()`. An empty text gives {0}.
std::vector<std::size_t> ClusterBoundaries(std::u32string_view text);

}  // namespace modara
