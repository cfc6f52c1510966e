#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/text/font_face.h"
#include "engine/ui/text/fonts.h"

namespace modara {

/// The face that draws each character of `text`, whose weights are given alongside. A fallback font
/// is opened only when a character needs it, and then lives as long as the process. Throws when the
/// main typeface is not installed.
std::vector<const FontFace*> ChooseFaces(std::u32string_view text,
                                         std::span<const FontWeight> weights);

}  // namespace modara
