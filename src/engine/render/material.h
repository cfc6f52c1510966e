#pragma once

#include <map>
#include <string>

#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "engine/core/assets.h"

namespace modara {

class JsonView;
class Texture;

enum class Shading { Toon, Unlit, Sky };
enum class TextureMode { Overlay, Multiply };
enum class Blend { Opaque, Alpha, Additive };

constexpr auto NamesOf(Shading) {
  return std::to_array<EnumName<Shading>>(
      {{Shading::Toon, "toon"}, {Shading::Unlit, "unlit"}, {Shading::Sky, "sky"}});
}

constexpr auto NamesOf(TextureMode) {
  return std::to_array<EnumName<TextureMode>>(
      {{TextureMode::Overlay, "overlay"}, {TextureMode::Multiply, "multiply"}});
}

constexpr auto NamesOf(Blend) {
  return std::to_array<EnumName<Blend>>(
      {{Blend::Opaque, "opaque"}, {Blend::Alpha, "alpha"}, {Blend::Additive, "additive"}});
}

/// How a surface looks; docs/formats/materials.md explains the members. A loaded material is
/// shared by all that use it, so copy it before changing it for one of them.
struct Material {
  static constexpr const char* kExtension = ".mat";
  static Asset<Material> Load(const std::string& path);
  /// A field holds the path of a material, or the material itself.
  static Asset<Material> FromJson(const JsonView& value);

  /// Takes over what `json` sets, after what its base sets.
  void Read(const JsonView& json);

  /// A named number, or `fallback` when it was never set.
  float Float(const std::string& name, float fallback = 0) const;
  void SetFloat(const std::string& name, float value) { floats[name] = value; }

  Shading shading = Shading::Toon;
  Color color;
  Asset<Texture> texture;
  TextureMode textureMode = TextureMode::Overlay;
  Vec2 tiling{1};
  Vec2 offset{0};
  Vec2 scroll{0};
  bool clamp = false;
  Blend blend = Blend::Opaque;
  float outline = 0;
  bool fog = true;
  bool twoSided = true;
  std::map<std::string, float> floats;
};

}  // namespace modara
