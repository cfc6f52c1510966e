/*
 * Reads insets from JSON, where a pair such as [10, 4] gives 10 left and right, and 4 top and
 * bottom.
 */
#include "engine/ui/insets.h"

#include "engine/base/json.h"

namespace modara {

Insets Insets::FromJson(const JsonView& json) {
  if (json.IsArray() && json.Size() == 2) {
    const Vec2 pair = json.As<Vec2>();
    return {pair.x, pair.y, pair.x, pair.y};
  }
  const Vec4 edges = json.As<Vec4>();
  return {edges.x, edges.y, edges.z, edges.w};
}

}  // namespace modara
