/*
 * Reads materials from JSON, either from a file or written directly in a field. A string in a
 * field leads to the shared asset, while an object makes a new material of its own. Bases are
 * applied before the keys that build on them, so the setting nearest to the material wins.
 */
#include "engine/render/material.h"

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/render/texture.h"
#include "engine/scene/field_codec.h"

namespace modara {
namespace {

/// Bases deeper than this must be going round in a circle.
constexpr int kMostBases = 8;

enum class CullName { None, Back };

constexpr auto NamesOf(CullName) {
  return std::to_array<EnumName<CullName>>({{CullName::None, "none"}, {CullName::Back, "back"}});
}

JsonView FileOf(const std::string& path) {
  return JsonView::Load(Assets::File(path, Material::kExtension));
}

void ReadInto(Material& material, const JsonView& json, int depth) {
  json.AllowOnly({"base", "shading", "color", "texture", "textureMode", "tiling", "offset",
                  "scroll", "clamp", "blend", "outline", "fog", "cull", "floats"});
  if (const JsonView base = json["base"]) {
    // `depth` counts the bases already entered, so a chain of eight passes and a ninth fails.
    if (depth == kMostBases) base.Fail("the material builds on itself");
    JsonView inherited;
    LoadForField(base, [&](const std::string& path) { inherited = FileOf(path); });
    // The base is read into this same material, not loaded as a shared one, so the keys below can
    // override it without changing anyone else's.
    ReadInto(material, inherited, depth + 1);
  }
  if (const JsonView texture = json["texture"]) {
    LoadForField(texture,
                 [&](const std::string& path) { material.texture = Assets::Load<Texture>(path); });
  }
  // An absent key keeps what the base set, or else the default.
  const auto read = [&](const char* key, auto& member) { member = json[key].Or(member); };
  read("shading", material.shading);
  read("color", material.color);
  read("textureMode", material.textureMode);
  read("tiling", material.tiling);
  read("offset", material.offset);
  read("scroll", material.scroll);
  read("clamp", material.clamp);
  read("blend", material.blend);
  read("outline", material.outline);
  read("fog", material.fog);
  if (const JsonView cull = json["cull"]) material.twoSided = cull.As<CullName>() == CullName::None;
  // Floats merge by name: if the base sets a = 1 and b = 2, and this sets b = 3, the result is a =
  // 1 and b = 3.
  for (const auto& [name, value] : json["floats"].Members())
    material.SetFloat(name, value.As<float>());
}

}  // namespace

Asset<Material> Material::Load(const std::string& path) { return FromJson(FileOf(path)); }

Asset<Material> Material::FromJson(const JsonView& value) {
  if (value.IsString()) {
    Asset<Material> shared;
    LoadForField(value, [&](const std::string& path) { shared = Assets::Load<Material>(path); });
    return shared;
  }
  const auto material = std::make_shared<Material>();
  material->Read(value);
  return material;
}

void Material::Read(const JsonView& json) { ReadInto(*this, json, 0); }

float Material::Float(const std::string& name, float fallback) const {
  // Looked up with `find`, since `[]` would add the missing name.
  const auto found = floats.find(name);
  return found == floats.end() ? fallback : found->second;
}

}  // namespace modara
