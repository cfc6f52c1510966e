/*
 * Turns a `Model` into the bytes of a binary glTF file, mirroring x on the way to change
 * handedness. `GltfWriter` adds nodes, meshes, skin and animations in turn, and each array of
 * numbers goes through `Store`, which appends it to one shared buffer and answers an accessor
 * index. Nodes and meshes keep the order they have in the model, so its indices for parents,
 * joints and tracks hold in the output unchanged. The mirroring has to be applied alike to
 * positions, normals, rotations, winding, bounds and bind matrices, or the parts no longer fit
 * together.
 */
#include <tiny_gltf.h>

#include <algorithm>
#include <glm/gtc/type_precision.hpp>
#include <sstream>

#include "bake/modelling/model.h"
#include "engine/base/error.h"

namespace modara::bake {
namespace {

using Bytes4 = glm::u8vec4;

Vec3 Mirrored(Vec3 v) { return {-v.x, v.y, v.z}; }
// Mirroring x keeps the x part of a turn's axis and reverses the other two, so a turn about x
// stays as it is and one about y runs the other way.
Vec4 MirroredRotation(Vec4 xyzw) { return {xyzw.x, -xyzw.y, -xyzw.z, xyzw.w}; }
// Values outside 0 to 1 are clamped first, as they would wrap around in a byte.
Bytes4 Packed(Vec4 v) { return Bytes4(glm::round(glm::clamp(v, 0.f, 1.f) * 255.f)); }
std::vector<double> Numbers(Vec3 v) { return {v.x, v.y, v.z}; }
std::vector<double> Numbers(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

/// The format wants weights that add up exactly, each joint once, and joint 0 where there is none.
std::pair<Bytes4, Bytes4> Packed(Weights weights) {
  // Moves the amount of a repeated joint to its first place: joints 2, 5, 2 with 0.5, 0.3, 0.2
  // become 0.7, 0.3, 0. A joint that is its own first match gets back the amount just taken out.
  for (int i = 1; i < 4; ++i) {
    const auto first =
        std::ranges::find(weights.joints, weights.joints[i]) - weights.joints.begin();
    weights.amounts[static_cast<int>(first)] += std::exchange(weights.amounts[i], 0.f);
  }
  Bytes4 joints(0);
  Bytes4 amounts = Packed(weights.amounts);
  // Rounding can miss 255 by a little, and the largest amount hides the difference best. Two
  // halves round to 128 each, 256 in all, so the first drops to 127. A vertex without any weight
  // ends up wholly on its first joint.
  uint8_t* strongest = std::max_element(&amounts.x, &amounts.x + 4);
  *strongest += 255 - (amounts.x + amounts.y + amounts.z + amounts.w);
  // This looks at the packed amounts, so a joint whose share rounded down to 0 is cleared too.
  for (int i = 0; i < 4; ++i) joints[i] = amounts[i] > 0 ? weights.joints[i] : 0;
  return {joints, amounts};
}

// Copies JSON recursively into the library's own value type, for `extras`. Null becomes an empty
// value.
tinygltf::Value ToValue(const Json& json) {
  if (json.is_object()) {
    tinygltf::Value::Object object;
    for (const auto& [key, value] : json.items()) object[key] = ToValue(value);
    return tinygltf::Value(std::move(object));
  }
  if (json.is_array()) {
    tinygltf::Value::Array array;
    for (const Json& element : json) array.push_back(ToValue(element));
    return tinygltf::Value(std::move(array));
  }
  if (json.is_boolean()) return tinygltf::Value(json.get<bool>());
  // Has to come before `is_number`, which is true for integers as well. The number passes through
  // int and must fit in one.
  if (json.is_number_integer()) return tinygltf::Value(json.get<int>());
  if (json.is_number()) return tinygltf::Value(json.get<double>());
  if (json.is_string()) return tinygltf::Value(json.get<std::string>());
  return {};
}

// Good for a single `Write`, which fills `gltf` and then moves the buffer away. It holds the model
// by reference, so the model must outlive it.
class GltfWriter {
 public:
  explicit GltfWriter(const Model& model) : model(model) {}

  std::string Write() {
    gltf.asset.version = "2.0";
    gltf.asset.generator = "Modara";
    gltf.defaultScene = 0;
    // `AddNode` puts nodes without a parent into this scene, so it must exist first.
    gltf.scenes.emplace_back();
    for (const ModelNode& node : model.nodes) AddNode(node);
    for (size_t i = 0; i < model.meshes.size(); ++i) AddMesh(static_cast<int>(i));
    if (!model.joints.empty()) AddSkin();
    for (const ModelAnimation& animation : model.animations) AddAnimation(animation);
    // The views already point to buffer 0, which is added only here, once all data is in. A model
    // of bare nodes has no data and gets no buffer.
    if (!buffer.empty()) gltf.buffers.emplace_back().data = std::move(buffer);

    std::ostringstream bytes;
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&gltf, bytes, false, true)) {
      throw Error("the model could not be written");
    }
    return std::move(bytes).str();
  }

