/*
 * Parses hexadecimal colours one channel at a time, with one or two digits each depending on the
 * length; alpha stays 1 when it isn't given.
 */
#include "engine/base/color.h"

#include <charconv>

namespace modara {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  const size_t width = text.size() > 4 ? 2 : 1;
  // Five digits, for example, count as width 2 and match neither 6 nor 8.
  if (text.size() != 3 * width && text.size() != 4 * width) return std::nullopt;

  Vec4 channels(1);
  for (int channel = 0; !text.empty(); ++channel, text.remove_prefix(width)) {
    unsigned value = 0;
    const char* end = text.data() + width;
    if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
    // Both widths reach exactly 1, and "8" equals "88": 8/15 = 136/255.
    channels[channel] = static_cast<float>(value) / (width == 2 ? 255.f : 15.f);
  }
  return FromVec4(channels);
}

}  // namespace modara
