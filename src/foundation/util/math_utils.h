/*
 * Builds the easing equations by combining a few base curves with three templates, `In`, `Out` and
 * `InOut`. The curve is a template argument, so each combination is a plain function whose address
 * fits an `Equation`, and callers can choose one at run time. `AngleSigned` stands apart from
 * them.
 */
#pragma once

#include <cmath>

#include "engine/base/math.h"

namespace modara {

/// Easing equations, and a signed angle.
class MathUtils {
  // Each curve rises from 0 to 1, slowly at first.
  static float Linear(float x) { return x; }
  static float Quad(float x) { return x * x; }
  static float Cubic(float x) { return x * Quad(x); }
  static float Quart(float x) { return x * Cubic(x); }
  static float Quint(float x) { return x * Quart(x); }
  static float Sine(float x) { return 1 - std::cos(x * kPi / 2); }
  // Starts at 2^-10, about 0.001, and reaches exactly 1.
  static float Expo(float x) { return std::exp2(10 * (x - 1)); }
  // Needs `x` no greater than 1; beyond that the root is of a negative number and gives NaN.
  static float Circ(float x) { return 1 - std::sqrt(1 - x * x); }

  template <float (*curve)(float)>
  static float In(float t, float b, float c, float d) {
    // `d` must not be 0, and `t` is not clamped. From 10 by 20, `Quad` at half time gives 10 + 20
    // * 0.25 = 15.
    return b + c * curve(t / d);
  }

  template <float (*curve)(float)>
  static float Out(float t, float b, float c, float d) {
    // The same curve run backwards and upside down, so it starts fast: at half time the move above
    // gives 10 + 20 * 0.75 = 25.
    return b + c * (1 - curve(1 - t / d));
  }

  template <float (*curve)(float)>
  static float InOut(float t, float b, float c, float d) {
    // Each half covers half the change in half the time, and they meet at `b + c / 2`. For `Quad`
    // from 0 by 1, a quarter of the time gives 0.125 and three quarters give 0.875.
    return t < d / 2 ? In<curve>(t, b, c / 2, d / 2)
                     : Out<curve>(t - d / 2, b + c / 2, c / 2, d / 2);
  }

 public:
  /// The value at time `t` of a move from `b` by `c` that lasts `d`.
  using Equation = float (*)(float t, float b, float c, float d);

  // `Out` would give the same straight line.
  static constexpr Equation linearTween = In<Linear>;
  static constexpr Equation easeInQuad = In<Quad>;
  static constexpr Equation easeOutQuad = Out<Quad>;
  static constexpr Equation easeInOutQuad = InOut<Quad>;
  static constexpr Equation easeInCubic = In<Cubic>;
  static constexpr Equation easeOutCubic = Out<Cubic>;
  static constexpr Equation easeInOutCubic = InOut<Cubic>;
  static constexpr Equation easeInQuart = In<Quart>;
  static constexpr Equation easeOutQuart = Out<Quart>;
  static constexpr Equation easeInOutQuart = InOut<Quart>;
  static constexpr Equation easeInQuint = In<Quint>;
  static constexpr Equation easeOutQuint = Out<Quint>;
  static constexpr Equation easeInOutQuint = InOut<Quint>;
  static constexpr Equation easeInSine = In<Sine>;
  static constexpr Equation easeOutSine = Out<Sine>;
  static constexpr Equation easeInOutSine = InOut<Sine>;
  static constexpr Equation easeInExpo = In<Expo>;
  static constexpr Equation easeOutExpo = Out<Expo>;
  static constexpr Equation easeInOutExpo = InOut<Expo>;
  static constexpr Equation easeInCirc = In<Circ>;
  static constexpr Equation easeOutCirc = Out<Circ>;
  static constexpr Equation easeInOutCirc = InOut<Circ>;

  /// The angle from `v1` to `v2`, signed by the side of the normal `n`.
  static float AngleSigned(Vec3 v1, Vec3 v2, Vec3 n) {
    // Sine and cosine both carry the lengths of `v1` and `v2`, so those needn't be normalized, but
    // `n` must have length 1 and stand perpendicular to both. From x to y about z gives 90
    // degrees, from y to x -90.
    return Degrees(std::atan2(glm::dot(n, glm::cross(v1, v2)), glm::dot(v1, v2)));
  }
};

}  // namespace modara