 private:
  /// Stores `elements` and answers their accessor.
  template <class T>
  int Store(const std::vector<T>& elements, int type, int target = 0,
            int number = TINYGLTF_COMPONENT_TYPE_FLOAT) {
    // The new accessor is the last one in the list until the next call; callers rely on that to
    // add its bounds or its `normalized` flag.
    tinygltf::BufferView& view = gltf.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = buffer.size();
    view.byteLength = elements.size() * sizeof(T);
    view.target = target;
    const auto* bytes = reinterpret_cast<const unsigned char*>(elements.data());
    buffer.insert(buffer.end(), bytes, bytes + view.byteLength);
    // Pads to a multiple of 4, so that the next view starts aligned: 6 bytes take up 8. The
    // padding is not part of `byteLength`.
    buffer.resize((buffer.size() + 3) / 4 * 4);

    tinygltf::Accessor& accessor = gltf.accessors.emplace_back();
    accessor.bufferView = static_cast<int>(gltf.bufferViews.size()) - 1;
    accessor.componentType = number;
    accessor.type = type;
    accessor.count = elements.size();
    return static_cast<int>(gltf.accessors.size()) - 1;
  }

  // The type that `read` returns decides the layout: its length of 2, 3 or 4 equals the library's
  // constant for that vector type, and `Bytes4` is stored as bytes, others as floats.
  template <class Read>
  int StoreAttribute(const Surface& surface, Read read, bool normalized = true) {
    using T = decltype(read(Vertex{}));
    constexpr bool kPacked = std::is_same_v<T, Bytes4>;
    std::vector<T> elements;
    for (const Vertex& vertex : surface.vertices) elements.push_back(read(vertex));
    const int accessor =
        Store(elements, T::length(), TINYGLTF_TARGET_ARRAY_BUFFER,
              kPacked ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE : TINYGLTF_COMPONENT_TYPE_FLOAT);
    // Normalized bytes are read back as 0 to 1. Joint numbers pass false, because they must stay
    // whole numbers.
    gltf.accessors.back().normalized = kPacked && normalized;
    return accessor;
  }

