#include "engine/render/passes/outline_batch.h"

#include <algorithm>

namespace modara {
namespace {

/// An outline is one pixel wide on targets up to this height, and grows with larger ones.
constexpr float kReferenceHeight = 1170;
/// In world units, so that distant figures don't drown in their outlines.
constexpr float kWidest = 0.0077f;
constexpr float kThinnestPixels = 0.35f;

/// The band that can show, as cosines between a normal and the direction to the eye.
constexpr float kBandFront = 0.1f;
constexpr float kBandBack = -0.4f;

/// A triangle is in the band when its corners together have all of these.
enum Side : uint8_t { kBehindFront = 1, kBeforeBack = 2, kHasWidth = 4, kInBand = 7 };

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
  const auto source = meshVertices.subspan(part.firstVertex, part.vertexCount);
  sides.resize(source.size());
  for (size_t i = 0; i < source.size(); ++i) {
    const Vec3 toEye = Vec3(eye) - source[i].position * eye.w;
    const float facing = glm::dot(source[i].normal, toEye) / glm::length(toEye);
    sides[i] = (facing < kBandFront) * kBehindFront | (facing > kBandBack) * kBeforeBack |
               (source[i].toon.outline > 0) * kHasWidth;
  }

  const Mat3 normalToWorld = glm::transpose(Mat3(toLocal));
  copies.assign(source.size(), kNotCopied);
  const auto copy = [&](uint32_t i) {
    if (copies[i] == kNotCopied) {
      copies[i] = vertices.size();
      const MeshVertex& vertex = source[i];
      const Vec3 outward = glm::normalize(normalToWorld * vertex.normal);
      const float push = width * vertex.toon.outline / ToonWeights::kFullOutline;
      vertices.push_back({.position = Vec3(toWorld * Vec4(vertex.position, 1)) + outward * push,
                          .color = InkOf(ToColor(vertex.color) * material.color)});
    }
    indices.push_back(copies[i]);
  };

  // Reversing the winding turns the inside out.
  const size_t second = IsMirrored(toWorld) ? 1 : 2;
  for (size_t at = part.firstIndex; at < part.firstIndex + part.indexCount; at += 3) {
    const uint32_t a = meshIndices[at] - part.firstVertex;
    const uint32_t b = meshIndices[at + second] - part.firstVertex;
    const uint32_t c = meshIndices[at + 3 - second] - part.firstVertex;
    if ((sides[a] | sides[b] | sides[c]) != kInBand) continue;
    copy(a);
    copy(b);
    copy(c);
  }
}

MeshDraw OutlineBatch::Finish() {
  geometry.SetVertices(vertices.data(), vertices.size());
  geometry.SetIndices(indices);
  return {.geometry = &geometry, .indexCount = indices.size(), .material = &ink};
}

}  // namespace modara
