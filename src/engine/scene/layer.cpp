/*
 * Gives each layer name an index in the order of first use, starting with "Default" at 0, and
 * builds masks from those names. The list of names is shared by the whole program and only grows.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <deque>
#include <string>

#include "engine/base/error.h"
#include "engine/base/json.h"

namespace modara {
namespace {

constexpr size_t kMostLayers = 32;

// A deque leaves its strings in place when one is added at the end, so the views that
// `Layer::Name` returned stay valid.
std::deque<std::string>& Names() {
  static std::deque<std::string> names{"Default"};
  return names;
}

}  // namespace

Layer Layer::Named(std::string_view name) {
  auto& names = Names();
  const size_t index = std::ranges::find(names, name) - names.begin();
  // A known name has an index of at most 31, so only a new name can fail, once all 32 are taken.
  if (index == kMostLayers) throw Error("There is no room for a layer named '{}'.", name);
  if (index == names.size()) names.emplace_back(name);
  Layer layer;
  layer.index = static_cast<uint8_t>(index);
  return layer;
}

Layer Layer::FromJson(const JsonView& name) { return Named(name.As<std::string>()); }

std::string_view Layer::Name() const { return Names()[index]; }

LayerMask LayerMask::FromJson(const JsonView& value) {
  if (value.IsString() && value.As<std::string>() == "all") return All();
  if (value.IsObject()) {
    value.AllowOnly({"except"});
    // If "UI" has index 1, {"except": ["UI"]} clears bit 1 and sets all others, so layers that are
    // named later are included.
    return {~FromJson(value["except"]).bits};
  }
  LayerMask mask;
  for (const JsonView& name : value.Elements()) mask = mask.With(Layer::FromJson(name));
  return mask;
}

}  // namespace modara
