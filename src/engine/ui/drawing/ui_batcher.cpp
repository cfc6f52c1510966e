/*
 * Collects a canvas's meshes into batches that share shading, texture and clip shape, then draws
 * each batch with one call. Clear begins a round and sets the matrix that is used both to measure
 * and to draw; Add places, tints and clips a mesh and appends it to a batch; Draw joins all the
 * batches into one vertex buffer and walks through it. Meshes must be added from back to front,
 * since a batch is joined only where that leaves overlapping things in their order.
 */
#include "engine/ui/drawing/ui_batcher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/render/gpu/geometry_buffer.h"
#include "engine/render/gpu/program.h"
#include "engine/render/texture.h"
#include "engine/ui/drawing/ui_programs.h"

namespace modara {
namespace {

constexpr size_t kIndicesPerQuad = 6;

/// The least clip-space w of a corner in front of the eye.
constexpr float kNearestW = 1e-4f;
/// The least area, in square pixels, of a quad's triangle whose texture is measured.
constexpr float kLeastArea = 1e-4f;

/// Glyphs are drawn at the size of their distance field.
bool MipMapped(UiShading shading) { return shading != UiShading::Glyphs; }

Rect BoundsOf(std::span<const UiVertex> vertices) {
  Vec2 low = vertices.front().position;
  Vec2 high = low;
  for (const UiVertex& vertex : vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  return Rect::FromCorners(low, high);
}

/// The root lifts the middle tones, so that a greyed thing looks pale rather than dirty. The shader
/// does the same to pictures.
Color Grayed(Color color) {
  const float brightness = std::sqrt(glm::dot(color.Rgb(), Vec3(0.299f, 0.587f, 0.114f)));
  return {brightness, brightness, brightness, color.a};
}

}  // namespace

UiBatcher::UiBatcher() = default;
UiBatcher::~UiBatcher() = default;

void UiBatcher::Clear(const Mat4& toClip, Vec2 screenPixels) {
  canvasToClip = toClip;
  pixels = screenPixels;
  // The batches stay in the list with their vectors, to be filled again, but let go of their
  // textures. Infinity stands for nothing measured yet, so that any measurement is smaller.
  for (Batch& batch : batches) {
    batch.texture = batch.shape = nullptr;
    batch.vertices.clear();
    batch.covered.clear();
    batch.finestTexelsPerPixel = std::numeric_limits<float>::infinity();
  }
  used = 0;
}

void UiBatcher::Add(const UiMesh& mesh, const Placement& placement, UiTint tint,
                    const UiClip& clip) {
  AddOwn(mesh, placement, tint, clip);
  // The front parts come after the mesh's own quads, and so end up on top of them.
  for (const UiMesh& part : mesh.front) Add(part, placement, tint, clip);
}

void UiBatcher::AddOwn(const UiMesh& mesh, const Placement& placement, UiTint tint,
                       const UiClip& clip) {
  placed.clear();
  for (const UiVertex& vertex : mesh.vertices) {
    const Color color = (tint.gray ? Grayed(vertex.color) : vertex.color) * tint.color;
    placed.push_back({placement(vertex.position), vertex.uv, color, vertex.edge});
  }
  // Measured before clipping, which keeps the texture's scale but not the order of the quads.
  const float finest = FinestTexelsPerPixel(mesh);
  if (!clip.area.empty()) {
    clipped.clear();
    ClipQuads(placed, clip.area, clipped);
    placed.swap(clipped);
  }
  if (placed.empty()) return;

  // A picture gets its colours from the texture, so graying the vertices alone isn't enough and
  // the shader has to change too.
  const bool graysPicture = tint.gray && mesh.shading == UiShading::Picture;
  Batch& batch =
      BatchFor(graysPicture ? UiShading::Gray : mesh.shading, mesh, clip, BoundsOf(placed));
  batch.finestTexelsPerPixel = std::min(batch.finestTexelsPerPixel, finest);
  // With a shape, only what lies inside its pieces is added, each piece bringing its own texture
  // coordinates.
  if (!clip.shape) Append(batch, placed, mesh.additive, nullptr);
  for (const UiClip::Piece& piece : clip.pieces) {
    clipped.clear();
    ClipQuads(placed, piece.area, clipped);
    Append(batch, clipped, mesh.additive, &piece);
  }
}

UiBatcher::Batch& UiBatcher::BatchFor(UiShading shading, const UiMesh& mesh, const UiClip& clip,
                                      const Rect& bounds) {
  const auto overlaps = [&](const Rect& other) { return !other.Intersection(bounds).IsEmpty(); };
  // Looks from the newest batch backwards for one to join. If batch 1 matches and batch 2 doesn't,
  // the mesh may still join batch 1 as long as it touches nothing in batch 2; otherwise it would
  // be drawn beneath what it should cover, and a new batch begins. A matching batch may overlap,
  // because its own quads keep their order.
  for (size_t i = used; i-- > 0;) {
    Batch& batch = batches[i];
    if (batch.shading == shading && batch.texture == mesh.texture && batch.shape == clip.shape) {
      // Each rectangle is kept by itself, as one around them all would also claim the gaps between
      // them.
      batch.covered.push_back(bounds);
      return batch;
    }
    if (std::any_of(batch.covered.begin(), batch.covered.end(), overlaps)) break;
  }
  if (used == batches.size()) batches.emplace_back();
  Batch& batch = batches[used++];
  batch.shading = shading;
  batch.texture = mesh.texture;
  batch.shape = clip.shape;
  batch.covered.push_back(bounds);
  return batch;
}

float UiBatcher::TexelsPerPixel(std::span<const UiVertex> quad, Vec2 textureSize) const {
  std::array<Vec2, 4> onScreen;
  for (size_t i = 0; i < 4; ++i) {
    const Vec4 clip = canvasToClip * Vec4(quad[i].position, 0, 1);
    // Reaching behind the eye, it may be seen from as near as can be.
    if (clip.w < kNearestW) return 0;
    // From clip space, -1 to 1, to pixels: 0.5 on a screen 1000 wide is at 750.
    onScreen[i] = (Vec2(clip) / clip.w + 1.f) / 2.f * pixels;
  }
  // Seen at a slant, a quad's far end is shrunk the most: its near corner decides.
  float finest = std::numeric_limits<float>::infinity();
  for (const auto& [corner, next, previous] : {std::array<size_t, 3>{0, 1, 3}, {2, 3, 1}}) {
    const glm::mat2 across(onScreen[next] - onScreen[corner],
                           onScreen[previous] - onScreen[corner]);
    // A triangle seen edge-on has no usable inverse. If both are skipped the result stays
    // infinite, which counts as not measured.
    if (std::abs(glm::determinant(across)) < kLeastArea) continue;
    const glm::mat2 uv(quad[next].uv - quad[corner].uv, quad[previous].uv - quad[corner].uv);
    // The texture's pixels for each pixel of the screen to the right, and for each one up.
    const glm::mat2 texels =
        glm::mat2(textureSize.x, 0, 0, textureSize.y) * uv * glm::inverse(across);
    // The larger length is the direction in which the texture is shrunk the most. A texture 256
    // wide and high, shown whole on a square of 128 pixels, gives 2.
    finest = std::min(finest, std::max(glm::length(texels[0]), glm::length(texels[1])));
  }
  return finest;
}

float UiBatcher::FinestTexelsPerPixel(const UiMesh& mesh) const {
  float finest = std::numeric_limits<float>::infinity();
  if (!mesh.texture || !MipMapped(mesh.shading)) return finest;
  const Vec2 size(mesh.texture->Width(), mesh.texture->Height());
  auto fill = mesh.fills.begin();
  for (size_t quad = 0; quad * 4 + 4 <= placed.size(); ++quad) {
    // Walks `fills` in step with the quads, so its numbers must be in ascending order; the quads
    // it names are left out of the measurement.
    if (fill != mesh.fills.end() && *fill == quad) {
      ++fill;
      continue;
    }
    finest = std::min(finest, TexelsPerPixel(std::span(placed).subspan(quad * 4, 4), size));
  }
  return finest;
}

void UiBatcher::Append(Batch& batch, std::span<const UiVertex> quads, bool additive,
                       const UiClip::Piece* piece) {
  for (const UiVertex& vertex : quads) {
    const float alpha = Clamp01(vertex.color.a);
    // With premultiplied blending an alpha of 0 hides nothing behind it, so the colour is purely
    // added. That lets additive and ordinary quads share a batch.
    const Color premultiplied = (vertex.color * alpha).WithAlpha(additive ? 0 : alpha);
    // Takes the position back into the piece's own space, and from there to the shape's texture.
    const Vec2 shapeUv = piece ? piece->texture(piece->quad.Undo(vertex.position)) : Vec2(0);
    batch.vertices.push_back(
        {vertex.position, vertex.uv, ToColor32(premultiplied), {shapeUv, vertex.edge}});
  }
}

void UiBatcher::Upload() {
  using Type = VertexAttribute::Type;
  if (!geometry) {
    geometry = std::make_unique<GeometryBuffer>(
        sizeof(GpuVertex),
        std::vector<VertexAttribute>{{2, Type::Float, offsetof(GpuVertex, position)},
                                     {2, Type::Float, offsetof(GpuVertex, uv)},
                                     {4, Type::UnitByte, offsetof(GpuVertex, color)},
                                     {3, Type::Float, offsetof(GpuVertex, shapeUvAndEdge)}});
  }
  joined.clear();
  for (const Batch& batch : std::span(batches).first(used)) {
    joined.insert(joined.end(), batch.vertices.begin(), batch.vertices.end());
  }
  geometry->SetVertices(joined.data(), joined.size());

  // The index pattern is the same for every quad, so it is rebuilt only when there are more quads
  // than ever before. It then covers twice the need: 400 vertices are 100 quads, and 200 get
  // indices.
  if (joined.size() / 4 <= indexedQuads) return;
  indexedQuads = joined.size() / 2;
  std::vector<uint32_t> indices;
  for (uint32_t first = 0; first < indexedQuads * 4; first += 4) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  geometry->SetIndices(indices);
}

void UiBatcher::Draw(DepthUse depth) {
  if (used == 0) return;
  Upload();
  std::vector<const Texture*> textures;
  for (const Batch& batch : std::span(batches).first(used)) {
    textures.insert(textures.end(), {batch.texture.get(), batch.shape.get()});
    if (batch.texture && MipMapped(batch.shading) && std::isfinite(batch.finestTexelsPerPixel)) {
      // The finest scale in the batch decides the level, so that no measured quad gets less detail
      // than it shows.
      batch.texture->DrawnAtLevel(Texture::LevelFor(batch.finestTexelsPerPixel));
    }
  }
  Texture::DecodeAhead(textures);
  DrawState{.blend = true, .depth = depth}.Apply();
  // The batches lie in the buffer in this same order, so each one's indices begin where the last
  // one's ended. Eight vertices are two quads and 12 indices.
  size_t firstIndex = 0;
  for (const Batch& batch : std::span(batches).first(used)) {
    const size_t indexCount = batch.vertices.size() / 4 * kIndicesPerQuad;
    // A batch can be empty when the pieces of its shape have clipped everything away.
    if (indexCount == 0) continue;
    Program& program = UiProgram(batch.shading, batch.shape != nullptr);
    program.Use();
    program.Set("canvasToClip", canvasToClip);
    program.Set("picture", 0);
    program.Set("shape", 1);
    if (batch.texture) batch.texture->Bind(0, {.mipmaps = MipMapped(batch.shading)});
    if (batch.shape) batch.shape->Bind(1, {});
    geometry->Draw(firstIndex, indexCount);
    firstIndex += indexCount;
  }
}

}  // namespace modara
