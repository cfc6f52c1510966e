/*
 * Checks text from its markup down to the pixels: parsing tags, finding clusters and line breaks,
 * choosing fonts, building distance fields, packing them into an atlas, and the Text component
 * that uses it all. Most tests shape a short string with Shape, break it at some width and look at
 * the lines and glyphs. Widths are given as the width of another string, so they do not depend on
 * a font's measures. The language setting and the glyph atlas are shared between tests, so a test
 * that changes the language sets it back to "en".
 */
#include "engine/ui/text.h"

#include <map>
#include <set>

#include "engine/render/texture.h"
#include "engine/ui/text/breaks.h"
#include "engine/ui/text/distance_field.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/unicode.h"
#include "engine/ui/ui_test.h"

namespace modara {
namespace {

using testing::ElementsAre;

// Sets the text at size 10; the lines come later, from Break, so one paragraph can be broken at
// several widths.
Paragraph Shape(std::string_view markup) { return {RichText::Parse(markup), {.size = 10}}; }

/// The lines of `text` at the width of `room`, joined by "|".
std::string Wrapped(std::string_view text, std::string_view room) {
  const Paragraph paragraph = Shape(text);
  // A width of 1e6 keeps the room on one line, whose length then becomes the limit for the text.
  const TextBlock block = paragraph.Break(Shape(room).Break(1e6).size.x);
  std::u32string lines = paragraph.Source().characters;
  // Goes from the last line back to the second, because each "|" shifts what follows it. For three
  // lines starting at 0, 2 and 4 it inserts at 4, then at 2.
  for (size_t i = block.lines.size(); i-- > 1;) {
    // A line begins at a glyph, which in turn names its character in the source; the two counts
    // can differ.
    lines.insert(block.glyphs[block.lines[i].begin].character, U"|");
  }
  return EncodeUtf8(lines);
}

TEST(RichTextTest, ReadsItsTagsAndLeavesAllElse) {
  const std::pair<const char*, const char*> cases[] = {
      {"a<b>b<u>c</b>d</u>", "abcd"},
      {"1 < 2 > 0 <3", "1 < 2 > 0 <3"},
      {"<i>x</i></b>", "<i>x</i></b>"},
      {"<color=nope><size=-1><size=>x", "<color=nope><size=-1><size=>x"},
      {"<col<color=#fff>or", "<color"},
      {"bad\xff\xe3\x81", "bad\uFFFD\uFFFD\uFFFD"}};
  for (const auto& [markup, shown] : cases) {
    // Tags may close out of order. A closing tag with nothing to close and a tag with a bad value
    // stay as text, and text that looks like a tag after an inner one is removed is not read
    // again. Each malformed byte gives one U+FFFD.
    EXPECT_EQ(EncodeUtf8(RichText::Parse(markup).characters), shown);
  }

  const RichText text =
      RichText::Parse("é<color=#f00>a<link=\"user\"><color=#00f>b</color>c</link></color>d");
  // The characters are é, a, b, c and d, counted from 0 by character and not by byte. So "b" is
  // blue, "c" is red again once the inner colour closes, and the link covers 2 up to but not
  // including 4.
  EXPECT_EQ(text.styles[2].color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(text.styles[3].color, (Color{1, 0, 0, 1}));
  EXPECT_FALSE(text.styles[4].color);
  EXPECT_THAT(text.links, ElementsAre(testing::FieldsAre("user", 2, 4)));
}

TEST(ParagraphTest, BreaksLinesAsEachScriptDoes) {
  // The space after "two" may hang over the edge, as the room was measured without it.
  EXPECT_EQ(Wrapped("one two three", "one two"), "one two |three");
  // Each line break ends the line it is on, so the empty line holds one of its own.
  EXPECT_EQ(Wrapped("a\n\nb", "a b c d"), "a\n|\n|b");
  // A word wider than the room is split, and even a room too narrow for one letter gets one on
  // each line.
  EXPECT_EQ(Wrapped("mmmmm", "mm"), "mm|mm|m");
  EXPECT_EQ(Wrapped("mm", "i"), "m|m");
  // "。" may not start a line, so "ね" moves down with it although it would have fitted.
  EXPECT_EQ(Wrapped("ですね。はい", "ですね"), "です|ね。は|い");
  EXPECT_EQ(Wrapped("はいゲーム", "はいゲ"), "はい|ゲーム");
  EXPECT_EQ(Wrapped("정말 예뻐요", "정말 예뻐"), "정말 |예뻐요");
  EXPECT_EQ(Wrapped("เริ่มเล่น", "เริ่มเล่"), "เริ่ม|เล่น");
  EXPECT_EQ(Wrapped("ที่นี่", "i"), "ที่|นี่");
  // There is room for a bit more than one flag, but the second moves down whole.
  EXPECT_EQ(Wrapped("Mia 🇫🇷🇫🇷", "Mia 🇫🇷i"), "Mia 🇫🇷|🇫🇷");
  // Set strictly, as Japanese is, a line never starts with a small kana or the length mark.
  SetBreakLanguage("ja");
  EXPECT_EQ(Wrapped("はいゲーム", "はいゲ"), "はい|ゲーム");
  EXPECT_EQ(Wrapped("あちょっと", "あちょ"), "あ|ちょっ|と");
  // The setting outlasts the test, so it is put back for those that follow.
  SetBreakLanguage("en");
}

TEST(ParagraphTest, ThaiBreaksOnlyBetweenWords) {
  const std::vector<std::string> words = {"ฉัน", "ชอบ", "ชุด", "สวย", "มาก", "เรา", "ไป", "ทะเล",
                                          "กิน", "ข้าว", "แม่", "ใส่",  "เสื้อ", "สี",   "แดง"};
  SetBreakLanguage("th");
  std::string text;
  std::set<int> starts;
  for (const std::string& word : words) {
    // Notes where the word will start, counted in characters, before it is appended.
    starts.insert(static_cast<int>(DecodeUtf8(text).size()));
    text += word;
  }
  const Paragraph paragraph = Shape(text);
  for (const char* room : {"ทะเลข้าว", "แม่ใส่เสื้อ", "ฉันชอบชุดสวย"}) {
    const TextBlock block = paragraph.Break(Shape(room).Break(1e6).size.x);
    // Makes sure that the text did wrap, as the checks below would prove little on a single line.
    EXPECT_GT(block.lines.size(), 2u) << room;
    EXPECT_FALSE(block.splitsWord) << room;
    for (const TextLine& line : block.lines) {
      EXPECT_TRUE(starts.contains(block.glyphs[line.begin].character)) << room;
    }
  }
  SetBreakLanguage("en");
}

TEST(ParagraphTest, AnyTextIsLaidOutWithoutCuttingACluster) {
  std::string stacked = "Z";
  // 4000 marks on one letter are a single cluster, so they must stay on one line even at a width
  // of 0.
  for (int i = 0; i < 2000; ++i) stacked += "\u0335\u0321";
  std::string many;
  while (many.size() < 30000) many += "ab 🇫🇷ก่";
  const std::string names[] = {"Mia 🇫🇷👩‍👩‍👧✨",
                               "🇫🇷🇩🇪🇮🇹🇯",
                               "👋🏽👋🏿👩🏾‍🦱",
                               "Ze\u0301\u0302\u0323\u0330o",
                               "مريم الزهراء",
                               "สมศรี ใจดี",
                               "김지민",
                               "\u110C\u1175\u1106\u1175\u11AB",
                               "さくらちゃん",
                               stacked,
                               many,
                               "bad\xff\xc0\xafx",
                               "\xed\xa0\x80\xed\xb0\x80",
                               "\uFFFF\U000E0001\U0002FFFF\U0010FFFF"};
  for (const std::string& name : names) {
    // Taken as plain text, so nothing in a name is read as a tag.
    const Paragraph paragraph(RichText::Plain(name), {.size = 10});
    const std::vector<size_t> clusters = ClusterBoundaries(paragraph.Source().characters);
    // Zero forces a break at each place that allows one, and 1e6 allows for none but forced ones.
    for (const float width : {0.f, 25.f, 1e6f}) {
      const TextBlock block = paragraph.Break(width);
      ASSERT_FALSE(block.lines.empty()) << name.substr(0, 40);
      for (const TextLine& line : block.lines) {
        const auto start = static_cast<size_t>(block.glyphs[line.begin].character);
        EXPECT_TRUE(std::binary_search(clusters.begin(), clusters.end(), start))
            << name.substr(0, 40) << " at " << start;
      }
    }
  }
}

TEST(BreaksTest, EveryCodePointOfTheFirstThreePlanesIsTakenOnce) {
  std::u32string all;
  // Character c stands at index c, so the results below can be looked up by code point. The two
  // values added after the loop lie beyond the end of Unicode.
  for (char32_t c = 0; c < 0x30000; ++c) all += c;
  all += {char32_t{0x110000}, char32_t{0xFFFFFFFF}, U'a'};
  const std::vector<LineBreak> breaks = FindLineBreaks(all);
  ASSERT_EQ(breaks.size(), all.size());
  // An entry speaks of the place after its character: no break after the first half of a flag, but
  // one after the second.
  EXPECT_EQ(breaks[U'\n'], LineBreak::Forced);
  EXPECT_EQ(breaks[0x1F1E6], LineBreak::Never);  // the first flag's two halves
  EXPECT_EQ(breaks[0x1F1E7], LineBreak::Allowed);
  EXPECT_EQ(breaks[0xAC00], LineBreak::Never);  // within a run of Korean syllables
  const std::vector<size_t> clusters = ClusterBoundaries(all);
  EXPECT_EQ(clusters.front(), 0u);
  EXPECT_EQ(clusters.back(), all.size());
  // Finds no neighbours where the first is equal or greater, so the boundaries strictly rise.
  EXPECT_TRUE(std::adjacent_find(clusters.begin(), clusters.end(), std::greater_equal<>()) ==
              clusters.end());
  EXPECT_TRUE(std::binary_search(clusters.begin(), clusters.end(), 0x1F1E6));
  EXPECT_FALSE(std::binary_search(clusters.begin(), clusters.end(), 0x1F1E7));
}

TEST(ParagraphTest, EveryLanguageFindsGlyphs) {
  const char* text = "Größe Платье ชุดสวย ドレス 드레스 领取奖励 獎勵";
  EXPECT_EQ(MissingGlyphs(text), "");
  // Glyph 0 is what a font shows for a character it lacks.
  for (const PlacedGlyph& glyph : Shape(text).Break(1e6).glyphs) EXPECT_NE(glyph.id, 0);
  // Names a missing character once however often it occurs, and does not count the line break.
  EXPECT_EQ(MissingGlyphs("a\n\U00010900\U00010900"), "\U00010900");
}

TEST(ParagraphTest, ChineseIsSetInOneDesign) {
  const auto faceAt = [](const char* text, int i) { return Shape(text).Break(1e6).glyphs[i].face; };
  const FontFace* chinese = faceAt("领", 0);
  // "取" is used by several languages and alone gets another face. Beside "领", or with the language
  // set to Chinese, it must take the same face as its neighbour.
  EXPECT_NE(faceAt("取", 0), chinese);
  EXPECT_EQ(faceAt("领取", 1), chinese);
  SetTextLanguage("zh-Hans");
  EXPECT_EQ(faceAt("取", 0), chinese);
  SetTextLanguage("en");
}

TEST(DistanceFieldTest, RecordsTheDistanceInsideOutsideAndInHoles) {
  // A square of one em with a hole from 0.1 to 0.9, whose points run the other way round; 0.02
  // makes the strokes bolder.
  const GlyphOutline frame{{{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                           {{0.1f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}, {0.9f, 0.1f}}};
  const DistanceField field = DistanceField::Of(frame, 0.02f);
  const int row = field.height / 2;
  for (int column = 0; column < field.width / 2; ++column) {
    const float x = field.corner.x + (column + 0.5f) / DistanceField::kTexelsPerEm;
    // On the middle row the left stroke alone decides, up to half the width. At x = 0.05 the
    // distance is -0.05 - 0.02 = -0.07, inside; in the hole it is x - 0.1 - 0.02.
    const float outside = std::max(-x, x - 0.1f) - 0.02f;
    EXPECT_NEAR(field.texels[row * field.width + column],
                Clamp01(DistanceField::Level(outside)) * 255, 1);
  }
}

TEST(GlyphAtlasTest, AFullAtlasGivesWayToALargerOneUpToALimit) {
  // Held here so that a new picture can be told from the old one. The test expects the shared
  // atlas to be at its first size when it starts.
  std::shared_ptr<Texture> picture = GlyphAtlas::Holding({}).Picture();
  std::vector<int> sides = {picture->Width()};
  // Asks for 100 new characters at a time until the picture has changed twice.
  for (char32_t next = U'一'; sides.size() < 3;) {
    std::u32string text;
    while (text.size() < 100) text += next++;
    const TextBlock block = Shape(EncodeUtf8(text)).Break(1e6);
    const GlyphAtlas& atlas = GlyphAtlas::Holding(block.glyphs);
    // Whatever was asked for last must be there, also when it has just caused a new picture.
    for (const PlacedGlyph& glyph : block.glyphs) ASSERT_TRUE(atlas.Find(glyph));
    if (atlas.Picture() != picture) sides.push_back((picture = atlas.Picture())->Width());
  }
  // The second change gives a fresh picture of the same side, since the largest does not grow.
  EXPECT_EQ(sides, (std::vector<int>{GlyphAtlas::kFirstSide, GlyphAtlas::kLargestSide,
                                     GlyphAtlas::kLargestSide}));
}

TEST(GlyphAtlasTest, GlyphsAddedTogetherEachGetTheirOwnField) {
  // Enough new glyphs to be made side by side, some of them more than once, and a space.
  const TextBlock block = Shape("Sphinx of black quartz, judge my vow 0123456789").Break(1e6);
  const GlyphAtlas& atlas = GlyphAtlas::Holding(block.glyphs);
  std::map<std::pair<const FontFace*, std::uint32_t>, Rect> places;
  for (const PlacedGlyph& glyph : block.glyphs) {
    const DistanceField field =
        DistanceField::Of(glyph.face->Outline(glyph.id), glyph.face->Emboldening());
    const GlyphAtlas::Entry* entry = atlas.Find(glyph);
    // A space has no outline and so takes no place in the atlas.
    if (field.texels.empty()) {
      EXPECT_FALSE(entry);
      continue;
    }
    ASSERT_TRUE(entry);
    const Vec2 size = Vec2(field.width, field.height) / DistanceField::kTexelsPerEm;
    EXPECT_EQ(entry->area, Rect::FromCorners(field.corner, field.corner + size));
    // On a repeated glyph emplace keeps the first place, so this also checks that both uses share
    // it.
    EXPECT_EQ(places.emplace(std::pair(glyph.face, glyph.id), entry->uv).first->second, entry->uv);
    for (const auto& place : places) {
      const bool same = place.second == entry->uv;
      EXPECT_TRUE(same || place.second.Intersection(entry->uv).IsEmpty());
    }
  }
}

using TextTest = UiTest;

TEST_F(TextTest, ShrinksRatherThanOverflowOrSplitAWord) {
  Show(R"({"name": "label", "components": {"UiRect": {"size": [80, 100]},
           "Text": {"text": "Go", "size": 20, "align": "topRight"}}})");
  Text& label = On<Text>("label");
  EXPECT_EQ(label.Block().glyphs[0].size, 20);
  // Aligned to the top right, the line ends at the corner of the rect: 80 / 2 and 100 / 2.
  EXPECT_THAT(label.Block().lines[0].box.Max(), IsNear(Vec2(40, 50)));

  label.SetText("Fortsetzen");
  // The word is too wide at 20, so the size comes down until it just fits in 80, instead of the
  // word being split.
  EXPECT_EQ(label.Block().lines.size(), 1);
  EXPECT_NEAR(label.Block().size.x, 79.5, 0.55);

  label.GetRect().SetSize({10, 10});
  // Shrinking stops at 10 even where the text still overflows, and a rect without any size sets no
  // limit at all.
  EXPECT_EQ(label.Block().glyphs[0].size, 10);
  label.GetRect().SetSize({0, 0});
  EXPECT_EQ(label.Block().glyphs[0].size, 20);
}

TEST_F(TextTest, ASeeThroughTailKeepsItsPlaceButDrawsNoOutline) {
  Show(R"({"name": "label", "components": {"Text": {"text": "AVAV", "outline": "#000"}}})");
  Text& label = On<Text>("label");
  const float width = label.PreferredWidth();
  const size_t vertices = label.Mesh().vertices.size();
  // The inner white keeps the outer transparency, so of four letters one is drawn, with a quarter
  // of the vertices. All four still count for the width, which keeps a text steady while it is
  // being revealed.
  label.SetText("A<color=#7E7E7E00>V<color=#fff>A</color>V</color>");
  EXPECT_EQ(label.PreferredWidth(), width);
  EXPECT_EQ(label.Mesh().vertices.size(), vertices / 4);
  EXPECT_EQ(label.VisibleText(), "A");
}

TEST_F(TextTest, FindsALinkOnEachOfItsLines) {
  Show(R"({"name": "label", "components": {"UiRect": {"size": [70, 0]}, "Text": {"size": 10,
           "text": "Read the <link=user>User Terms</link> now or never", "align": "topLeft"}}})");
  const Text& label = On<Text>("label");
  // "Read the " is 9 characters long and "User Terms" 10, so the link runs from 9 up to 19. It
  // wraps within the 70 units and gives a box on each line.
  const std::vector<Rect> boxes = label.Block().Boxes(9, 19);
  ASSERT_EQ(boxes.size(), 2);
  for (const Rect& box : boxes) EXPECT_EQ(label.LinkAt(box.Center()), "user");
  EXPECT_FALSE(label.LinkAt({30, -38}));
}

TEST_F(TextTest, AKeyFollowsTheDictionaryUntilATextIsSet) {
  Show(R"({"name": "label", "components": {"Text": {"key": "7", "text": "..."}}})");
  Text& label = On<Text>("label");
  EXPECT_EQ(label.VisibleText(), "...");
  // Applies to a label that is already shown, without setting its key again.
  Text::SetDictionary([](const std::string& key) { return "text " + key; });
  EXPECT_EQ(label.VisibleText(), "text 7");
  // A text set by code replaces the key, so the dictionary is no longer asked.
  label.SetText("...");
  EXPECT_EQ(label.VisibleText(), "...");
}

}  // namespace
}  // namespace modara
