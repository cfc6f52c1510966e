/*
 * Turns a binary glTF file into a Model in two stages. The first parses the bytes and builds the
 * meshes; the second builds the materials and nodes, then links children to their parents.
 * ReadLater returns the first stage, which in turn returns the second, and Load runs both at once.
 * The second stage reads the first one's result by reference and keeps it alive meanwhile.
 * Malformed data and bad indices found in either stage come out as a ContentError that names the
 * file.
 */
#include "engine/render/model/model.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/render/material.h"
#include "engine/render/model/gltf_file.h"
#include "engine/render/model/gltf_mesh.h"

namespace modara {
namespace {

// Places that the file leaves out keep the numbers of `value`: {0.5, 0.2, 0.1} over Vec4(1) gives
// (0.5, 0.2, 0.1, 1). Numbers after the fourth are ignored.
Vec4 VectorOr(const std::vector<double>& numbers, Vec4 value) {
  for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) value[i] = numbers[i];
  return value;
}

// An empty JsonView stands for absent extras, so that Parse isn't given an empty text.
JsonView ExtrasOf(const std::string& text, const std::string& owner) {
  return text.empty() ? JsonView() : JsonView::Parse(text, owner);
}

/// The part of reading a model that needs nothing of the main loop: the file parsed, and its
/// meshes made, by mesh and skin.
struct ParsedModel {
  explicit ParsedModel(const std::string& bytes) : gltf(ParseGltf(bytes)) {
    for (const tinygltf::Node& node : gltf.nodes) {
      if (node.mesh < 0) continue;
      // The key includes the skin because ReadGltfMesh reads a mesh together with its skin. One
      // mesh under two skins is made twice, while nodes with the same pair share one Mesh.
      std::shared_ptr<Mesh>& shared = meshes[{node.mesh, node.skin}];
      const tinygltf::Skin* skin = node.skin >= 0 ? &gltf.skins.at(node.skin) : nullptr;
      if (!shared)
        shared = std::make_shared<Mesh>(ReadGltfMesh(gltf, gltf.meshes.at(node.mesh), skin));
    }
  }

  tinygltf::Model gltf;
  std::map<std::pair<int, int>, std::shared_ptr<Mesh>> meshes;
};

/// The rest, which may load materials and textures.
class ModelReader {
 public:
  // Keeps references into `parsed`, which must outlive the reader. The materials are made in file
  // order, so a primitive's material index is also its index here.
  explicit ModelReader(const ParsedModel& parsed) : gltf(parsed.gltf), meshes(parsed.meshes) {
    for (const tinygltf::Material& source : gltf.materials) {
      Material& material = *materials.emplace_back(std::make_shared<Material>());
      material.color =
          Color::FromVec4(VectorOr(source.pbrMetallicRoughness.baseColorFactor, Vec4(1)));
      if (const JsonView extras = ExtrasOf(source.extras_json_string, "material " + source.name)) {
        material.Read(extras);
      }
    }
  }

  Model Read() {
    Model model;
    // All nodes must exist before the linking starts, since a child may stand later in the file
    // than its parent.
    for (const tinygltf::Node& source : gltf.nodes) model.nodes.push_back(ReadNode(source));
    for (size_t parent = 0; parent < model.nodes.size(); ++parent) {
      for (int child : model.nodes[parent].children) Adopt(model, parent, child);
    }
    return model;
  }

 private:
  // Walks up from `parent`; meeting `child` on the way means that this link would close a ring.
  // With 0 already above 1, adopting 0 under 1 walks 1, 0 and throws. A second parent is refused
  // too, so each chain of parents ends at a root, which recursive walks over the model rely on.
  static void Adopt(Model& model, int parent, int child) {
    Model::Node& node = model.nodes.at(child);
    int above = parent;
    while (above != Model::kNoParent && above != child) above = model.nodes[above].parent;
    if (above == child || node.parent != Model::kNoParent) {
      throw Error("the nodes form no tree at \"{}\"", node.name);
    }
    node.parent = parent;
  }

