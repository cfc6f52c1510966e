/*
 * Checks that the primitive builders give outward faces, and that a model written as a binary glTF
 * file reads back with the expected geometry and skin data. The second test builds a tiny skinned
 * model by hand so that the expected numbers can be worked out on paper.
 */
#include <gtest/gtest.h>

#include "bake/modelling/model.h"
#include "bake/modelling/primitives.h"
#include "engine/render/model/gltf_file.h"
#include "support/matchers.h"

namespace modara::bake {
namespace {

/// For a convex shape around the origin.
bool FacesOutwards(const Surface& surface) {
  for (size_t i = 0; i < surface.indices.size(); i += 3) {
    const Vertex& a = surface.vertices[surface.indices[i]];
    const Vec3 b = surface.vertices[surface.indices[i + 1]].position;
    const Vec3 c = surface.vertices[surface.indices[i + 2]].position;
    const Vec3 normal = glm::cross(b - a.position, c - a.position);
    // Both the winding and the stored normal must point away from the origin. A triangle without
    // area has a zero cross product and fails too.
    if (glm::dot(normal, a.position) <= 0 || glm::dot(a.normal, a.position) <= 0) return false;
  }
  return !surface.indices.empty();
}

TEST(Modelling, PrimitivesFaceOutwardsWhicheverWayTheyAreDrawnOrMirrored) {
  const std::vector<Surface> shapes = {
      Blob({1, 2, 3}),
      Lathe({{0, -1}, {1, 0}, {0, 1}}, 8),
      Lathe({{0, 1}, {1, 0}, {0, -1}}, 8),
      Sweep({.path = {-kRight, kRight}, .radii = {0.2f}}),
      Sweep({.path = {kUp, -kUp}, .radii = {0, 0.5f, 0}}),
  };
  for (Surface shape : shapes) {
    EXPECT_TRUE(FacesOutwards(shape));
    // A mirror on one axis reverses the winding, so Transform has to turn the triangles back for
    // this to pass.
    shape.Transform(Compose(Vec3(0), kNoRotation, {-1, 1, 1}));
    EXPECT_TRUE(FacesOutwards(shape));
  }
}

TEST(Modelling, TheFileIsMirroredAndItsWeightsAreWellFormed) {
  Surface surface = Blob(Vec3(1));
  surface.Transform(Compose({5, 0, 0}, kNoRotation, Vec3(1)));
  // Joint 1 is listed twice with weight 0.25, beside joint 0 with 0.5. The file must hold it once,
  // so the first two slots add up to 1 and the unused ones name joint 0.
  for (Vertex& vertex : surface.vertices) vertex.weights = {{1, 0, 1, 1}, {0.25f, 0.5f, 0.25f, 0}};
  ModelMesh mesh;
  mesh.Add({{"outline", 1}}, surface);
  Model model;
  model.joints.push_back(model.Add({.name = "Hip", .position = {1, 0, 0}}));
  model.joints.push_back(model.Add({.name = "Knee", .parent = 0, .position = {2, 0, 0}}));
  model.Add({.name = "Ball", .skinned = true}, mesh);

  const tinygltf::Model gltf = ParseGltf(WriteGlb(model));
  const auto first = [&](const char* attribute) {
    return GltfElements(gltf, gltf.meshes.at(0).primitives.at(0).attributes.at(attribute))
        .Vector(0);
  };
  EXPECT_THAT(Vec3(first("POSITION")), IsNear(Vec3(-5, -1, 0)));
  EXPECT_EQ(first("JOINTS_0"), Vec4(1, 0, 0, 0));
  EXPECT_FLOAT_EQ(first("WEIGHTS_0").x + first("WEIGHTS_0").y, 1);
  const GltfElements inverseBinds(gltf, gltf.skins.at(0).inverseBindMatrices);
  // The knee stands at x = 1 + 2 = 3, which the mirror makes -3, so its inverse bind matrix moves
  // by +3. Element 12 is where the translation column starts.
  EXPECT_THAT(inverseBinds.Vector(1, Vec4(0), 12), IsNear(Vec4(3, 0, 0, 1)));
}

}  // namespace
}  // namespace modara::bake
