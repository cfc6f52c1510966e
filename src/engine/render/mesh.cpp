/*
 * Checks a mesh once as it is built, then hands out its data and its GPU buffer. `Geometry`
 * uploads on demand: the vertices again after `SetColors`, the indices once, and once more with
 * the coarser copies appended when their job is done. That job reads the mesh through a plain
 * pointer, so the destructor has to cancel it.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/base/error.h"

namespace modara {
namespace {

void CheckPart(const MeshData& data, const MeshPart& part) {
  if (part.indexCount % 3 != 0 || part.firstIndex + part.indexCount > data.indices.size() ||
      part.firstVertex + part.vertexCount > data.vertices.size()) {
    throw Error("a part of a mesh is not a range of its triangles");
  }
  for (uint32_t index : std::span(data.indices).subspan(part.firstIndex, part.indexCount)) {
    // Indices count from the start of the mesh, not of the part: one with `firstVertex` 10 and
    // `vertexCount` 5 may use 10 to 14.
    if (index < part.firstVertex || index >= part.firstVertex + part.vertexCount) {
      throw Error("a triangle uses the missing vertex {}", index);
    }
  }
}

std::vector<uint8_t> FindUsedJoints(const MeshData& data) {
  if (!data.jointWeights.empty() && data.jointWeights.size() != data.vertices.size()) {
    throw Error("only some vertices of a mesh have joints");
  }
  std::vector<uint8_t> used;
  for (const JointWeights& vertex : data.jointWeights) {
    // Weights come heaviest first, so the first zero ends the scan: 0.7, 0.3, 0, 0 uses two
    // joints.
    for (size_t i = 0; i < vertex.joints.size() && vertex.weights[i] > 0; ++i) {
      const uint8_t joint = vertex.joints[i];
      if (joint >= data.inverseBindMatrices.size()) {
        throw Error("a vertex uses the missing joint {}", joint);
      }
      if (std::ranges::find(used, joint) == used.end()) used.push_back(joint);
    }
  }
  return used;
}

}  // namespace

GeometryBuffer MeshVertex::NewBuffer() {
  using enum VertexAttribute::Type;
  return GeometryBuffer(sizeof(MeshVertex), {{3, Float, offsetof(MeshVertex, position)},
                                             {3, Float, offsetof(MeshVertex, normal)},
                                             {2, Float, offsetof(MeshVertex, uv)},
                                             {4, UnitByte, offsetof(MeshVertex, color)},
                                             {4, UnitByte, offsetof(MeshVertex, toon)}});
}

// `usedJoints` is found from `data`, not from the moved `contents`, so `data` must stay declared
// before it.
Mesh::Mesh(MeshData contents) : data(std::move(contents)), usedJoints(FindUsedJoints(data)) {
  if (data.parts.empty()) data.parts.push_back({0, data.indices.size(), 0, data.vertices.size()});
  for (const MeshPart& part : data.parts) CheckPart(data, part);
  for (const MeshVertex& vertex : data.vertices) bounds.Add(vertex.position);
}

std::vector<Color> Mesh::Colors() const {
  std::vector<Color> colors;
  colors.reserve(data.vertices.size());
  for (const MeshVertex& vertex : data.vertices) colors.push_back(ToColor(vertex.color));
  return colors;
}

void Mesh::SetColors(std::span<const Color> colors) {
  if (colors.size() != data.vertices.size()) {
    throw Error("{} colours for a mesh of {} vertices", colors.size(), data.vertices.size());
  }
  for (size_t i = 0; i < colors.size(); ++i) data.vertices[i].color = ToColor32(colors[i]);
  faded = std::ranges::any_of(colors, [](Color color) { return color.a < 1; });
  uploaded = false;
}

Mesh::~Mesh() {
  // `Cancel` waits for a build under way, so the thread is not still reading `data` when it goes.
  if (detailsLater) detailsLater->Cancel();
}

void Mesh::StartDetails() const {
  if (detailsAsked) return;
  // A flag of its own, because `detailsLater` is null both for a mesh too small for copies and
  // after the copies are taken.
  detailsAsked = true;
  detailsLater = MeshDetailsLater::Start(*this);
}

GeometryBuffer& Mesh::Geometry() const {
  StartDetails();
  if (!uploaded) {
    geometry.SetVertices(data.vertices.data(), data.vertices.size());
    uploaded = true;
  }
  if (!indicesUploaded) {
    geometry.SetIndices(data.indices);
    indicesUploaded = true;
  }
  if (detailsLater && detailsLater->IsDone()) {
    // The copies live on the GPU alone; outlines are made from the mesh itself.
    std::vector<uint32_t> all = data.indices;
    // The copies' `firstIndex` counts from here: after 900 indices of the mesh's own, their index
    // 30 lies at 930.
    all.insert(all.end(), detailsLater->indices.begin(), detailsLater->indices.end());
    geometry.SetIndices(all);
    // Published only now, so `Details` never lists copies whose indices are not yet in the buffer.
    details = std::move(detailsLater->details);
    detailsLater.reset();
  }
  return geometry;
}

}  // namespace modara
