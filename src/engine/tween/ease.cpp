#include "engine/tween/ease.h"

#include <cmath>

#include "engine/base/math.h"

namespace modara {
namespace {

constexpr float kHalfBackPull = 1.525f;

float Square(float x) { return x * x; }
float Cube(float x) { return x * x * x; }

/// A fall and three hops, each half as long as the one before and so a quarter as high.
float Bounce(float t) {
  float sinceTop = t * 2.75f;
  float halfWidth = 1;
  while (sinceTop > halfWidth && halfWidth > 0.125f) {
    sinceTop -= halfWidth * 1.5f;
    halfWidth /= 2;
  }
  return 1 - Square(halfWidth) + Square(sinceTop);
}

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InQuad: return Square(t);
    case Ease::OutQuad: return 1 - Square(left);
    case Ease::InOutQuad: return t < 0.5f ? 2 * Square(t) : 1 - 2 * Square(left);
    case Ease::InCubic: return Cube(t);
    case Ease::OutCubic: return 1 - Cube(left);
    case Ease::InOutCubic: return t < 0.5f ? 4 * Cube(t) : 1 - 4 * Cube(left);
    case Ease::OutCirc: return std::sqrt(1 - Square(left));
    case Ease::OutBack: return 1 - (overshoot + 1) * Cube(left) + overshoot * Square(left);
    case Ease::InOutBack: {
      // Each half is a back ease of half the time, and so needs more pull for the same overshoot.
      const float pull = overshoot * kHalfBackPull;
      const float u = 2 * t - (t < 0.5f ? 0 : 2);
      const float half = Square(u) * ((pull + 1) * u + (t < 0.5f ? -pull : pull));
      return t < 0.5f ? half / 2 : (half + 2) / 2;
    }
    case Ease::OutBounce: return Bounce(t);
  }
  return t;
}

}  // namespace modara