  int StoreIndices(const Surface& surface) {
    std::vector<uint32_t> indices = surface.indices;
    // Mirroring x turns each triangle's winding round; swapping two corners turns it back, so 0,
    // 1, 2 is stored as 1, 0, 2.
    for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
    // Short indices serve up to 65534 vertices, which keeps them clear of 65535, the value that
    // glTF reserves for primitive restart.
    if (surface.vertices.size() >= UINT16_MAX) {
      return Store(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER,
                   TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    }
    return Store(std::vector<uint16_t>(indices.begin(), indices.end()), TINYGLTF_TYPE_SCALAR,
                 TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
  }

  // Equal JSON shares one material. `materials` and `gltf.materials` grow together, so a position
  // in one is valid in the other.
  int MaterialIndex(const Json& material) {
    const auto index = std::ranges::find(materials, material) - materials.begin();
    if (index == std::ssize(materials)) {
      materials.push_back(material);
      tinygltf::Material& added = gltf.materials.emplace_back();
      // The format's default is 1, fully metallic.
      added.pbrMetallicRoughness.metallicFactor = 0;
      added.doubleSided = true;
      added.extras = ToValue(material);
    }
    return static_cast<int>(index);
  }

  tinygltf::Primitive Primitive(const ModelMesh::Primitive& source, bool skinned) {
    const Surface& surface = source.surface;
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = MaterialIndex(source.material);
    primitive.indices = StoreIndices(surface);
    auto& attributes = primitive.attributes;
    attributes["POSITION"] =
        StoreAttribute(surface, [](const Vertex& v) { return Mirrored(v.position); });
    const Bounds bounds = surface.Extent();
    // The format requires bounds for positions. Mirroring swaps the ends of x: a range from 1 to 3
    // becomes -3 to -1. This must directly follow the storing of the positions, whose accessor is
    // still the last.
    gltf.accessors.back().minValues = Numbers(Vec3(-bounds.max.x, bounds.min.y, bounds.min.z));
    gltf.accessors.back().maxValues = Numbers(Vec3(-bounds.min.x, bounds.max.y, bounds.max.z));
    attributes["NORMAL"] =
        StoreAttribute(surface, [](const Vertex& v) { return Mirrored(v.normal); });
    attributes["TEXCOORD_0"] = StoreAttribute(surface, [](const Vertex& v) { return v.uv; });
    attributes["COLOR_0"] =
        StoreAttribute(surface, [](const Vertex& v) { return Packed(v.color.Rgba()); });
    // Four shading values share one attribute of bytes, so each is clamped to 0 to 1. The format
    // wants a leading underscore on names of its users' own.
    attributes["_TOON"] = StoreAttribute(surface, [](const Vertex& v) {
      return Packed(Vec4(v.shade, v.gloss, v.outline, v.shine));
    });
    if (skinned) {
      attributes["JOINTS_0"] = StoreAttribute(
          surface, [](const Vertex& v) { return Packed(v.weights).first; }, false);
      attributes["WEIGHTS_0"] =
          StoreAttribute(surface, [](const Vertex& v) { return Packed(v.weights).second; });
    }
    return primitive;
  }

  void AddMesh(int index) {
    // A mesh can be shared by several nodes; one skinned user is enough for it to need joints and
    // weights.
    const bool skinned = std::ranges::any_of(
        model.nodes, [&](const ModelNode& node) { return node.mesh == index && node.skinned; });
    tinygltf::Mesh mesh;
    for (const ModelMesh::Primitive& primitive : model.meshes[index].primitives) {
      mesh.primitives.push_back(Primitive(primitive, skinned));
    }
    gltf.meshes.push_back(std::move(mesh));
  }

  // A parent must have been added before its children, or `at` throws. Places, turns and scales
  // that equal the format's defaults are left out.
  void AddNode(const ModelNode& source) {
    const int index = static_cast<int>(gltf.nodes.size());
    (source.parent ? gltf.nodes.at(*source.parent).children : gltf.scenes[0].nodes)
        .push_back(index);
    tinygltf::Node& node = gltf.nodes.emplace_back();
    node.name = source.name;
    // The library takes -1 for no mesh.
    node.mesh = source.mesh.value_or(-1);
    // There is one skin at most, the one that `AddSkin` makes when the model has joints.
    if (source.mesh && source.skinned) node.skin = 0;
    if (source.position != Vec3(0)) node.translation = Numbers(Mirrored(source.position));
    if (const Quat& turn = source.rotation; turn != kNoRotation) {
      node.rotation = Numbers(MirroredRotation({turn.x, turn.y, turn.z, turn.w}));
    }
    // A scale has no handedness, so it is not mirrored.
    if (source.scale != Vec3(1)) node.scale = Numbers(source.scale);
    if (!source.active) node.extras = ToValue({{"active", false}});
  }

  void AddSkin() {
    const Mat4 mirror = Compose(Vec3(0), kNoRotation, {-1, 1, 1});
    std::vector<Mat4> inverseBinds;
    for (const int joint : model.joints) {
      // Mirroring before and after carries the matrix into the output's space. For a joint at x =
      // 2 the inverse shifts x by -2 and the mirrored one by +2, which fits the node written at
      // -2.
      inverseBinds.push_back(mirror * glm::inverse(model.Placement(joint)) * mirror);
    }
    tinygltf::Skin& skin = gltf.skins.emplace_back();
    skin.joints = model.joints;
    skin.inverseBindMatrices = Store(inverseBinds, TINYGLTF_TYPE_MAT4);
  }

  // Rotations keep four numbers; positions and scales drop the unused w, and of these two only
  // positions are mirrored.
  int StoreValues(const ModelTrack& track) {
    if (track.property == ModelTrack::Property::Rotation) {
      std::vector<Vec4> turns;
      for (const Vec4 value : track.values) turns.push_back(MirroredRotation(value));
      return Store(turns, TINYGLTF_TYPE_VEC4);
    }
    std::vector<Vec3> values(track.values.begin(), track.values.end());
    if (track.property == ModelTrack::Property::Position) {
      std::ranges::transform(values, values.begin(), Mirrored);
    }
    return Store(values, TINYGLTF_TYPE_VEC3);
  }

  void AddAnimation(const ModelAnimation& source) {
    // In the order of `ModelTrack::Property`, whose value is the index.
    constexpr std::array kPaths = {"translation", "rotation", "scale"};
    tinygltf::Animation animation;
    animation.name = source.name;
    animation.extras = ToValue(source.extras);
    for (const ModelTrack& track : source.tracks) {
      if (track.times.empty() || track.times.size() != track.values.size()) {
        throw Error("{}: a track needs keys, each with a time and a value", source.name);
      }
      tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
      // Each track adds one channel and one sampler, so this is the index of the sampler added
      // below.
      channel.sampler = static_cast<int>(animation.samplers.size());
      channel.target_node = track.node;
      channel.target_path = kPaths[static_cast<size_t>(track.property)];
      tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
      sampler.input = Store(track.times, TINYGLTF_TYPE_SCALAR);
      // The format requires bounds for key times. First and last are the bounds only if the times
      // rise, and they must be set before `StoreValues` adds another accessor.
      gltf.accessors.back().minValues = {track.times.front()};
      gltf.accessors.back().maxValues = {track.times.back()};
      sampler.output = StoreValues(track);
    }
    gltf.animations.push_back(std::move(animation));
  }

  const Model& model;
  tinygltf::Model gltf;
  // The bytes of all views, one after another.
  std::vector<unsigned char> buffer;
  std::vector<Json> materials;
};

}  // namespace

std::string WriteGlb(const Model& model) { return GltfWriter(model).Write(); }

}  // namespace modara::bake
