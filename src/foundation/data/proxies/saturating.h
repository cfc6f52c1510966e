#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace modara {

/// The sum, held at the ends of what an int can be.
constexpr int SaturatingSum(int value, int64_t change) {
  return static_cast<int>(std::clamp<int64_t>(value + change, INT_MIN, INT_MAX));
}

}  // namespace modara
