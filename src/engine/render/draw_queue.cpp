/*
 * Collects one camera's draws in three lists and orders them. `AddMesh` and `AddSorted` only
 * append, so `Sort` has to run after the last of them and before the lists are drawn. Opaque
 * meshes are grouped so that neighbours can share a draw.
 */
#include "engine/render/draw_queue.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "engine/render/material.h"

namespace modara {
namespace {

constexpr float kBroadTrianglePixels = 500;

// Being mirrored is part of the key because the front-face winding is set for a whole draw.
auto SharingKey(const MeshDraw& draw) {
  return std::tuple(draw.geometry, draw.firstIndex, draw.material, IsMirrored(draw.toWorld));
}

void SortAndGroup(std::vector<DrawQueue::Opaque>& opaque) {
  std::ranges::stable_sort(opaque, {}, &DrawQueue::Opaque::farDepth);
  // Each group of copies goes where its nearest member is.
  std::map<decltype(SharingKey({})), size_t> groupOf;
  std::vector<std::pair<size_t, size_t>> order;
  order.reserve(opaque.size());
  for (size_t i = 0; i < opaque.size(); ++i) {
    // A group is named by the index of its nearest member. Near to far, the keys A, B, A, C give
    // the pairs (0,0), (1,1), (0,2), (3,3), which sort to A, A, B, C.
    order.emplace_back(groupOf.try_emplace(SharingKey(opaque[i].mesh), i).first->second, i);
  }
  std::ranges::sort(order);
  std::vector<DrawQueue::Opaque> grouped;
  grouped.reserve(opaque.size());
  for (const auto& [group, i] : order) grouped.push_back(opaque[i]);
  opaque = std::move(grouped);
}

bool IsBroad(const View& view, size_t triangles, float depth, float radius) {
  // Two triangles count as broad above 1000 pixels, so a radius of 40 pixels, squared to 1600,
  // passes. The near clip bounds the depth for meshes whose centre is behind the camera.
  const float pixels = radius / view.PixelSizeAt(std::max(depth, view.lens.nearClip));
  return std::min(pixels * pixels, view.pixelSize.x * view.pixelSize.y) >
         kBroadTrianglePixels * triangles;
}

}  // namespace

void DrawQueue::AddMesh(const MeshDraw& mesh, int sortingOrder, Vec3 center, float radius) {
  const float depth = view.DepthOf(center);
  if (mesh.material->blend == Blend::Opaque && !mesh.faded && sortingOrder == 0) {
    // Ordering by the far side puts the ground after what stands on it.
    (IsBroad(view, mesh.indexCount / 3, depth, radius) ? broad : detailed)
        .push_back({mesh, depth + radius});
  } else {
    sorted.push_back({sortingOrder, depth, mesh, nullptr});
  }
}

void DrawQueue::AddSorted(int sortingOrder, Vec3 position, std::function<void()> draw) {
  sorted.push_back({sortingOrder, view.DepthOf(position), {}, std::move(draw)});
}

void DrawQueue::Sort() {
  SortAndGroup(broad);
  SortAndGroup(detailed);
  std::ranges::stable_sort(
      sorted, {}, [](const Sorted& draw) { return std::pair(draw.sortingOrder, -draw.depth); });
}

bool CanShareDraw(const MeshDraw& a, const MeshDraw& b) { return SharingKey(a) == SharingKey(b); }

bool IsMirrored(const Mat4& matrix) { return glm::determinant(Mat3(matrix)) < 0; }

}  // namespace modara
