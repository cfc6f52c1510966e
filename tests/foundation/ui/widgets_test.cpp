/*
 * Exercises interface components by building small scenes from JSON on a test canvas, letting
 * frames or simulated time pass, and reading back texts, colours, sorting orders and callbacks.
 * Show creates the objects, On<T>(name) reaches a component on one of them, and Tap and Swipe send
 * input at canvas positions. Several components work over a number of frames, so their results are
 * read only after RunFrames or RunSeconds. Callbacks write to local variables, which lets a test
 * check the number and order of calls.
 */
#include <fmt/core.h>

#include "engine/platform/device.h"
#include "engine/render/visual.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_test.h"
#include "foundation/ui/components.h"
#include "foundation/ui/sorting/ui_effect_depth.h"
#include "foundation/ui/theme/theme_manager.h"
#include "foundation/ui/ui_root.h"
#include "foundation/ui/widgets/click_widgets.h"
#include "foundation/ui/widgets/game_process.h"
#include "foundation/ui/widgets/hyperlink_text.h"
#include "foundation/ui/widgets/page_view.h"
#include "foundation/ui/widgets/text_link_click_listener.h"
#include "foundation/ui/widgets/typewriter.h"

namespace modara {
namespace {

using testing::ElementsAre;

class WidgetTest : public UiTest {
 protected:
  // This runs before each test body, so the UIRoot that UIRoot::Instance() returns is in place
  // before a test shows its own objects.
  WidgetTest() {
    AddFormComponents();
    canvas->Add<UIRoot>();
  }
};

TEST_F(WidgetTest, TheRootMeasuresTheCanvasAndItsSafeArea) {
  // The screen has two pixels per canvas unit, so 60 unsafe pixels take 30 units off the top: the
  // 400 high canvas keeps 370. Canvas positions count from the centre and screen positions from
  // the lower left corner, hence (50, -100) becomes ((50 + 100) * 2, (-100 + 200) * 2) = (300,
  // 200).
  Device::Facts().unsafeTop = 60;
  RunFrames(1);
  const UIRoot& root = *UIRoot::Instance();
  EXPECT_THAT(root.CanvasSafeArea(), IsRect(Rect{-100, -200, 200, 370}));
  EXPECT_FLOAT_EQ(root.CanvasSafeAreaTopDist(), 30);
  EXPECT_THAT(root.UIPosToScreenPos({50, -100}), IsNear(Vec2(300, 200)));
  EXPECT_THAT(root.ScreenPosToUIPos({300, 200}), IsNear(Vec2(50, -100)));
  EXPECT_FLOAT_EQ(root.UISizeToScreenSize(350), 700);
}

TEST_F(WidgetTest, TheTypewriterRevealsWholeCharactersAndEndsOnce) {
  Show(R"({"name": "line", "components": {"Text": {}, "Typewriter": {}}})");
  int ends = 0;
  // The second ShowText replaces this text midway. Its callback would add 10, so the final count
  // of 1 also proves that a replaced text never reports an end.
  On<Typewriter>("line").ShowText(
      "never finished", [&] { ends += 10; }, true);
  RunFrames(2);
  On<Typewriter>("line").ShowText(
      "Яที่🇫🇷語", [&] { ++ends; }, true);
  std::vector<std::string> steps;
  // Each text is noted before the next frame runs, so the first entry is the empty start. The
  // limit of 9 ends the loop if the callback never comes. The hidden rest stays in the text with
  // zero alpha, and a letter with its combining marks or a two-part flag appears in one step.
  for (; ends == 0 && steps.size() < 9; RunFrames(1)) steps.push_back(On<Text>("line").GetText());
  EXPECT_THAT(steps,
              ElementsAre("", "Я<color=#7E7E7E00>ที่🇫🇷語</color>", "Яที่<color=#7E7E7E00>🇫🇷語</color>",
                          "Яที่🇫🇷<color=#7E7E7E00>語</color>", "Яที่🇫🇷語<color=#7E7E7E00></color>"));
  RunSeconds(1);
  EXPECT_EQ(ends, 1);
}

TEST_F(WidgetTest, LinksAreFoundThroughTagsAndAcrossLines) {
  std::vector<std::string> opened;
  Device::Facts().openUrl = [&](const std::string& url) { opened.push_back(url); };
  Show(R"({"name": "a", "components": {"UiRect": {"pos": [0, 100], "size": [100, 100]},
             "HyperlinkText": {"OnHrefClick": "OnClickHyperlinkText", "text":
                 "Read <a href=https://a.test><color=#ff0000>it all</color></a> <a href=>x"}}},
          {"name": "b", "components": {"UiRect": {"size": [180, 40]}, "TextLinkClickListener": {},
             "Text": {"text": "<link=left>AAA</link> BBB"}}})");
  const auto links = On<HyperlinkText>("a").HrefInfos();
  ASSERT_EQ(links.size(), 1u);
  // The indices fit four vertices per visible character, with tags not counted: "Read " has 5
  // characters, so the link starts at 20, and the 6 of "it all" end at (5 + 6) * 4 - 1 = 43. The
  // link with the empty href gives no entry.
  EXPECT_EQ(links[0].startIndex, 20);
  EXPECT_EQ(links[0].endIndex, 43);
  // The link wraps in the 100 wide rectangle and gets one box per line.
  ASSERT_EQ(links[0].boxes.size(), 2u);
  On<TextLinkClickListener>("b").Init([&](const std::string& id) { opened.push_back(id); });

