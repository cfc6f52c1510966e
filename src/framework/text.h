#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The grammar that all packaged texts share. The views that are returned point into the argument.

namespace modara {

inline constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

/// Whether a byte of UTF-8 belongs to the character before it.
constexpr bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

std::string_view Trimmed(std::string_view text, std::string_view characters = kWhiteSpace);
/// Trimmed of every character of Unicode's White_Space at both ends, such as U+00A0 and U+3000,
/// which the dictionaries' translators type.
std::string_view TrimmedUnicode(std::string_view text);

/// The pieces between any of the separators, empty ones too; never fewer than one.
std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separators);

/// The lines of a text, each ended by CR, LF or CR LF. A byte order mark is dropped.
std::vector<std::string_view> Lines(std::string_view text);

std::string Replaced(std::string_view text, std::string_view what, std::string_view with);
/// The text with its ASCII letters in lower case.
std::string LowerCased(std::string_view text);

/// Decimal numbers, with an optional sign and white space around them; nothing for anything else,
/// or for a number that the type can't hold.
std::optional<uint8_t> ToByte(std::string_view text);
std::optional<int> ToInt(std::string_view text);
std::optional<int64_t> ToInt64(std::string_view text);
std::optional<float> ToFloat(std::string_view text);
/// "True" or "False" in any letter case.
std::optional<bool> ToBool(std::string_view text);

/// Puts the arguments in place of "{0}", "{1}" and so on; "{{" and "}}" stand for braces. Throws an
/// `Error` for any other brace, and for a number with no argument.
std::string FillIn(std::string_view format, std::span<const std::string> arguments);

}  // namespace modara
