/*
 * Turns a laid out block into textured quads. `BuildTextMesh` gets an atlas that holds the glyphs,
 * then runs a `LayerBuilder` over all lines for each layer, so that no glyph's outline covers its
 * neighbour's fill. Glyphs from colour faces are not in that atlas and go into a mesh of their
 * own. The block must come from the same `RichText` that is passed along, since each glyph looks
 * up its style by character index.
 */
#include "engine/ui/text/text_mesh.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/ui/text/color_glyph_page.h"
#include "engine/ui/text/distance_field.h"
#include "engine/ui/text/glyph_atlas.h"

namespace modara {
namespace {

/// The default outline: a share of the size, but never thinner than this many units.
constexpr float kOutlineShare = 0.105f;
constexpr float kThinnestOutline = 1.7f;

/// In ems: what a field records outside a glyph, and how much of it the soft edge needs.
constexpr float kReach = DistanceField::kReach / DistanceField::kTexelsPerEm;
constexpr float kSoftEdge = 0.05f;
constexpr float kCapHeight = 0.73f;

// `Drop` and `Outline` share colour and growth; only the shift downwards tells them apart.
enum class Layer { Drop, Outline, Fill };

class LayerBuilder {
 public:
  LayerBuilder(Layer layer, const TextPaint& paint, const GlyphAtlas& atlas, UiMesh& mesh)
      : layer(layer), paint(paint), atlas(atlas), mesh(mesh) {}

  void AddLine(const TextBlock& block, const TextLine& line, const RichText& text) {
    float pen = line.box.x;
    // The pen moves in the loop's own step, so that `continue` cannot skip an advance.
    for (int i = line.begin; i < line.end; pen += block.glyphs[i++].advance) {
      const PlacedGlyph& glyph = block.glyphs[i];
      const CharacterStyle& style = text.styles[glyph.character];
      const Color color = ColorOf(style);
      if (color.a <= 0) continue;
      if (const GlyphAtlas::Entry* entry = atlas.Find(glyph)) {
        AddField(*entry, glyph.origin, glyph.size, color);
        // Characters with a colour of their own stay flat. `Shade` recolours the last quad, so it
        // must come straight after `AddField`.
        if (layer == Layer::Fill && paint.fillBottom && !style.color) Shade(line, glyph.size);
      }
      // Each glyph draws its own piece of the underline, blank ones included, and the pieces meet.
      // The cut at the box leaves the spaces that end a line bare.
      const float end = std::min(pen + glyph.advance, line.box.Max().x);
      if ((paint.underline || style.underline) && end > pen) {
        AddField(atlas.Underline(), {pen, line.baseline}, glyph.size, color);
        Stretch(pen, end);
      }
    }
  }

 private:
  Color ColorOf(const CharacterStyle& style) const {
    const Color fill =
        style.color ? style.color->WithAlpha(style.color->a * paint.fill.a) : paint.fill;
    // The fill's alpha counts here too, so a faded character takes its outline along.
    // `paint.outline` must be set for any layer but `Fill`.
    return layer == Layer::Fill ? fill : paint.outline->WithAlpha(paint.outline->a * fill.a);
  }

  /// In ems.
  float Growth(float size) const {
    if (layer == Layer::Fill) return 0;
    const float width =
        paint.outlineWidth.value_or(std::max(size * kOutlineShare, kThinnestOutline));
    // A field records nothing beyond its reach, so wider outlines are capped. The cap also keeps
    // the trim in `AddField` from going negative.
    return std::min(width / size, kReach - kSoftEdge);
  }

