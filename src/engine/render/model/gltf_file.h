#pragma once

#include <tiny_gltf.h>

#include <string>

#include "engine/base/math.h"

// For the engine's own source files only, since it brings in tinygltf.

namespace modara {

/// Parses the bytes of a binary glTF file, keeping the JSON text of all extras; throws on failure.
tinygltf::Model ParseGltf(const std::string& bytes);

/// A point, a direction or a rotation of glTF's right-handed space in the game's left-handed one.
inline Vec3 VectorFromGltf(Vec4 v) { return {-v.x, v.y, v.z}; }
inline Quat RotationFromGltf(Vec4 xyzw) { return {xyzw.w, xyzw.x, -xyzw.y, -xyzw.z}; }

/// The elements of an accessor, whatever their number type. `gltf` must outlive it.
class GltfElements {
 public:
  /// Throws when the accessor is missing or reaches past its buffer.
  GltfElements(const tinygltf::Model& gltf, int index);

  size_t Count() const { return accessor.count; }
  double Number(size_t element, int component = 0) const;
  /// Four components from `first` on; those that the element lacks come from `value`.
  Vec4 Vector(size_t element, Vec4 value = Vec4(0), int first = 0) const;

 private:
  const tinygltf::Accessor& accessor;
  const unsigned char* bytes = nullptr;
  int components = 0;
  int stride = 0;
};

}  // namespace modara
