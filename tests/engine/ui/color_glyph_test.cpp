// Emoji are drawn from the colour font's pictures, beside the distance fields of other glyphs.

#include <set>

#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/ui/drawing/ui_batcher.h"
#include "engine/ui/text.h"
#include "engine/ui/text/color_glyph_page.h"
#include "engine/ui/text/font_face.h"
#include "engine/ui/text/unicode.h"
#include "engine/ui/ui_test.h"

namespace modara {
namespace {

TextBlock Laid(std::string_view text) {
  return Paragraph(RichText::Parse(text), {.size = 10}).Break(1e6);
}

/// The glyphs of `block` drawn from colour faces that take room: a joiner left over is a blank.
std::vector<PlacedGlyph> ColorGlyphsOf(const TextBlock& block) {
  std::vector<PlacedGlyph> found;
  for (const PlacedGlyph& glyph : block.glyphs) {
    if (glyph.face && glyph.face->IsColor() && glyph.advance > 0) found.push_back(glyph);
  }
  return found;
}

/// A tenth of it opaque, at least. (This font draws families as grey figures on a tile, and a
/// letter left over as one flat letter.)
bool ShowsAPicture(const GlyphBitmap& bitmap) {
  size_t opaque = 0;
  for (size_t i = 3; i < bitmap.rgba.size(); i += 4) opaque += bitmap.rgba[i] == 255;
  return opaque > 0 && opaque * 10 >= bitmap.rgba.size() / 4;
}

TEST(ColorGlyphTest, EachEmojiSequenceIsOnePictureOnTheEmojiFace) {
  const std::pair<const char*, size_t> cases[] = {
      {"\U0001F1EB\U0001F1F7", 1},                        // a flag's two letters
      {"\U0001F469\u200D\U0001F469\u200D\U0001F467", 1},  // a family, joined
      {"\U0001F44D\U0001F3FD", 1},                        // a skin tone
      {"\u2728", 1},                                      // a picture by default
      {"\u2764\uFE0F", 1},                                // a picture when asked
      {"1\uFE0F\u20E3", 1},                               // a keycap, on a digit
      {"\U0001F1EB\U0001F1F7\U0001F1E9", 2},              // a letter left over
      {"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F", 1},  // in tags
      {"\u200D\U0001F1EB\U0001F1F7\U0001F469\u200D", 2},  // joiners with nothing to join
      {"\U0001F3FD\uFE0F", 1},                            // a skin tone alone
      {"Mia \U0001F1EB\U0001F1F7\U0001F469\u200D\U0001F469\u200D\U0001F467\u2728", 3},
  };
  for (const auto& [text, pictures] : cases) {
    SCOPED_TRACE(text);
    const TextBlock block = Laid(text);
    const std::vector<PlacedGlyph> colored = ColorGlyphsOf(block);
    ASSERT_EQ(colored.size(), pictures);
    for (const PlacedGlyph& glyph : colored) {
      const GlyphBitmap bitmap = glyph.face->Bitmap(glyph.id);
      EXPECT_GT(bitmap.texelsPerEm, 50);
      EXPECT_TRUE(ShowsAPicture(bitmap));
    }
    // Nothing of a sequence is left over to be drawn from another face.
    for (const PlacedGlyph& glyph : block.glyphs) {
      if (glyph.face && !glyph.face->IsColor()) {
        EXPECT_LT(glyph.character, 4);
      }
    }
  }
  EXPECT_EQ(MissingGlyphs("Mia 🇫🇷👩‍👩‍👧✨"), "");
  EXPECT_TRUE(ColorGlyphsOf(Laid("Mia, 1 + 1 = 2")).empty());
}

TEST(ColorGlyphTest, APageFullOfPicturesGivesWayToALargerOne) {
  std::u32string faces;
  for (char32_t face = U'\U0001F600'; face < U'\U0001F614'; ++face) faces += face;
  const TextBlock block = Laid(EncodeUtf8(faces));
  const ColorGlyphPage& page = ColorGlyphPage::Holding(block.glyphs);
  EXPECT_GT(page.Picture()->Width(), ColorGlyphPage::kFirstSide);
  std::set<std::pair<float, float>> corners;
  for (const PlacedGlyph& glyph : block.glyphs) {
    const ColorGlyphPage::Entry* entry = page.Find(glyph);
    ASSERT_TRUE(entry);
    EXPECT_TRUE(corners.emplace(entry->uv.x, entry->uv.y).second);
    for (const PlacedGlyph& other : block.glyphs) {
      const ColorGlyphPage::Entry* near = page.Find(other);
      ASSERT_TRUE(near);
      if (near != entry) {
        EXPECT_TRUE(near->uv.Intersection(entry->uv).IsEmpty());
      }
    }
  }
}

TEST(ColorGlyphTest, TheMeshDrawsPicturesInFrontWithNoOutlineAndOnlyTheLabelsAlpha) {
  const TextPaint paint{.fill = Color{0.29f, 0.1f, 0.48f, 0.5f}, .outline = kWhite};
  const auto build = [&](std::string_view text) {
    UiMesh mesh;
    BuildTextMesh(Laid(text), RichText::Parse(text), paint, mesh);
    return mesh;
  };
  const UiMesh plain = build("AB");
  const UiMesh mesh = build("A✨B");
  EXPECT_EQ(mesh.vertices.size(), plain.vertices.size());
  ASSERT_EQ(mesh.front.size(), 1);
  const UiMesh& pictures = mesh.front[0];
  EXPECT_EQ(pictures.shading, UiShading::Picture);
  EXPECT_EQ(pictures.texture, ColorGlyphPage::Holding({}).Picture());
  ASSERT_EQ(pictures.vertices.size(), 4);
  for (const UiVertex& vertex : pictures.vertices) EXPECT_EQ(vertex.color, kWhite.WithAlpha(0.5f));
  // See-through characters, as a typewriter hides those that are still to come, draw nothing.
  EXPECT_TRUE(build("A<color=#FFFFFF00>✨</color>B").front[0].vertices.empty());
  EXPECT_TRUE(plain.front.empty());

  UiBatcher batcher;
  batcher.Clear(Mat4(1), Vec2(100));
  batcher.Add(mesh, Placement(), {kWhite}, {});
  EXPECT_EQ(batcher.DrawCount(), 2);
}

using ColorGlyphDrawingTest = UiTest;

TEST_F(ColorGlyphDrawingTest, AFlagShowsItsOwnColoursInAnOutlinedLabel) {
  Show(
      R"({"name": "label", "components": {"UiRect": {"size": [200, 120]}, "Text": {"text": "✨🇫🇷", "size": 60,
           "color": "#00FF00", "outline": "#000000"}}})");
  // Second on its page, which is painted afresh for it.
  const PlacedGlyph& flag = On<Text>("label").Block().glyphs.back();
  ASSERT_TRUE(flag.face->IsColor());
  const Image shot = TakeScreenshot();
  std::string stripes;
  for (const float x : {0.3f, 0.62f, 0.95f}) {
    const IVec2 pixel = Pixel(flag.origin + Vec2(x, 0.34f) * flag.size);
    const Color32 c = shot.At(pixel.x, shot.Height() - 1 - pixel.y);
    stripes += "krg?b??w"[(c.r > 127) + 2 * (c.g > 127) + 4 * (c.b > 127)];
  }
  EXPECT_EQ(stripes, "bwr");
}

}  // namespace
}  // namespace modara
