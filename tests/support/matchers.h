#pragma once

#include <gmock/gmock.h>

#include <exception>
#include <ostream>
#include <string>

#include "engine/base/math.h"

namespace glm {

template <length_t N, class T>
void PrintTo(const vec<N, T>& vector, std::ostream* out) {
  for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
  *out << ")";
}

}  // namespace glm

namespace modara {

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

template <class Vector>
auto IsNear(Vector expected) {
  return IsNear(expected, 1e-4f);
}

/// The message of what `function` throws; empty when it throws nothing.
template <class Function>
std::string ErrorOf(Function&& function) {
  try {
    function();
  } catch (const std::exception& error) {
    return error.what();
  }
  return {};
}

}  // namespace modara