  Model::Node ReadNode(const tinygltf::Node& source) {
    if (!source.matrix.empty()) throw Error("the node \"{}\" is placed by a matrix", source.name);
    Model::Node node{
        .name = source.name,
        .children = source.children,
        .position = VectorFromGltf(VectorOr(source.translation, Vec4(0))),
        .rotation = RotationFromGltf(VectorOr(source.rotation, {0, 0, 0, 1})),
        .scale = Vec3(VectorOr(source.scale, Vec4(1))),
        .active = ExtrasOf(source.extras_json_string, "node " + source.name)["active"].Or(true)};
    if (source.mesh >= 0) ReadMesh(source, node);
    return node;
  }

  // Looks the mesh up by the same pair under which ParsedModel stored it. The materials follow the
  // order of the primitives, and a primitive without one gets the shared `plain`.
  void ReadMesh(const tinygltf::Node& source, Model::Node& node) {
    const tinygltf::Mesh& mesh = gltf.meshes.at(source.mesh);
    node.mesh = meshes.at({source.mesh, source.skin});
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
      node.materials.push_back(primitive.material >= 0 ? materials.at(primitive.material) : plain);
    }
    if (source.skin < 0) return;
    node.joints = gltf.skins.at(source.skin).joints;
    // A negative joint becomes a huge size_t, so the one comparison refuses both ends of the
    // range.
    for (size_t joint : node.joints) {
      if (joint >= gltf.nodes.size()) throw Error("a skin uses the missing node {}", joint);
    }
  }

  const tinygltf::Model& gltf;
  const std::map<std::pair<int, int>, std::shared_ptr<Mesh>>& meshes;
  std::vector<std::shared_ptr<Material>> materials;
  std::shared_ptr<Material> plain = std::make_shared<Material>();
};

/// Runs a step of the reading, with its failures naming the file.
template <class Step>
auto NamingFile(const std::string& file, Step step) {
  // The at() calls throw out_of_range for a bad index in the file, which becomes a ContentError
  // here. Exceptions of other kinds pass through unchanged.
  try {
    return step();
  } catch (const Error& error) {
    throw ContentError("{}: {}", file, error.what());
  } catch (const std::out_of_range&) {
    throw ContentError("{}: it refers to a node, mesh or buffer that it lacks", file);
  }
}

}  // namespace

// The first call reads and parses, the second builds the model, so both stages run on the caller's
// thread.
Asset<Model> Model::Load(const std::string& path) { return ReadLater(path)()(); }

Assets::Later<Model> Model::ReadLater(const std::string& path) {
  return [file = Assets::File(path, kExtension)] {
    const std::string bytes = ReadFile(file);
    const auto parsed = NamingFile(file, [&] { return std::make_shared<ParsedModel>(bytes); });
    // The closure shares ownership of `parsed`, so the references inside ModelReader stay valid
    // until the model is built.
    return std::function<Asset<Model>()>([file, parsed]() -> Asset<Model> {
      return NamingFile(file, [&] { return std::make_shared<Model>(ModelReader(*parsed).Read()); });
    });
  };
}

const Model::Node& Model::MeshNode(const std::string& numberOrName) const {
  // Starts out of range, so that a text for which from_chars stores nothing, such as an empty or
  // overflowing one, matches no index.
  size_t number = nodes.size();
  const char* end = numberOrName.data() + numberOrName.size();
  // Only a text that is a number to its last character counts as an index: "3" means node 3 even
  // if another node is named "3", while "3a" is looked up as a name. Either way, a node without a
  // mesh is passed over.
  const bool isNumber = std::from_chars(numberOrName.data(), end, number).ptr == end;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const bool matches = isNumber ? i == number : nodes[i].name == numberOrName;
    if (nodes[i].mesh && (matches || numberOrName.empty())) return nodes[i];
  }
  throw ContentError("the model has no mesh '{}'", numberOrName);
}

}  // namespace modara
