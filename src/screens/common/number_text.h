#pragma once

#include <string>

namespace modara {

/// A number with at most two decimals and no trailing zeros: 425, 452.1, 0.5.
std::string NumberText(float value);

}  // namespace modara
