#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/text/distance_field.h"

namespace modara {
namespace {

/// In ems from the baseline.
constexpr float kUnderlineTop = -0.24f;
constexpr float kUnderlineBottom = -0.33f;

/// Fewer than this many glyphs are not worth a thread.
constexpr std::size_t kGlyphsPerThread = 4;
constexpr std::size_t kMostThreads = 8;

/// The fields of the outlines, in their order. A field takes a fraction of a millisecond, and a
/// page's first labels ask for some hundred of them, so they are made side by side.
std::vector<DistanceField> FieldsOf(const std::vector<GlyphOutline>& outlines,
                                    const std::vector<float>& growths) {
  std::vector<DistanceField> fields(outlines.size());
  const auto make = [&](std::size_t first, std::size_t step) {
    for (std::size_t i = first; i < outlines.size(); i += step) {
      fields[i] = DistanceField::Of(outlines[i], growths[i]);
    }
  };
  const std::size_t threads = std::min(outlines.size() / kGlyphsPerThread, kMostThreads);
  {
    std::vector<std::jthread> helpers;
    for (std::size_t i = 1; i < threads; ++i) helpers.emplace_back(make, i, threads);
    make(0, std::max<std::size_t>(threads, 1));
  }
  return fields;
}

}  // namespace

GlyphAtlas::GlyphAtlas(int side)
    : side(side), texture(std::make_shared<Texture>(side, side, Texture::Format::Red)) {
  const GlyphOutline bar{
      {{0, kUnderlineBottom}, {0, kUnderlineTop}, {0.5f, kUnderlineTop}, {0.5f, kUnderlineBottom}}};
  underline = *Add(DistanceField::Of(bar, 0));
  underline.uv.x = underline.uv.Center().x;
  underline.uv.width = 0;
}

const GlyphAtlas& GlyphAtlas::Holding(std::span<const PlacedGlyph> glyphs) {
  static GlyphAtlas current(kFirstSide);
  if (!current.AddAll(glyphs)) {
    current = GlyphAtlas(std::min(current.side * 2, kLargestSide));
    current.AddAll(glyphs);
  }
  return current;
}

const GlyphAtlas::Entry* GlyphAtlas::Find(const PlacedGlyph& glyph) const {
  const auto found = entries.find({glyph.face, glyph.id});
  return found != entries.end() && !found->second.area.IsEmpty() ? &found->second : nullptr;
}

bool GlyphAtlas::AddAll(std::span<const PlacedGlyph> glyphs) {
  // A face reads its outlines on one thread at a time.
  std::vector<std::pair<const FontFace*, std::uint32_t>> fresh;
  std::vector<GlyphOutline> outlines;
  std::vector<float> growths;
  for (const PlacedGlyph& glyph : glyphs) {
    const std::pair key(glyph.face, glyph.id);
    if (!glyph.face || glyph.face->IsColor() || entries.contains(key) ||
        std::ranges::count(fresh, key) > 0) {
      continue;
    }
    fresh.push_back(key);
    outlines.push_back(glyph.face->Outline(glyph.id));
    growths.push_back(glyph.face->Emboldening());
  }
  const std::vector<DistanceField> fields = FieldsOf(outlines, growths);
  for (std::size_t i = 0; i < fresh.size(); ++i) {
    const std::optional<Entry> entry = Add(fields[i]);
    if (!entry) return false;
    entries.emplace(fresh[i], *entry);
  }
  return true;
}

std::optional<GlyphAtlas::Entry> GlyphAtlas::Add(const DistanceField& field) {
  if (field.texels.empty()) return Entry{};
  if (cursor.x + field.width > side) {
    cursor = {0, cursor.y + rowHeight};
    rowHeight = 0;
  }
  if (cursor.y + field.height > side) return std::nullopt;
  // Fields fade to zero at their borders, so they need no gap between them.
  texture->Update({cursor.x, cursor.y, field.width, field.height}, field.texels);
  const Vec2 size(field.width, field.height);
  const Entry entry{
      Rect::FromCorners(field.corner, field.corner + size / DistanceField::kTexelsPerEm),
      Rect::FromCorners(Vec2(cursor) / Vec2(side), (Vec2(cursor) + size) / Vec2(side))};
  cursor.x += field.width;
  rowHeight = std::max(rowHeight, field.height);
  return entry;
}

}  // namespace modara
