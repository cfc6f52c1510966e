/*
 * Assembles a figure's model: first the joints, then the visible body, then hidden nodes for
 * faces, brows and each outfit's pieces. One Physique, read from the source, shapes both skin and
 * clothes, so they fit each other. A source with "wears" has its clothes merged into the body mesh
 * instead, and its wardrobe nodes stay empty.
 */
#include "bake/figures/figure.h"

#include <fmt/core.h>

#include "bake/figures/body.h"

namespace modara::bake {
namespace {

constexpr float kBrowLift = 0.001f;
constexpr float kBrowCoreLift = 0.002f;

// The skeleton must list a parent before its children and keep the order of Joint, because parents
// are looked up by index among the joints already added.
void AddJoints(Model& model, const Physique& body) {
  for (const JointInfo& joint : body.skeleton) {
    ModelNode node{.name = std::string(joint.name), .position = joint.position};
    if (joint.parent) {
      node.parent = model.joints[Index(*joint.parent)];
      // The skeleton gives positions in the figure's space, while a node's position is relative to
      // its parent.
      node.position -= body.Position(*joint.parent);
    }
    model.joints.push_back(model.Add(node));
  }
}

// These nodes get no parent, unlike those that AddBody puts under "Body".
void AddHidden(Model& model, std::string name, ModelMesh mesh) {
  model.Add({.name = std::move(name), .active = false, .skinned = true}, std::move(mesh));
}

void AddBody(Model& model, const JsonView& source, const Physique& body) {
  const auto skin = source["skin"].As<std::string>();
  const int parent = model.Add({.name = "Body"});
  const auto add = [&](const char* name, ModelMesh mesh, bool active) {
    model.Add({.name = name, .parent = parent, .active = active, .skinned = true}, std::move(mesh));
  };

  // Fixed clothes go into both bodies, so switching from one to the other changes nothing to be
  // seen. The first `add` takes a copy because the second needs the mesh again.
  if (const JsonView clothes = source["wears"]) {
    ModelMesh dressed = BuildNeckAndHands(body, skin);
    for (const auto& [slot, piece] : BuildPieces(clothes, body, Use::Worn)) dressed.Append(piece);
    add("Gbody1", dressed, true);
    add("Gbody2", dressed, false);
  } else {
    add("Gbody1", BuildSkin(body, skin, true), true);
    add("Gbody2", BuildSkin(body, skin, false), false);
  }
  // The first face and first brows are what shows at the start. AddFaces builds them again as
  // Head1 and Brow1.
  add("Ghead1", BuildHead(body, skin, source["faces"].At(0).As<std::string>()), true);
  add("eyebrow",
      BuildEyebrows(body, source["brows"].At(0), source["browColor"].As<std::string>(), kBrowLift),
      true);
}

void AddFaces(Model& model, const JsonView& source, const Physique& body) {
  const auto skin = source["skin"].As<std::string>();
  const auto browColor = source["browColor"].As<std::string>();
  for (size_t i = 0; i < source["faces"].Size(); ++i) {
    AddHidden(model, fmt::format("Head{}", i + 1),
              BuildHead(body, skin, source["faces"].At(i).As<std::string>()));
  }
  for (size_t i = 0; i < source["brows"].Size(); ++i) {
    AddHidden(model, fmt::format("Brow{}", i + 1),
              BuildEyebrows(body, source["brows"].At(i), browColor, kBrowLift));
  }
  // The core lies 0.001 in front of the brows, so the two do not share a surface. Its node has the
  // same name as the visible one under "Body" and differs from it by having no parent.
  if (const JsonView core = source["browCore"]) {
    AddHidden(model, "eyebrow", BuildEyebrows(body, core, browColor, kBrowCoreLift));
  }
}

}  // namespace

Model BuildFigure(const JsonView& source, const std::vector<Outfit>& wardrobe) {
  // Physique reads some of these keys, so a key added there must be listed here too.
  source.AllowOnly({"skeleton", "skin", "bust", "hands", "torso", "leg", "arm", "skull", "faces",
                    "browColor", "browCore", "brows", "wears"});
  const Physique body(source);
  Model model;
  AddJoints(model, body);
  AddBody(model, source, body);
  AddFaces(model, source, body);
  for (const Outfit& outfit : wardrobe) {
    Pieces pieces = source["wears"] ? Pieces() : BuildPieces(outfit.source, body, Use::Worn);
    // Indexing the map makes an empty mesh for a slot that has none, so the node exists either
    // way.
    for (const Slot slot : kWornSlots) AddHidden(model, outfit.PieceName(slot), pieces[slot]);
  }
  return model;
}

}  // namespace modara::bake
