// The coarser copies of meshes are made on threads of their own while the main loop recolours them.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace modara {
namespace {

/// A wavy sheet of `steps` x `steps` pairs of triangles, dense enough to be worth copies.
MeshData Sheet(uint32_t steps) {
  MeshData sheet;
  for (uint32_t i = 0; i < (steps + 1) * (steps + 1); ++i) {
    const uint32_t row = i / (steps + 1), column = i % (steps + 1);
    const float x = static_cast<float>(column) / static_cast<float>(steps);
    const float y = static_cast<float>(row) / static_cast<float>(steps);
    sheet.vertices.push_back({{x, y, 0.01f * std::sin(40 * x)}, -kForward});
    if (row == steps || column == steps) continue;
    const uint32_t above = i + steps + 1;
    sheet.indices.insert(sheet.indices.end(), {i, i + 1, above + 1, i, above + 1, above});
  }
  return sheet;
}

using MeshDetailsHandOverTest = EngineTest;

TEST_F(MeshDetailsHandOverTest, ColoursMayChangeWhileTheCopiesAreMadeFromTheStart) {
  std::vector<std::unique_ptr<Mesh>> meshes;
  for (int i = 0; i < 8; ++i) {
    meshes.push_back(std::make_unique<Mesh>(Sheet(48)));
    meshes.back()->StartDetails();
  }
  // One is gone before its copies are made, or while they are.
  meshes.pop_back();

  std::vector<Color> colors(meshes.front()->Data().vertices.size(), kWhite);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  size_t withCopies = 0;
  for (float fade = 1; withCopies < meshes.size() && std::chrono::steady_clock::now() < deadline;
       fade = fade > 0.1f ? fade - 0.01f : 1) {
    withCopies = 0;
    for (const auto& mesh : meshes) {
      for (Color& color : colors) color.a = fade;
      mesh->SetColors(colors);
      mesh->Geometry();
      withCopies += mesh->Details().empty() ? 0 : 1;
    }
    std::this_thread::yield();
  }
  EXPECT_EQ(withCopies, meshes.size());
}

}  // namespace
}  // namespace modara
