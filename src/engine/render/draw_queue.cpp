#include "engine/render/draw_queue.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "engine/render/material.h"

namespace modara {
namespace {

auto SharingKey(const MeshDraw& draw) {
  return std::tuple(draw.geometry, draw.firstIndex, draw.material, IsMirrored(draw.toWorld));
}

}  // namespace

void DrawQueue::AddMesh(const MeshDraw& mesh, int sortingOrder, Vec3 center, float radius) {
  const float depth = view.DepthOf(center);
  if (mesh.material->blend == Blend::Opaque && !mesh.faded && sortingOrder == 0) {
    // Ordering by the far side puts the ground after what stands on it.
    opaque.push_back({mesh, depth + radius});
  } else {
    sorted.push_back({sortingOrder, depth, mesh, nullptr});
  }
}

void DrawQueue::AddSorted(int sortingOrder, Vec3 position, std::function<void()> draw) {
  sorted.push_back({sortingOrder, view.DepthOf(position), {}, std::move(draw)});
}

const std::vector<DrawQueue::Opaque>& DrawQueue::OpaqueInOrder() {
  std::ranges::stable_sort(opaque, {}, &Opaque::farDepth);
  // Each group of copies goes where its nearest member is.
  std::map<decltype(SharingKey({})), size_t> groupOf;
  std::vector<std::pair<size_t, size_t>> order;
  order.reserve(opaque.size());
  for (size_t i = 0; i < opaque.size(); ++i) {
    order.emplace_back(groupOf.try_emplace(SharingKey(opaque[i].mesh), i).first->second, i);
  }
  std::ranges::sort(order);
  std::vector<Opaque> grouped;
  grouped.reserve(opaque.size());
  for (const auto& [group, i] : order) grouped.push_back(opaque[i]);
  opaque = std::move(grouped);
  return opaque;
}

const std::vector<DrawQueue::Sorted>& DrawQueue::SortedInOrder() {
  std::ranges::stable_sort(
      sorted, {}, [](const Sorted& draw) { return std::pair(draw.sortingOrder, -draw.depth); });
  return sorted;
}

bool CanShareDraw(const MeshDraw& a, const MeshDraw& b) { return SharingKey(a) == SharingKey(b); }

bool IsMirrored(const Mat4& matrix) { return glm::determinant(Mat3(matrix)) < 0; }

}  // namespace modara