  // Boxes are relative to their object, so 100 is added for the height at which "a" stands. The
  // second point lies in the top left corner of "a" and the fourth in the right half of "b", both
  // outside a link, so four taps open only two.
  for (const Vec2 point :
       {links[0].boxes[0].Center() + Vec2(15, 100), Vec2(-48, 148), Vec2(-25, 0), Vec2(25, 0)}) {
    Tap(point);
  }
  EXPECT_THAT(opened, ElementsAre("https://a.test", "left"));
}

TEST_F(WidgetTest, AClickSinksOneLayerThroughEachPenetratingObject) {
  // Later siblings lie on top. The tap passes from "top" to "third" and on to "second", which has
  // no UITouchPenetrate and so keeps it from "bottom".
  Show(R"({"name": "bottom"}, {"name": "second"},
          {"name": "third", "components": {"UITouchPenetrate": {}}},
          {"name": "top", "components": {"UITouchPenetrate": {}}})");
  std::vector<std::string> clicked;
  for (const char* name : {"bottom", "second", "third"}) {
    UiRect::Of(Named(name));
    UGUIEventListener::Get(Named(name)).onClick = [&](SceneObject& go) {
      clicked.push_back(go.Name());
    };
  }
  Tap({0, 0});
  EXPECT_THAT(clicked, testing::UnorderedElementsAre("second", "third"));
}

TEST_F(WidgetTest, APageViewComesToRestOnTheNearestPage) {
  Show(R"({"name": "view", "components": {"UiRect": {"size": [100, 100]},
             "ScrollView": {"horizontal": true, "vertical": false, "inertia": false}, "PageView": {}},
           "children": [{"name": "content", "components": {"UiRect": {"anchor": "left", "pivot": [0, 0.5]}},
             "children": [{"name": "a"}, {"name": "b"}, {"name": "off", "active": false}, {"name": "c"}]}]})");
  std::vector<int> pages;
  On<PageView>("view").OnPageChanged = [&](int page) { pages.push_back(page); };
  Swipe({45, 0}, {-50, 0});
  RunSeconds(0.3);
  // Three active pages rest at 0, 0.5 and 1, so 0.5 is page 1. If the inactive child counted, the
  // stops would be thirds.
  EXPECT_NEAR(On<ScrollView>("view").NormalizedPosition().x, 0.5f, 1e-3f);
  // Asking for the page already shown reports nothing, so these three calls add just one entry,
  // and 5 is never reported as a page.
  for (const int page : {5, 2, 2}) On<PageView>("view").pageTo(page);
  EXPECT_THAT(pages, ElementsAre(1, 2));
}

