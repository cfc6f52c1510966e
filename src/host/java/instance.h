#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/java/java_runtime.h"

namespace modara::host {

/// An object or a class of the desktop's Java side.
struct Instance : JavaPeer {
  /// The handle stands for the class itself.
  struct ClassOnly {};
  /// A map, or the fields of a plain object, in the order they were filled.
  using Entries = std::vector<std::pair<std::string, JavaValue>>;
  using Elements = std::vector<JavaValue>;
  /// A `JavaValue` is the content of a box such as `java.lang.Integer`.
  using State = std::variant<std::monostate, ClassOnly, JavaValue, Entries, Elements, JavaHandler>;

  Instance(std::string_view className, State state)
      : className(className), state(std::move(state)) {}

  static JavaObject Make(std::string_view className, State state = {});

  /// Throws `JavaError` for a null handle.
  static Instance& Of(const JavaObject& object);

  /// Sets one of the entries; a key that is already there keeps its place.
  void Put(std::string_view key, JavaValue value);

  const std::string className;
  State state;
};

/// Calls a method of an interface that the game implements. Null is not called.
JavaValue CallProxy(const JavaObject& proxy, std::string_view method,
                    const std::vector<JavaValue>& arguments = {});

}  // namespace modara::host
