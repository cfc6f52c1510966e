#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/ui/text/distance_field.h"

namespace modara {
namespace {

/// In ems from the baseline.
constexpr float kUnderlineTop = -0.24f;
constexpr float kUnderlineBottom = -0.33f;

}  // namespace

GlyphAtlas::GlyphAtlas() : texture(std::make_shared<Texture>(kSide, kSide, Texture::Format::Red)) {
  const GlyphOutline bar{
      {{0, kUnderlineBottom}, {0, kUnderlineTop}, {0.5f, kUnderlineTop}, {0.5f, kUnderlineBottom}}};
  underline = *Add(DistanceField::Of(bar, 0));
  underline.uv.x = underline.uv.Center().x;
  underline.uv.width = 0;
}

const GlyphAtlas& GlyphAtlas::Holding(std::span<const PlacedGlyph> glyphs) {
  static GlyphAtlas current;
  if (!current.AddAll(glyphs)) {
    current = GlyphAtlas();
    current.AddAll(glyphs);
  }
  return current;
}

const GlyphAtlas::Entry* GlyphAtlas::Find(const PlacedGlyph& glyph) const {
  const auto found = entries.find({glyph.face, glyph.id});
  return found != entries.end() && !found->second.area.IsEmpty() ? &found->second : nullptr;
}

bool GlyphAtlas::AddAll(std::span<const PlacedGlyph> glyphs) {
  for (const PlacedGlyph& glyph : glyphs) {
    if (!glyph.face || entries.contains({glyph.face, glyph.id})) continue;
    const std::optional<Entry> entry =
        Add(DistanceField::Of(glyph.face->Outline(glyph.id), glyph.face->Emboldening()));
    if (!entry) return false;
    entries.emplace(std::pair(glyph.face, glyph.id), *entry);
  }
  return true;
}

std::optional<GlyphAtlas::Entry> GlyphAtlas::Add(const DistanceField& field) {
  if (field.texels.empty()) return Entry{};
  if (cursor.x + field.width > kSide) {
    cursor = {0, cursor.y + rowHeight};
    rowHeight = 0;
  }
  if (cursor.y + field.height > kSide) return std::nullopt;
  // Fields fade to zero at their borders, so they need no gap between them.
  texture->Update({cursor.x, cursor.y, field.width, field.height}, field.texels);
  const Vec2 size(field.width, field.height);
  const Entry entry{
      Rect::FromCorners(field.corner, field.corner + size / DistanceField::kTexelsPerEm),
      Rect::FromCorners(Vec2(cursor) / Vec2(kSide), (Vec2(cursor) + size) / Vec2(kSide))};
  cursor.x += field.width;
  rowHeight = std::max(rowHeight, field.height);
  return entry;
}

}  // namespace modara
