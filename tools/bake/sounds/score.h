#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"

namespace modara::bake {

/// Stereo samples from -1 to 1.
using Recording = std::vector<Vec2>;

/// Plays a score (docs/formats/sounds.md) on the named instruments. The loudest sample is the
/// score's `peak`. What rings on past the end of a loop sounds at its beginning, so it has no seam.
Recording Perform(const JsonView& score, const JsonView& instruments);

/// A 16-bit WAV file.
std::string EncodeWav(const Recording& recording);

}  // namespace modara::bake
