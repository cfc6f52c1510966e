/*
 * Builds an outfit's pieces as separate objects to be looked at without a wearer. The pieces are
 * made in the figure's space, where sleeves are spread, the wig gets a head and the suit is put
 * together with a hanger. Only then is each one scaled and centred, because the stand and hanger
 * are placed by body heights and the suit's parts must still line up.
 */
#include <algorithm>

#include "bake/figures/body.h"
#include "bake/figures/figure.h"
#include "bake/figures/paint.h"
#include "bake/modelling/primitives.h"

namespace modara::bake {
namespace {

// Head and neck of the wig stand share this colour so that they look like one part.
constexpr const char* kMannequinColor = "#ffdfd0";
const Paint kGold{.color = {1, 0.79f, 0.24f}, .gloss = 1};

/// The length of a loose piece's longest side.
float LooseSize(const Outfit& outfit, Slot slot) {
  if (slot == Slot::Suit) return 1.2f;
  if (slot == Slot::Clothes) return outfit.IsDress() ? 1 : 0.8f;
  return slot == Slot::Pants ? 0.8f : 0.65f;
}

/// Sleeves that hang straight down would sink into the garment's sides.
void SpreadSleeves(ModelMesh& mesh, const Physique& body) {
  // Turns each arm vertex rigidly about its shoulder. A point 0.4 straight below the shoulder
  // moves about 0.16 outwards and rises about 0.035.
  constexpr float kDegrees = 24;
  for (ModelMesh::Primitive& primitive : mesh.primitives) {
    for (Vertex& vertex : primitive.surface.vertices) {
      // The first joint is enough to tell a sleeve, since ArmWeights blends arm joints only. The
      // range tests need each arm's joints to be consecutive in Joint.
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

// The heights are those of the figure's shoulders, so this must come before Fit. The hook starts
// at the middle of the bar.
void AddHanger(ModelMesh& mesh) {
  kGold.AddTo(mesh, Sweep({.path = {{-0.125f, 1.3f, 0},
                                    {-0.06f, 1.335f, 0},
                                    {0, 1.36f, 0},
                                    {0.06f, 1.335f, 0},
                                    {0.125f, 1.3f, 0}},
                           .radii = {0.009f},
                           .segments = 8}));
  kGold.AddTo(mesh, Sweep({.path = {{0, 1.36f, 0},
                                    {0, 1.42f, 0},
                                    {0.03f, 1.45f, 0},
                                    {0.022f, 1.487f, 0},
                                    {-0.014f, 1.492f, 0},
                                    {-0.032f, 1.462f, 0}},
                           .radii = {0.007f},
                           .segments = 10}));
}

void AddWigStand(ModelMesh& mesh, const Physique& body) {
  mesh.Append(BuildHead(body, kMannequinColor, "Mannequin"));
  Paint{.color = *Color::FromHex(kMannequinColor)}.AddTo(
      mesh, Lathe({{0.066f, 1.345f}, {0.038f, 1.37f}, {0.031f, 1.4f}, {0.033f, 1.45f}}, 12));
  // The outline starts and ends on the axis, which closes the base above and below.
  kGold.AddTo(mesh, Lathe({{0, 1.326f}, {0.076f, 1.326f}, {0.076f, 1.344f}, {0, 1.35f}}, 12));
}

// Scales about the origin and then moves the scaled centre there, which is why the centre is
// multiplied too. A longest side of 0.5 and a size of 0.8 give a scale of 1.6. The mesh must have
// some extent, as its longest side is the divisor.
void Fit(ModelMesh& mesh, float size) {
  const Bounds bounds = mesh.Extent();
  const float scale = size / std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z});
  mesh.Transform(Compose(-bounds.Center() * scale, kNoRotation, Vec3(scale)));
}

}  // namespace

Model BuildLoosePieces(const Outfit& outfit, const Physique& body) {
  Pieces pieces = BuildPieces(outfit.source, body, Use::Loose);
  SpreadSleeves(pieces[Slot::Clothes], body);
  AddWigStand(pieces[Slot::Hair], body);
  // A hat is best known by its top, a shoe by its side.
  pieces[Slot::Hat].Transform(glm::mat4_cast(FromEuler({16, 0, 0})));
  // Turned before Fit, so that the size is measured on the turned shape.
  pieces[Slot::Shoes].Transform(glm::mat4_cast(FromEuler({0, 24, 0})));
  // Copied after the sleeves are spread and before the hanger is added, so the clothes on their
  // own have no hanger. The reference stays valid when other slots are looked up, as a map does
  // not move its elements.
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
