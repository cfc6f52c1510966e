#pragma once

#include <string>
#include <string_view>

namespace modara {

/// Whether the text is an http or https address with no blank or control character in it.
bool IsWebAddress(std::string_view text);

/// The text with every byte but letters, digits and `-._~` written as %XX.
std::string PercentEncode(std::string_view text);

}  // namespace modara
