#include "engine/ui/text/emoji.h"

#include <unicode/uchar.h>

namespace modara {

bool IsEmojiPresentation(char32_t character) {
  return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_EMOJI_PRESENTATION) != 0;
}

bool ExtendsEmoji(char32_t character) {
  // The tags that spell a subdivision's flag, from the tag space to the cancel tag.
  constexpr char32_t kFirstTag = 0xE0020, kCancelTag = 0xE007F;
  return character == kZeroWidthJoiner || character == kEmojiStyle || character == kKeycap ||
         u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_EMOJI_MODIFIER) != 0 ||
         (character >= kFirstTag && character <= kCancelTag);
}

}  // namespace modara
