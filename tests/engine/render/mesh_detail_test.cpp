#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/render/gpu/draw_statistics.h"
#include "engine/render/mesh_detail.h"
#include "engine/render/mesh_simplifier.h"
#include "render_test.h"

namespace modara {
namespace {

using Triangles = std::vector<std::array<uint32_t, 3>>;

/// A square of side 2 at z = 0, wound to face +z, cut into `steps` x `steps` pairs of triangles.
/// With a seam, the vertices along x = 0 are split in two, as a change of texture would split them.
MeshData Grid(uint32_t steps, bool seam = false) {
  MeshData grid;
  std::vector<uint32_t> at((steps + 1) * (steps + 1));
  std::vector<uint32_t> right(at.size());
  for (uint32_t row = 0; row <= steps; ++row) {
    for (uint32_t column = 0; column <= steps; ++column) {
      const uint32_t i = row * (steps + 1) + column;
      const Vec3 position(2.0f * column / steps - 1, 2.0f * row / steps - 1, 0);
      at[i] = right[i] = grid.vertices.size();
      grid.vertices.push_back({position, -kForward});
      if (seam && column == steps / 2) {
        right[i] = grid.vertices.size();
        grid.vertices.push_back({position, -kForward, {1, 0}});
      }
    }
  }
  for (uint32_t row = 0; row < steps; ++row) {
    for (uint32_t column = 0; column < steps; ++column) {
      const uint32_t i = row * (steps + 1) + column, above = i + steps + 1;
      // Cells right of the seam use its second copies.
      const auto& left = column >= steps / 2 ? right : at;
      grid.indices.insert(grid.indices.end(),
                          {left[i], at[i + 1], at[above + 1], left[i], at[above + 1], left[above]});
    }
  }
  return grid;
}

/// A ball of radius 1 around the origin, closed at its poles.
MeshData Ball(uint32_t steps) {
  MeshData ball;
  for (uint32_t i = 0; i < (steps + 1) * (steps + 1); ++i) {
    const uint32_t row = i / (steps + 1), column = i % (steps + 1), below = i + steps + 1;
    const Vec3 normal = FromEuler({180.0f * row / steps, 360.0f * column / steps, 0}) * kUp;
    ball.vertices.push_back({normal, normal});
    if (row == steps || column == steps) continue;
    ball.indices.insert(ball.indices.end(), {i, below, i + 1, i + 1, below, below + 1});
  }
  return ball;
}

Vec3 NormalOf(const MeshData& data, const std::array<uint32_t, 3>& t) {
  const Vec3 a = data.vertices[t[0]].position;
  return glm::cross(data.vertices[t[1]].position - a, data.vertices[t[2]].position - a);
}

float AreaOf(const MeshData& data, const Triangles& triangles) {
  float area = 0;
  for (const auto& triangle : triangles) area += glm::length(NormalOf(data, triangle)) / 2;
  return area;
}

MeshPart Whole(const MeshData& data) { return {0, data.indices.size(), 0, data.vertices.size()}; }

TEST(MeshSimplifierTest, AFlatSquareCollapsesToAFewTrianglesThatStillCoverIt) {
  for (const bool seam : {false, true}) {
    const MeshData grid = Grid(16, seam);
    const Triangles left = MeshSimplifier(grid, Whole(grid)).SimplifyTo(1e-4);
    EXPECT_LE(left.size(), 8u) << "seam " << seam;
    // A tear along the seam, or a corner pulled in, would leave less of the square.
    EXPECT_NEAR(AreaOf(grid, left), 4, 1e-3) << "seam " << seam;
    for (const auto& triangle : left) EXPECT_GT(NormalOf(grid, triangle).z, 0);
  }
}

TEST(MeshSimplifierTest, ABallGetsCoarserWithTheErrorAndNoTriangleTurnsOver) {
  const MeshData ball = Ball(32);
  MeshSimplifier simplifier(ball, Whole(ball));
  size_t finer = ball.indices.size() / 3;
  for (const double error : {0.002, 0.01, 0.05}) {
    const Triangles left = simplifier.SimplifyTo(error);
    EXPECT_LT(left.size(), finer) << error;
    EXPECT_GT(left.size(), 12u) << error;
    finer = left.size();
    for (const auto& triangle : left) {
      const Vec3 middle =
          (ball.vertices[triangle[0]].position + ball.vertices[triangle[1]].position +
           ball.vertices[triangle[2]].position) /
          3.0f;
      EXPECT_GT(glm::dot(NormalOf(ball, triangle), middle), 0) << error;
    }
  }
}

TEST(MeshSimplifierTest, ThinClothKeepsItsRimAndATriangleDrawnTwiceCountsOnce) {
  // Both sides of the square use the same vertices; its front is also listed twice.
  MeshData cloth = Grid(8);
  const size_t front = cloth.indices.size();
  for (size_t at = 0; at < front; at += 3) {
    cloth.indices.insert(cloth.indices.end(),
                         {cloth.indices[at], cloth.indices[at + 2], cloth.indices[at + 1]});
  }
  cloth.indices.insert(cloth.indices.end(), cloth.indices.begin(),
                       cloth.indices.begin() + static_cast<std::ptrdiff_t>(front));
  const Triangles left = MeshSimplifier(cloth, Whole(cloth)).SimplifyTo(1e-4);
  Triangles facing[2];
  for (const auto& triangle : left) facing[NormalOf(cloth, triangle).z > 0].push_back(triangle);
  EXPECT_NEAR(AreaOf(cloth, facing[0]), 4, 1e-3);
  EXPECT_NEAR(AreaOf(cloth, facing[1]), 4, 1e-3);
  EXPECT_LE(left.size(), 16u);
}

/// A box from -1 to 1, each side cut into `steps` x `steps` pairs of triangles with vertices of its
/// own, whose normals are the side's: its edges are seams of the normals.
MeshData Box(uint32_t steps) {
  MeshData box;
  // Each side's normal, then the two ways across it, which turn about the normal like x and y
  // about z.
  const std::array<std::array<Vec3, 3>, 6> sides = {{{kRight, kUp, kForward},
                                                     {-kRight, kForward, kUp},
                                                     {kUp, kForward, kRight},
                                                     {-kUp, kRight, kForward},
                                                     {kForward, kRight, kUp},
                                                     {-kForward, kUp, kRight}}};
  for (const auto& [normal, across, up] : sides) {
    const auto first = static_cast<uint32_t>(box.vertices.size());
    for (uint32_t i = 0; i < (steps + 1) * (steps + 1); ++i) {
      const uint32_t row = i / (steps + 1), column = i % (steps + 1);
      const float s = 2.0f * column / steps - 1, t = 2.0f * row / steps - 1;
      box.vertices.push_back({normal + s * across + t * up, normal});
      if (row == steps || column == steps) continue;
      const uint32_t at = first + i, above = at + steps + 1;
      box.indices.insert(box.indices.end(), {at, at + 1, above + 1, at, above + 1, above});
    }
  }
  return box;
}

TEST(MeshSimplifierTest, ACornerOnASeamTakesTheVertexOfItsOwnSide) {
  // The sides of a box meet at seams of their normals: each corner of a coarser triangle must
  // keep the normal of the side that the triangle lies on.
  const MeshData box = Box(6);
  const Triangles boxLeft = MeshSimplifier(box, Whole(box)).SimplifyTo(1e-3);
  EXPECT_LE(boxLeft.size(), 24u);
  EXPECT_NEAR(AreaOf(box, boxLeft), 24, 1e-3);
  for (const auto& triangle : boxLeft) {
    const Vec3 facing = glm::normalize(NormalOf(box, triangle));
    for (const uint32_t vertex : triangle) {
      EXPECT_GT(glm::dot(box.vertices[vertex].normal, facing), 0.99f) << vertex;
    }
  }

  // A ball's texture wraps round, so the vertices where it meets itself are split in two: the
  // first column's with u = 0, the last's with u = 1. A corner there must keep the u of the
  // triangle's other corners, or the picture smears across the triangle.
  MeshData ball = Ball(32);
  for (size_t i = 0; i < ball.vertices.size(); ++i) {
    ball.vertices[i].uv.x = static_cast<float>(i % 33) / 32;
  }
  const Triangles ballLeft = MeshSimplifier(ball, Whole(ball)).SimplifyTo(0.01);
  const auto onSeam = [&](uint32_t vertex) {
    const float u = ball.vertices[vertex].uv.x;
    return (u == 0 || u == 1) && std::abs(ball.vertices[vertex].position.y) < 0.999f;
  };
  size_t seamCorners = 0;
  for (const auto& triangle : ballLeft) {
    float least = 1, most = 0;
    for (const uint32_t vertex : triangle) {
      if (onSeam(vertex) || std::abs(ball.vertices[vertex].position.y) >= 0.999f) continue;
      least = std::min(least, ball.vertices[vertex].uv.x);
      most = std::max(most, ball.vertices[vertex].uv.x);
    }
    if (least > most || most - least > 0.5f) continue;
    for (const uint32_t vertex : triangle) {
      if (!onSeam(vertex)) continue;
      ++seamCorners;
      EXPECT_LT(std::abs(ball.vertices[vertex].uv.x - least), 0.5f) << vertex;
    }
  }
  EXPECT_GT(seamCorners, 4u);
}

TEST(MeshDetailTest, CopiesGoFromFineToCoarseAndAreChosenByTheirErrorOnScreen) {
  MeshData ball = Ball(32);
  // Two parts, so that each copy keeps to the vertices of each.
  const size_t half = ball.indices.size() / 2;
  ball.parts = {{0, half, 0, ball.vertices.size()},
                {half, ball.indices.size() - half, 0, ball.vertices.size()}};
  Bounds bounds;
  for (const MeshVertex& vertex : ball.vertices) bounds.Add(vertex.position);
  std::vector<uint32_t> indices;
  const std::vector<MeshDetail> details = BuildMeshDetails(ball, bounds, indices);
  ASSERT_GE(details.size(), 2u);
  size_t finer = ball.indices.size();
  for (const MeshDetail& detail : details) {
    ASSERT_EQ(detail.parts.size(), 2u);
    size_t count = 0;
    for (const MeshPart& part : detail.parts) {
      count += part.indexCount;
      ASSERT_LE(part.firstIndex + part.indexCount, indices.size());
    }
    EXPECT_LT(count, finer);
    finer = count;
  }

  const float coarsest = details.back().error, finest = details.front().error;
  const struct {
    float pixelsPerUnit;
    const MeshDetail* chosen;
  } cases[] = {{0.001f, &details.back()},
               {1 / coarsest, &details.back()},
               {1 / coarsest * 1.01f, &details[details.size() - 2]},
               {1 / finest * 1.01f, nullptr}};
  for (const auto& [pixelsPerUnit, chosen] : cases) {
    EXPECT_EQ(CoarsestDetail(details, pixelsPerUnit, 1), chosen) << pixelsPerUnit;
  }

  std::vector<uint32_t> none;
  EXPECT_TRUE(BuildMeshDetails(Grid(4), bounds, none).empty());
  EXPECT_TRUE(none.empty());
}

using MeshDetailDrawTest = RenderTest;

TEST_F(MeshDetailDrawTest, ASmallDenseMeshIsDrawnFromACoarserCopyOnceItIsMade) {
  MeshData ball = Ball(32);
  for (MeshVertex& vertex : ball.vertices) vertex.position *= 0.5f;
  AddMesh({0, 0, 0}, R"({"shading": "unlit", "color": "#f00"})", ball);
  const int full = static_cast<int>(ball.indices.size() / 3);

  // Meshes gone before their copies are made leave the maker alone.
  for (int i = 0; i < 20; ++i) {
    Ref<SceneObject> spare = &AddMesh({3, 3, 0}, R"({"color": "#fff"})", Ball(32)).Object();
    TakeScreenshot();
    spare->Destroy();
    RunFrames(1);
  }

  Image picture = TakeScreenshot();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (FrameStatistics().triangles >= full && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    picture = TakeScreenshot();
  }
  EXPECT_LT(FrameStatistics().triangles, full / 4);
  EXPECT_EQ(picture.At(50, 50), kRedPixel);
  EXPECT_EQ(picture.At(50, 46), kRedPixel);
  EXPECT_EQ(picture.At(50, 40), kBlackPixel);
}

}  // namespace
}  // namespace modara
