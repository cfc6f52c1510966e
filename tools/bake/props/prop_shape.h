#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace modara::bake {

/// What the "$names" of a prop stand for.
using PropValues = std::map<std::string, JsonView, std::less<>>;

/// One entry of a prop's list of shapes, read with its "$names" filled in.
class PropShape {
 public:
  PropShape(JsonView source, PropValues values);

  /// The member, which may be absent. Fails on a "$name" that has no value.
  JsonView operator[](std::string_view key) const;
  /// The entry as it was written: for errors, and for lists of further shapes.
  const JsonView& Source() const { return source; }

  /// A member that counts something: `fallback` when absent, and never below `least`.
  int Count(std::string_view key, int fallback, int least = 1) const;

 private:
  JsonView source;
  PropValues values;
};

}  // namespace modara::bake
