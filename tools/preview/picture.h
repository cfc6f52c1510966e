#pragma once

#include <vector>

#include "engine/base/json.h"
#include "engine/render/image.h"

// Pictures drawn by the engine from a description; docs/formats/pictures.md has the format.

namespace modara::preview {

/// The yaw of a camera that sees the front of something that faces forward.
inline constexpr float kFrontYaw = 180;

/// The description of each shot of a picture file, with the file's own keys filled in.
std::vector<JsonView> ShotsOf(const JsonView& file);

/// Draws one shot in the running engine, and leaves its world as it was. `background` shows unless
/// the shot names its own.
Image DrawShot(const JsonView& shot, Color background);

/// The pictures in rows of `columns`, each in a cell of the largest one's size.
Image ContactSheet(const std::vector<Image>& pictures, int columns);

}  // namespace modara::preview
