#include "engine/render/passes/outline_batch.h"

#include <algorithm>

namespace modara {
namespace {

/// An outline is one pixel wide on targets up to this height, and grows with larger ones.
constexpr float kReferenceHeight = 1170;
/// In world units, so that distant figures don't drown in their outlines.
constexpr float kWidest = 0.0077f;
constexpr float kThinnestPixels = 0.35f;

/// A back face is wholly hidden behind the mesh once the squared cosine between its normal and the
/// line of sight exceeds this, for each pixel of the outline's width, and so does that of its
/// neighbours.
constexpr float kBandPerPixel = 0.08f;

constexpr uint32_t kNotCopied = ~0u;

Color32 InkOf(Color surface) {
  const Vec3 base = surface.Rgb();
  return ToColor32(Color::FromVec4({base * (base * Vec3(0.55f, 0.42f, 0.5f) + 0.08f), 1}));
}

}  // namespace

OutlineBatch::OutlineBatch() {
  ink.shading = Shading::Unlit;
  ink.twoSided = false;
}

void OutlineBatch::Clear() {
  vertices.clear();
  indices.clear();
}

void OutlineBatch::Add(const View& view, std::span<const MeshVertex> meshVertices,
                       std::span<const uint32_t> meshIndices, const MeshPart& part,
                       const Material& material, const Mat4& toWorld, float depth) {
  const float pixel = view.PixelSizeAt(std::max(depth, view.lens.nearClip));
  const float width =
      material.outline *
      std::min(pixel * std::max(view.pixelSize.y / kReferenceHeight, 1.0f), kWidest);
  if (width < pixel * kThinnestPixels) return;

  const Mat4 toLocal = glm::inverse(toWorld);
  const Vec4 eye =
      toLocal * (view.lens.orthographic ? Vec4(-view.forward, 0) : Vec4(view.position, 1));
  FindBackFaces(meshVertices, meshIndices.subspan(part.firstIndex, part.indexCount), eye,
                kBandPerPixel * width / pixel);

  const Mat3 normalToWorld = glm::transpose(Mat3(toLocal));
  copies.assign(part.vertexCount, kNotCopied);
  const auto add = [&](uint32_t index) {
    uint32_t& copy = copies[index - part.firstVertex];
    if (copy == kNotCopied) {
      copy = vertices.size();
      const MeshVertex& vertex = meshVertices[index];
      const Vec3 outward = glm::normalize(normalToWorld * vertex.normal);
      const float push = width * vertex.toon.outline / ToonWeights::kFullOutline;
      vertices.push_back({.position = Vec3(toWorld * Vec4(vertex.position, 1)) + outward * push,
                          .color = InkOf(ToColor(vertex.color) * material.color)});
    }
    indices.push_back(copy);
  };

  const bool mirrored = IsMirrored(toWorld);
  for (const auto& [a, b, c] : backFaces) {
    if (!(inSight[a] | inSight[b] | inSight[c])) continue;
    if (!(meshVertices[a].toon.outline | meshVertices[b].toon.outline |
          meshVertices[c].toon.outline)) {
      continue;
    }
    // Reversing the winding turns the inside out.
    add(a);
    add(mirrored ? b : c);
    add(mirrored ? c : b);
  }
}

// It goes by the triangles, not by the vertex normals, which artists bend for softer light.
void OutlineBatch::FindBackFaces(std::span<const MeshVertex> meshVertices,
                                 std::span<const uint32_t> triangles, Vec4 eye, float band) {
  inSight.assign(meshVertices.size(), false);
  backFaces.clear();
  for (size_t at = 0; at < triangles.size(); at += 3) {
    const uint32_t a = triangles[at], b = triangles[at + 1], c = triangles[at + 2];
    const Vec3 corner = meshVertices[a].position;
    const Vec3 normal =
        glm::cross(meshVertices[b].position - corner, meshVertices[c].position - corner);
    const Vec3 toEye = Vec3(eye) - corner * eye.w;
    const float facing = glm::dot(normal, toEye);
    if (facing <= 0) backFaces.push_back({a, b, c});
    if (facing > 0 || facing * facing < band * glm::dot(normal, normal) * glm::dot(toEye, toEye)) {
      inSight[a] = inSight[b] = inSight[c] = true;
    }
  }
}

MeshDraw OutlineBatch::Finish() {
  geometry.SetVertices(vertices.data(), vertices.size());
  geometry.SetIndices(indices);
  return {.geometry = &geometry, .indexCount = indices.size(), .material = &ink};
}

}  // namespace modara
