#include <algorithm>

#include "bake/figures/body.h"
#include "bake/figures/figure.h"
#include "bake/figures/paint.h"
#include "bake/modelling/primitives.h"

namespace modara::bake {
namespace {

constexpr const char* kMannequinColor = "#fff0ee";
constexpr Color kHangerColor{1, 0.79f, 0.24f};

/// The length of a loose piece's longest side.
float LooseSize(const Outfit& outfit, Slot slot) {
  if (slot == Slot::Suit) return 1.2f;
  if (slot == Slot::Clothes) return outfit.IsDress() ? 1 : 0.8f;
  return slot == Slot::Pants ? 0.8f : 0.65f;
}

/// Sleeves that hang straight down would sink into the garment's sides.
void SpreadSleeves(ModelMesh& mesh, const Physique& body) {
  constexpr float kDegrees = 24;
  for (ModelMesh::Primitive& primitive : mesh.primitives) {
    for (Vertex& vertex : primitive.surface.vertices) {
      const auto joint = static_cast<Joint>(vertex.weights.joints[0]);
      const bool isLeft = joint >= Joint::ArmL && joint <= Joint::HandL;
      if (!isLeft && (joint < Joint::ArmR || joint > Joint::HandR)) continue;
      const Vec3 shoulder = body.Position(isLeft ? Joint::ArmL : Joint::ArmR);
      const Quat turn = AngleAxis(isLeft ? -kDegrees : kDegrees, kForward);
      vertex.position = shoulder + turn * (vertex.position - shoulder);
      vertex.normal = turn * vertex.normal;
    }
  }
}

void AddHanger(ModelMesh& mesh) {
  const Paint gold{.color = kHangerColor, .gloss = 1};
  gold.AddTo(mesh, Sweep({.path = {{-0.125f, 1.3f, 0},
                                   {-0.06f, 1.335f, 0},
                                   {0, 1.36f, 0},
                                   {0.06f, 1.335f, 0},
                                   {0.125f, 1.3f, 0}},
                          .radii = {0.009f},
                          .segments = 8}));
  gold.AddTo(mesh, Sweep({.path = {{0, 1.36f, 0},
                                   {0, 1.42f, 0},
                                   {0.03f, 1.45f, 0},
                                   {0.022f, 1.487f, 0},
                                   {-0.014f, 1.492f, 0},
                                   {-0.032f, 1.462f, 0}},
                          .radii = {0.007f},
                          .segments = 10}));
}

void Fit(ModelMesh& mesh, float size) {
  const Bounds bounds = mesh.Extent();
  const float scale = size / std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z});
  mesh.Transform(Compose(-bounds.Center() * scale, kNoRotation, Vec3(scale)));
}

}  // namespace

Model BuildLoosePieces(const Outfit& outfit, const Physique& body) {
  Pieces pieces = BuildPieces(outfit.source, body);
  SpreadSleeves(pieces[Slot::Clothes], body);
  pieces[Slot::Hair].Append(BuildHead(body, kMannequinColor, ""));
  ModelMesh& suit = pieces[Slot::Suit] = pieces[Slot::Clothes];
  if (!outfit.IsDress()) suit.Append(pieces[Slot::Pants]);
  AddHanger(suit);

  Model model;
  for (auto& [slot, mesh] : pieces) {
    Fit(mesh, LooseSize(outfit, slot));
    model.Add({.name = std::string(NameOf(slot))}, std::move(mesh));
  }
  return model;
}

}  // namespace modara::bake
