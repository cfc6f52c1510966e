#pragma once

namespace modara {

/// Shown as a colour picture unless a text style selector follows it: most pictographs, flags'
/// letters, and a few older symbols such as the sparkles.
bool IsEmojiPresentation(char32_t character);

/// Continues the emoji before it into one picture: a joiner, a skin tone, a style selector, a
/// keycap or a tag of a subdivision's flag.
bool ExtendsEmoji(char32_t character);

inline constexpr char32_t kZeroWidthJoiner = U'\u200D';
inline constexpr char32_t kTextStyle = U'\uFE0E';
inline constexpr char32_t kEmojiStyle = U'\uFE0F';
inline constexpr char32_t kKeycap = U'\u20E3';

}  // namespace modara
