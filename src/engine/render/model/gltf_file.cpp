/*
 * Parses binary glTF with tinygltf and reads its accessors as plain numbers. GltfElements checks
 * the whole range of an accessor once, when it is made; Number and Vector then read through a bare
 * pointer without checking, so callers must keep the element below Count().
 */
#include "engine/render/model/gltf_file.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>

#include "engine/base/error.h"

namespace modara {
namespace {

template <class T>
double NumberAt(const unsigned char* element, int component, bool normalized) {
  // Copied bytewise, since an element may lie at an address not aligned for T. A normalized
  // integer is divided by its type's maximum, so a byte of 51 gives 0.2; floats ignore the flag.
  T value;
  std::memcpy(&value, element + component * sizeof(T), sizeof(T));
  return std::is_integral_v<T> && normalized ? value * (1.0 / std::numeric_limits<T>::max())
                                             : value;
}

}  // namespace

tinygltf::Model ParseGltf(const std::string& bytes) {
  tinygltf::TinyGLTF parser;
  parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
  tinygltf::Model gltf;
  std::string problem;
  std::string warning;
  if (!parser.LoadBinaryFromMemory(&gltf, &problem, &warning,
                                   reinterpret_cast<const unsigned char*>(bytes.data()),
                                   bytes.size())) {
    throw Error("not a binary glTF file: {}", problem);
  }
  return gltf;
}

GltfElements::GltfElements(const tinygltf::Model& gltf, int index)
    : accessor(gltf.accessors.at(index)) {
  // An accessor without a buffer view has the index -1, for which at() throws.
  const tinygltf::BufferView& view = gltf.bufferViews.at(accessor.bufferView);
  const std::vector<unsigned char>& buffer = gltf.buffers.at(view.buffer).data;
  components = tinygltf::GetNumComponentsInType(accessor.type);
  stride = accessor.ByteStride(view);
  const size_t start = view.byteOffset + accessor.byteOffset;
  const size_t size = components * tinygltf::GetComponentSizeInBytes(accessor.componentType);
  // The last element needs only its own size, not a full stride: three elements of 12 bytes at a
  // stride of 16 take 44 bytes.
  if (stride <= 0 || (Count() > 0 && start + (Count() - 1) * stride + size > buffer.size())) {
    throw Error("accessor {} reaches past its buffer", index);
  }
  bytes = buffer.data() + start;
}

double GltfElements::Number(size_t element, int component) const {
  const unsigned char* at = bytes + element * stride;
  const bool unit = accessor.normalized;
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return NumberAt<float>(at, component, unit);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return NumberAt<uint8_t>(at, component, unit);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return NumberAt<uint16_t>(at, component, unit);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return NumberAt<uint32_t>(at, component, unit);
    // Signed integers end here too, and only when a number is read, not when the accessor is
    // opened.
    default: throw Error("the component type {} is not supported", accessor.componentType);
  }
}

Vec4 GltfElements::Vector(size_t element, Vec4 value, int first) const {
  // A colour of three components read over {0, 0, 0, 1} keeps its alpha of 1.
  for (int i = 0; i < std::min(components - first, 4); ++i) value[i] = Number(element, first + i);
  return value;
}

}  // namespace modara
