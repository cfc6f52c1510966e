#pragma once

#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace modara {

/// Parses JSON that comes from outside the game: a message, a remote parameter, a stored record or
/// a server's reply. Copying or writing out a value recurses once for each level, so a text nested
/// deeper than this is refused rather than left to use up the stack.
inline constexpr int kMaxJsonDepth = 64;

/// Throws a `ContentError` that names `file` for a text that is not plain JSON (comments are not
/// allowed) or is nested too deeply.
JsonView ParseShallowJson(std::string_view text, std::string file);

}  // namespace modara
