/*
 * Checks where layouts place their children and how containers fit themselves to their content.
 * Each test shows a scene, compares areas with sums of sizes, gaps and padding, then changes a
 * child and lays out again. Areas are measured in the parent, so a container that grows around its
 * centre also moves its children. A change shows after UpdateLayout or after the next frame, not
 * at the setter itself.
 */
#include "engine/ui/layout/layout_controller.h"
#include "engine/ui/layout/layout_item.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"

namespace modara {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, RowFollowsItsChildren) {
  Show(R"({"name": "row", "components": {"UiRect": {"size": [0, 40]},
           "RowLayout": {"spacing": 4, "padding": [3, 0], "align": "bottom"},
           "SizeFitter": {"width": true}}, "children": [
      {"name": "back", "components": {"UiImage": {}, "LayoutItem": {"ignore": true}}},
      {"name": "a", "components": {"UiRect": {"size": 10}, "LayoutItem": {}}},
      {"name": "b", "components": {"UiRect": {"anchor": "topLeft", "pivot": 0, "size": 20}}}]})");
  // The row fits itself to 3 + 10 + 4 + 20 + 3 = 40, so it runs from -20 to 20. "a" starts after
  // the padding at -17, and "b" at -17 + 10 + 4 = -3 whatever its own anchor and pivot.
  EXPECT_THAT(AreaOf("a"), IsRect(Rect{-17, -20, 10, 10}));
  EXPECT_THAT(AreaOf("b"), IsRect(Rect{-3, -20, 20, 20}));
  // Ignored by the layout, it adds nothing to the width and still fills the finished row.
  EXPECT_THAT(AreaOf("back"), IsRect(Rect{-20, -20, 40, 40}));

  On<LayoutItem>("a").SetPreferredSize({30, 5});
  Named("a").SetSiblingIndex(2);
  UpdateLayout();
  // Now last, "a" follows "b" in a row of 3 + 20 + 4 + 30 + 3 = 60: -30 + 3 + 20 + 4 = -3.
  EXPECT_THAT(AreaOf("a"), IsRect(Rect{-3, -20, 30, 5}));

  Named("b").SetActive(false);
  RunFrames(1);
  // A child that is switched off leaves no gap behind: 3 + 30 + 3.
  EXPECT_EQ(AreaOf("row").width, 36);
}

TEST_F(LayoutTest, SpareRoomGoesToGrowingChildrenOrToTheGaps) {
  Show(R"({"components": {"UiRect": {"size": 100}, "ColumnLayout": {"stretch": true}}, "children": [
      {"name": "fixed", "components": {"UiRect": {"size": 10}}},
      {"name": "one", "components": {"UiRect": {}, "LayoutItem": {"grow": 1}}},
      {"name": "two", "components": {"UiRect": {}, "LayoutItem": {"grow": 2}}}]},
    {"components": {"UiRect": {"size": 100}, "RowLayout": {"spread": true}}, "children": [
      {"components": {"UiRect": {"size": 10}}},
      {"name": "last", "components": {"UiRect": {"size": 10}}}]})");
  EXPECT_THAT(AreaOf("fixed"), IsRect(Rect{-50, 40, 100, 10}));
  // The fixed child leaves 90, shared one to two as 30 and 60. Stretching gives all three the
  // column's width of 100.
  EXPECT_THAT(AreaOf("two"), IsRect(Rect{-50, -50, 100, 60}));
  // The 80 units to spare all go into the single gap, which pushes the last child against the
  // right edge.
  EXPECT_THAT(AreaOf("last"), IsRect(Rect{40, -5, 10, 10}));
}

TEST_F(LayoutTest, GridTakesAsManyColumnsAsFit) {
  Show(R"({"name": "grid", "components": {"UiRect": {"size": [64, 0]},
           "GridLayout": {"cell": [30, 20], "spacing": 4}, "SizeFitter": {"height": true}},
           "children": [{"components": {"UiImage": {}}}, {"name": "b", "components": {"UiImage": {}}},
                        {"name": "c", "components": {"UiImage": {}}}]})");
  // Two columns need 30 + 4 + 30 = 64, exactly the width there is, so the third cell starts a
  // second row and the height is 20 + 4 + 20.
  EXPECT_EQ(AreaOf("grid").height, 44);
  EXPECT_THAT(AreaOf("b"), IsRect(Rect{2, 2, 30, 20}));
  EXPECT_THAT(AreaOf("c"), IsRect(Rect{-32, -22, 30, 20}));
}

TEST_F(LayoutTest, ALongerTextReachesUpThroughItsBubbleInOneFrame) {
  Show(R"({"name": "chat", "components": {"UiRect": {"anchor": "fillTop"},
           "ColumnLayout": {"align": "topLeft"}, "SizeFitter": {"height": true}}, "children": [
      {"name": "bubble", "components": {"UiRect": {},
          "SizeFitter": {"width": true, "height": true, "padding": 5, "maxWidth": 80}}, "children": [
        {"name": "label", "components": {"UiRect": {"anchor": "fill", "margin": 5},
                                         "Text": {"text": "Hi", "size": 10}}}]},
      {"name": "next", "components": {"UiRect": {"size": 10}}}]})");
  Text& label = On<Text>("label");
  EXPECT_NEAR(AreaOf("bubble").width, label.PreferredWidth() + 10, 0.01);
  // One line of 13, the bubble's padding of 5 above and below, and the 10 of the object after it.
  EXPECT_NEAR(AreaOf("chat").height, 13 + 10 + 10, 0.01);

  label.SetText("Where is that dress from?");
  // One frame has to carry the change from the label to the bubble, from there to the column, and
  // on to the object below.
  RunFrames(1);
  // The bubble stops at 80, which leaves 70 for the text. It wraps at its full size instead of
  // shrinking, so the height is 2 * 13 + 10 = 36.
  EXPECT_EQ(label.Block().lines.size(), 2);
  EXPECT_EQ(label.Block().glyphs[0].size, 10);
  EXPECT_THAT(AreaOf("bubble"), IsRect(Rect{-100, -36, 80, 36}));
  EXPECT_THAT(AreaOf("next"), IsRect(Rect{-100, -46, 10, 10}));
}

}  // namespace
}  // namespace modara
