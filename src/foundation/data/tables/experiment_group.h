#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/error.h"

namespace modara {

/// The variants of one value that a row carries for A/B tests, each under the number that its
/// column's name ends in.
template <class T>
struct ExperimentGroup {
  std::string_view name;
  std::vector<std::pair<int, T>> variants;

  int Count() const { return static_cast<int>(variants.size()); }

  const T& ByKey(int id) const {
    for (const auto& [key, value] : variants) {
      if (key == id) return value;
    }
    throw Error("Get{} with invalid id '{}'.", name, id);
  }

  const T& At(int index) const {
    if (index < 0 || index >= Count()) throw Error("Get{}At with invalid index '{}'.", name, index);
    return variants[index].second;
  }
};

}  // namespace modara