TEST_F(WidgetTest, EffectsSortAroundTheirCanvas) {
  std::string visuals;
  // The duplicates and gaps matter: equal orders must stay equal, and the distinct ones are packed
  // closely around the canvas order.
  for (const int order : {3, -2, 0, -1, -2, 3}) {
    visuals += fmt::format(R"({}{{"components": {{"LineVisual": {{"sortingOrder": {}}}}}}})",
                           visuals.empty() ? "" : ",", order);
  }
  canvas->Get<Canvas>()->SetSortingOrder(100);
  Show(R"({"name": "raised", "components": {"UIDepth": {"sortingOrder": 2}}},
          {"name": "a", "components": {"UIEffectDepth": {}}, "children": [)" +
       visuals + R"(]},
          {"name": "b", "components": {"UIEffectDepth": {"m_ManualDepth": 2}}, "children": [)" +
       visuals + "]}");
  const auto orders = [&](const char* name) {
    std::vector<int> found;
    for (const auto& visual : Named(name).GetAllInChildren<Visual>())
      found.push_back(visual->SortingOrder());
    return found;
  };
  EXPECT_EQ(On<Canvas>("raised").SortingOrder(), 102);
  // Negative orders go below the canvas at 100 and the others above: -2, -1, 0 and 3 become 98,
  // 99, 101 and 102.
  EXPECT_THAT(orders("a"), ElementsAre(102, 98, 101, 99, 98, 102));
  // With m_ManualDepth 2, order 0 goes below as well: -2, -1 and 0 become 97, 98 and 99, and 3
  // becomes 101.
  EXPECT_THAT(orders("b"), ElementsAre(101, 97, 99, 98, 97, 101));
  // Refresh ranks the orders as they now stand, not those from the JSON. 98, 99, 101 and 102 are
  // all positive, so they become 101 to 104.
  On<UIEffectDepth>("a").Refresh();
  EXPECT_THAT(orders("a"), ElementsAre(104, 101, 103, 102, 101, 104));
}

TEST_F(WidgetTest, ProgressIsNotOvertakenByAnEarlierAnimation) {
  Show(
      R"({"name": "bar", "components": {"UiImage": {}, "GameProcess": {"playerCursor": ".", "progressText": "label"}},
           "children": [{"name": "label", "components": {"Text": {}}}]})");
  // The animated change to 1 is still running when the direct change to 2/3 arrives. A leftover
  // animation step would move the bar away from 2/3 in the 0.3 seconds that follow.
  On<GameProcess>("bar").SetUpPlayerProcess(1, true);
  RunFrames(2);
  On<GameProcess>("bar").SetUpPlayerProcess(2.f / 3, false);
  RunSeconds(0.3);
  EXPECT_EQ(On<Text>("label").GetText(), "67%");
  EXPECT_FLOAT_EQ(On<UiImage>("bar").FillAmount(), 2.f / 3);
}

TEST_F(WidgetTest, ThemesAndGradientsRecolour) {
  Show(R"({"name": "label", "components": {"Text": {"outline": "#123456"},
             "ThemeText": {"colors": ["#f00", "#0f0", "#00f"], "outlineColors": ["#fff"]}}},
          {"name": "quad", "components": {"UiImage": {}, "Gradient": {"IsLeftToRight": true}}})");
  ThemeManager::Instance().OnThemeChange(ThemeName::Scene, 3);
  // Theme numbers count from 1, so theme 3 takes the third colour. The outline list has no third
  // entry, and the outline turns black rather than keeping #123456 or using #fff.
  EXPECT_EQ(On<Text>("label").GetColor(), (Color{0, 0, 1, 1}));
  EXPECT_EQ(On<Text>("label").OutlineColor(), kBlack);
  for (const UiVertex& vertex : On<UiImage>("quad").Mesh().vertices) {
    EXPECT_EQ(vertex.color, vertex.position.x < 0 ? kBlack : kWhite);
  }
}

}  // namespace
}  // namespace modara