  void AddField(const GlyphAtlas::Entry& entry, Vec2 origin, float size, Color color) {
    // The quad covers only as much of the field as this layer can ink: fewer pixels to shade.
    const float growth = Growth(size);
    const Vec2 trim(kReach - kSoftEdge - growth);
    // Converts the trim from ems to texture coordinates. The underline's slice has no width there,
    // so its share in x is 0. The division relies on `Find` returning no empty areas.
    const Vec2 uvTrim = trim * entry.uv.Size() / entry.area.Size();
    if (layer == Layer::Drop) origin.y -= paint.drop * size;
    mesh.AddQuad(Rect::FromCorners(origin + (entry.area.Min() + trim) * size,
                                   origin + (entry.area.Max() - trim) * size),
                 Rect::FromCorners(entry.uv.Min() + uvTrim, entry.uv.Max() - uvTrim), color,
                 DistanceField::Level(growth));
  }

  std::span<UiVertex> LastQuad() { return std::span(mesh.vertices).last(4); }

  void Shade(const TextLine& line, float size) {
    for (UiVertex& vertex : LastQuad()) {
      // 0 on the baseline, where `fillBottom` shows, and 1 at the top of the capitals, where the
      // fill does. Alpha stays the vertex's own.
      const float height = (vertex.position.y - line.baseline) / (size * kCapHeight);
      vertex.color = Lerp(paint.fillBottom->WithAlpha(vertex.color.a), vertex.color, height);
    }
  }

  void Stretch(float left, float right) {
    const std::span<UiVertex> quad = LastQuad();
    // The first two corners are the left ones, the last two the right ones.
    quad[0].position.x = quad[1].position.x = left;
    quad[2].position.x = quad[3].position.x = right;
  }

  Layer layer;
  const TextPaint& paint;
  const GlyphAtlas& atlas;
  UiMesh& mesh;
};

/// In their own colours, which the label's only fade, and with no outline: a picture's edge is
/// no shape to follow.
void AddColorGlyphs(const TextBlock& block, const RichText& text, const TextPaint& paint,
                    UiMesh& mesh) {
  const auto isColor = [](const PlacedGlyph& glyph) { return glyph.face && glyph.face->IsColor(); };
  // Without colour glyphs no page is asked for and `front` gains no mesh.
  if (std::ranges::none_of(block.glyphs, isColor)) return;
  const ColorGlyphPage& page = ColorGlyphPage::Holding(block.glyphs);
  UiMesh& pictures =
      mesh.front.emplace_back(UiMesh{.shading = UiShading::Picture, .texture = page.Picture()});
  for (const TextLine& line : block.lines) {
    for (int i = line.begin; i < line.end; ++i) {
      const PlacedGlyph& glyph = block.glyphs[i];
      const ColorGlyphPage::Entry* entry = page.Find(glyph);
      const CharacterStyle& style = text.styles[glyph.character];
      // Of a character's colour only the alpha counts here, since the picture brings its own hues.
      const float alpha = (style.color ? style.color->a : 1) * paint.fill.a;
      if (!entry || alpha <= 0) continue;
      pictures.AddQuad(Rect::FromCorners(glyph.origin + entry->area.Min() * glyph.size,
                                         glyph.origin + entry->area.Max() * glyph.size),
                       entry->uv, kWhite.WithAlpha(alpha));
    }
  }
}

}  // namespace

void BuildTextMesh(const TextBlock& block, const RichText& text, const TextPaint& paint,
                   UiMesh& mesh) {
  // This reference lasts only until the next call of `Holding`, but the mesh shares ownership of
  // the texture.
  const GlyphAtlas& atlas = GlyphAtlas::Holding(block.glyphs);
  mesh.shading = UiShading::Glyphs;
  mesh.texture = atlas.Picture();
  for (const Layer layer : {Layer::Drop, Layer::Outline, Layer::Fill}) {
    if (layer != Layer::Fill && !paint.outline) continue;
    // Without a shift the copy would lie exactly under the outline.
    if (layer == Layer::Drop && paint.drop == 0) continue;
    LayerBuilder builder(layer, paint, atlas, mesh);
    for (const TextLine& line : block.lines) builder.AddLine(block, line, text);
  }
  AddColorGlyphs(block, text, paint, mesh);
}

}  // namespace modara
