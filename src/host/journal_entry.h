#pragma once

#include <string>

#include "engine/base/json.h"

namespace modara {

/// One thing that the game asked of the phone.
struct JournalEntry {
  /// Seconds since the start.
  double time = 0;
  /// "main", "executor" or "ui".
  std::string thread;
  /// The Java method's name; "openUrl" for an opened link.
  std::string method;
  /// An array. A map is an object in the order it was filled, a list an array, a box its value, and
  /// any other object the name of its class.
  JsonView args;
};

}  // namespace modara
