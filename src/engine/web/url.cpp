#include "engine/web/url.h"

#include <fmt/core.h>
#include <strings.h>

#include <algorithm>

namespace modara {
namespace {

bool HasScheme(std::string_view text, std::string_view scheme) {
  return text.size() > scheme.size() && strncasecmp(text.data(), scheme.data(), scheme.size()) == 0;
}

bool IsUnreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

bool IsWebAddress(std::string_view text) {
  return (HasScheme(text, "http://") || HasScheme(text, "https://")) &&
         std::none_of(text.begin(), text.end(),
                      [](unsigned char c) { return c <= ' ' || c == 127; });
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const unsigned char c : text) {
    if (IsUnreserved(c)) {
      encoded += static_cast<char>(c);
    } else {
      encoded += fmt::format("%{:02X}", c);
    }
  }
  return encoded;
}

}  // namespace modara
