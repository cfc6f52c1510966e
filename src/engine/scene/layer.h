#pragma once

#include <cstdint>
#include <string_view>

namespace modara {

class JsonView;

/// The group that an object belongs to, by which cameras and ray casts choose what they see.
/// Layers are known by name; up to 32 names may be used.
class Layer {
 public:
  /// The layer named "Default".
  constexpr Layer() = default;

  static Layer Named(std::string_view name);
  static Layer Ui() { return Named("UI"); }
  static Layer FromJson(const JsonView& name);

  constexpr int Index() const { return index; }
  std::string_view Name() const;

  friend constexpr bool operator==(Layer, Layer) = default;

 private:
  uint8_t index = 0;
};

/// A set of layers. In content it is "all", a list of names, or {"except": [names]}.
struct LayerMask {
  uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Of(Layer layer) { return {1u << layer.Index()}; }
  static LayerMask FromJson(const JsonView& value);

  constexpr bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
  constexpr LayerMask With(Layer layer) const { return {bits | Of(layer).bits}; }
  constexpr LayerMask Without(Layer layer) const { return {bits & ~Of(layer).bits}; }

  friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

}  // namespace modara
