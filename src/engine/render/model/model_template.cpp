/*
 * Describes a loaded Model as JSON, walking down from each root and nesting the children inside
 * their parent's object. A skinned mesh also lists its joints, as paths that start from its own
 * node. The recursions end because loading has made sure that the nodes form a tree.
 */
#include "engine/render/model/model_template.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/render/model/model.h"

namespace modara {
namespace {

Json ToJson(Vec3 v) { return {v.x, v.y, v.z}; }

/// The steps down from the template's top to a node, each beginning with "/".
std::string StepsDownTo(const Model& model, int node) {
  if (node == Model::kNoParent) return "";
  return StepsDownTo(model, model.nodes[node].parent) + "/" + model.nodes[node].name;
}

// Climbs one step past the root, to the template's top, where StepsDownTo begins. A node right
// under a root gives "../..", so its path to a root named "Hips" is "../../Hips".
std::string StepsUpFrom(const Model& model, int node) {
  const int parent = model.nodes[node].parent;
  return parent == Model::kNoParent ? ".." : StepsUpFrom(model, parent) + "/..";
}

Json DescribeNode(const Model& model, int index, const std::string& path) {
  const Model::Node& node = model.nodes[index];
  Json object = {{"name", node.name},
                 {"active", node.active},
                 {"position", ToJson(node.position)},
                 {"rotation", ToJson(ToEuler(node.rotation))},
                 {"scale", ToJson(node.scale)}};
  if (node.mesh) {
    Json& visual = object["components"]["MeshVisual"];
    // The index tells nodes apart even where their names repeat.
    visual["mesh"] = fmt::format("{}:{}", path, index);
    for (int joint : node.joints) {
      visual["joints"].push_back(StepsUpFrom(model, index) + StepsDownTo(model, joint));
    }
  }
  for (int child : node.children) object["children"].push_back(DescribeNode(model, child, path));
  return object;
}

}  // namespace

Json DescribeModel(const std::string& path) {
  const Asset<Model> model = Assets::Load<Model>(path);
  Json children = Json::array();
  for (size_t i = 0; i < model->nodes.size(); ++i) {
    if (model->nodes[i].parent == Model::kNoParent)
      children.push_back(DescribeNode(*model, i, path));
  }
  return {{"children", std::move(children)}};
}

}  // namespace modara
