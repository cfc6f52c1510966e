#pragma once

#include <string>
#include <string_view>

namespace modara {

/// Malformed bytes become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// Line breaks, tabs, zero-width spaces and the like, which have no shape.
bool IsControl(char32_t character);
/// A mark that sits on the character before it.
bool IsCombining(char32_t character);
/// White space that may hang over the end of a line.
bool IsSpace(char32_t character);
bool IsHan(char32_t character);
bool IsWidePunctuation(char32_t character);

/// Whether a player may type the character into a field of one line. Control characters, line
/// and paragraph separators and the marks that turn the text's direction go; the joiners,
/// variation selectors and tags that emoji and some scripts are made of stay.
bool IsTypeable(char32_t character);

}  // namespace modara
