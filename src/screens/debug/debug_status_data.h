#pragma once

#include <string>

namespace modara {

/// A stored developer flag and the labels of its two states.
struct DebugStatusData {
  /// The settings key of a bool.
  std::string Flag;
  std::string OnStatusDescription;
  std::string OffStatusDescription;

  static DebugStatusData Create(std::string flag, std::string on, std::string off) {
    return {std::move(flag), std::move(on), std::move(off)};
  }
};

}  // namespace modara
