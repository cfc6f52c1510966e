/*
 * Drives the engine's controls as a player would, through taps, swipes, typed text and keys, and
 * checks the state they end in. Each test builds a small scene from JSON, sends input, lets frames
 * run and then reads components back by object name. Controls report through named handlers to a
 * HandlerLog at the root of the scene, whose notes are emptied on every reading. Frames matter:
 * typed text, keys and movement take effect when a frame runs, so expectations come after that.
 * The expected numbers follow from the sizes in the JSON, with positions measured from the centre
 * of the canvas.
 */
#include <fmt/format.h>

#include <map>

#include "engine/scene/component_types.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/list_view.h"
#include "engine/ui/controls/scratch_layer.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_survey.h"
#include "engine/ui/ui_test.h"

namespace modara {

// Gives scenes a handler that JSON can call by name, as in "onClick": "Note(ok)". The ";" after
// each value lets an empty value leave a trace, so two reports of "" read as ";;".
struct HandlerLog : Component {
  void Describe(Fields& fields) override { fields.Handler("Note", &HandlerLog::Note); }
  void Note(const std::string& value) { notes += value + ";"; }

  std::string notes;
};

namespace {

class ControlsTest : public UiTest {
 protected:
  // Registers HandlerLog before the scene that names it is built, then wraps the children in an
  // object called "log", so that their handlers find Note on an ancestor. TakeNotes relies on that
  // name.
  void ShowWithLog(const std::string& children) {
    ComponentTypes::Add<HandlerLog>();
    Show(R"({"name": "log", "components": {"HandlerLog": {}}, "children": [)" + children + "]}");
  }

  // Hands over the notes and leaves them empty, so each expectation sees just what was reported
  // since the one before.
  std::string TakeNotes() const { return std::exchange(On<HandlerLog>("log").notes, {}); }

  // Queues the press and the release together, then runs two frames so that both are taken in
  // before the caller looks.
  void Press(Key key) {
    Input::PushKey(key, true);
    Input::PushKey(key, false);
    RunFrames(2);
  }
};

TEST_F(ControlsTest, AButtonThatIsOffAnswersNoTap) {
  ShowWithLog(R"json({"components": {"Button": {"onClick": "Note(behind)"}}},
    {"name": "ok", "components": {"UiRect": {"pos": [0, 100], "size": 10}, "CanvasGroup": {},
                                  "Button": {"onClick": "Note(ok)"}}})json");
  EXPECT_EQ(ReachableControls().back().handler, "Note");
  // The button reaches 5 units from its centre, yet a tap 21 away still presses it, while one 23
  // away goes to the button behind. A small control thus answers in an area larger than it draws.
  Tap({21, 100});
  Tap({23, 100});
  EXPECT_EQ(TakeNotes(), "ok;behind;");

  // Turned off by its group, by itself or as a component, the button stays silent, and the tap
  // does not fall through to the button behind, which would have noted "behind".
  On<CanvasGroup>("ok").SetInteractable(false);
  Tap({0, 100});
  On<CanvasGroup>("ok").SetInteractable(true);
  On<Button>("ok").SetInteractable(false);
  Tap({0, 100});
  On<Button>("ok").SetEnabled(false);
  Tap({0, 100});
  EXPECT_EQ(TakeNotes(), "");
}

TEST_F(ControlsTest, TogglesShowTheirStateAndExcludeEachOther) {
  ShowWithLog(R"({"name": "a", "components": {"UiRect": {"pos": [-50, 0]},
        "Toggle": {"on": true, "exclusive": true, "whenOff": "cross", "onChange": "Note"}},
        "children": [{"name": "cross"}]},
      {"name": "b", "components": {"UiRect": {"pos": [50, 0]}, "Toggle": {"exclusive": true}}})");
  EXPECT_FALSE(Named("cross").IsActive());
  // The first tap turns "b" on and thereby "a" off, which notes "false;". The second leaves "b"
  // on, since a tap does not turn off an exclusive toggle that is on.
  Tap({50, 0});
  Tap({50, 0});
  EXPECT_TRUE(On<Toggle>("b").IsOn());
  EXPECT_TRUE(Named("cross").IsActive());
  // Would add "true;" to the notes if it reported like a tap.
  On<Toggle>("a").SetOnSilently(true);
  EXPECT_EQ(TakeNotes(), "false;");
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
  Show(R"({"name": "bar", "components": {"UiRect": {"size": [100, 10]}, "UiImage": {},
           "Slider": {"fill": ".", "handle": "knob"}},
           "children": [{"name": "knob", "components": {"UiRect": {}}}]})");
  // The bar runs from -50 to 50, so x = 25 gives (25 + 50) / 100 = 0.75. The fill "." names the
  // bar's own image, and the knob's centre moves under the finger.
  Tap({25, 0});
  EXPECT_NEAR(On<UiImage>("bar").FillAmount(), 0.75, 1e-3);
  EXPECT_NEAR(AreaOf("knob").x, 25, 0.1);
  // Ends left of the bar and far above its 10 units of height: the drag still holds the slider,
  // and its value stops at 0.
  Swipe({0, 0}, {-90, 50});
  EXPECT_EQ(On<Slider>("bar").Value(), 0);
}

TEST_F(ControlsTest, ATextFieldEditsWholeCharactersAndTakesTagsLiterally) {
  ShowWithLog(R"({"name": "field", "components": {"UiRect": {"size": [150, 40]},
      "TextField": {"maxLength": 5, "placeholder": "hint", "onEndEdit": "Note"}},
      "children": [{"name": "label", "components": {"Text": {}}}, {"name": "hint"}]})");
  // No field is being edited when this frame runs, so the text is dropped and does not turn up in
  // the field later.
  Input::PushText("early");
  RunFrames(1);
  Tap({0, 0});
  EXPECT_TRUE(Input::WantsTextEntry());
  // The line break is left out, and "<", "b", ">", "花" and "子" use up the five characters allowed.
  // The label shows the tag as typed instead of turning bold.
  Input::PushText("<b>\n花子さん");
  RunFrames(1);
  EXPECT_EQ(On<Text>("label").VisibleText(), "<b>花子");
  EXPECT_FALSE(Named("hint").IsActive());
  // Left puts the caret between "花" and "子", so Backspace removes "花". Enter ends the edit, which
  // reports "<b>子".
  Press(Key::Left);
  Press(Key::Backspace);
  Press(Key::Enter);
  EXPECT_EQ(TakeNotes(), "<b>子;");

  // Two edits end here, one by a tap elsewhere and one because the field is switched off. Each
  // reports its empty text, hence ";;", and the second must also give up text entry.
  Tap({0, 0});
  On<TextField>("field").SetText("");
  Tap({0, 100});
  EXPECT_TRUE(Named("hint").IsActive());
  Tap({0, 0});
  Named("field").SetActive(false);
  EXPECT_EQ(TakeNotes(), ";;");
  EXPECT_FALSE(Input::WantsTextEntry());
}

TEST_F(ControlsTest, ATextFieldStepsAndDeletesWholeClusters) {
  Show(R"({"name": "field", "components": {"UiRect": {"size": [150, 40]}, "TextField": {}},
           "children": [{"name": "label", "components": {"Text": {}}}]})");
  TextField& field = On<TextField>("field");
  field.BeginEdit();
  // Four clusters: a letter, a flag of two code points, an "e" with a combining accent, and a
  // family joined from three people. One key press must take or step over each as a whole.
  Input::PushText("a🇫🇷e\u0301👩‍👩‍👧");
  RunFrames(1);
  Press(Key::Backspace);
  EXPECT_EQ(field.GetText(), "a🇫🇷e\u0301");
  // Steps over the accented "e", so that Backspace takes both halves of the flag. Delete then
  // removes the accented "e" after the caret.
  Press(Key::Left);
  Press(Key::Backspace);
  EXPECT_EQ(field.GetText(), "ae\u0301");
  Press(Key::Delete);
  EXPECT_EQ(field.GetText(), "a");
  // The caret is already at the end, so Right changes nothing. The accent typed next joins the "a"
  // into one cluster, Left goes before both, and Backspace finds nothing to delete.
  Press(Key::Right);
  Input::PushText("\u0301");
  RunFrames(1);
  Press(Key::Left);
  Press(Key::Backspace);
  EXPECT_EQ(field.GetText(), "a\u0301");
}

TEST_F(ControlsTest, ANameFieldCountsAndKeepsWholeClustersOfAnyScript) {
  std::string flags13;
  for (int i = 0; i < 13; ++i) flags13 += "🇫🇷";
  const std::string stacked = "Z\u0335\u0321\u0322\u031B\u032A\u032B\u0310\u0352\u0357";
  // Limits count clusters, not bytes or code points. A flag is 8 bytes of UTF-8, so substr(8)
  // leaves 12 of the 13. A limit of 0 means none: those rows show that control characters and the
  // direction override are dropped, the zero-width non-joiner is kept, and each malformed byte
  // becomes U+FFFD.
  const struct {
    std::string typed;
    int maxLength;
    std::string kept;
  } cases[] = {
      {flags13, 12, flags13.substr(8)},
      {"🇫🇷🇩🇪🇮", 3, "🇫🇷🇩🇪🇮"},  // an odd regional indicator stands alone
      {"🇫🇷🇩🇪🇮", 2, "🇫🇷🇩🇪"},
      {"Mia 🇫🇷👩‍👩‍👧✨", 6, "Mia 🇫🇷👩‍👩‍👧"},
      {"👋🏽👋🏿", 1, "👋🏽"},
      {"❤️‍🔥x", 1, "❤️‍🔥"},
      {stacked + "!", 1, stacked},
      {"مريم", 3, "مري"},
      {"สมศรี", 4, "สมศรี"},
      {"สมศรี", 3, "สมศ"},
      {"지민이", 2, "지민"},
      {"\u110C\u1175\u1106\u1175\u11AB", 1, "\u110C\u1175"},
      {"さくら", 2, "さく"},
      {"a\tb\nc\u202Ed\u200Ce\x7f\u2028", 0, "abcd\u200Ce"},
      {"\xED\xA0\x80x\xff", 0, "\uFFFD\uFFFD\uFFFDx\uFFFD"},
      {"\uFFFF\U000E0001\U0002FFFF\U0010FFFF", 0, "\uFFFF\U000E0001\U0002FFFF\U0010FFFF"},
  };
  int made = 0;
  for (const auto& [typed, maxLength, kept] : cases) {
    const std::string name = fmt::format("field{}", made++);
    // Doubled braces are how fmt writes a single one; the two plain "{}" take the name and the
    // limit.
    Show(fmt::format(R"({{"name": "{}", "components": {{"TextField": {{"maxLength": {}}}}},
                         "children": [{{"name": "label", "components": {{"Text": {{}}}}}}]}})",
                     name, maxLength));
    TextField& field = On<TextField>(name);
    field.BeginEdit();
    Input::PushText(typed);
    RunFrames(1);
    field.EndEdit();
    EXPECT_EQ(field.GetText(), kept) << typed;
    EXPECT_EQ(Named(name).FindDescendant("label")->Get<Text>()->VisibleText(), kept) << typed;
    // Pushed before the edit begins but read in the frame after, so it reaches the field. Every
    // row with a limit is already full and has no room for it; the rows without one gain the "+".
    Input::PushText("+");
    field.BeginEdit();
    RunFrames(1);
    EXPECT_EQ(field.GetText(), maxLength ? kept : kept + "+") << typed;
    Named(name).Destroy();
  }
}

TEST_F(ControlsTest, AScrollViewGlidesAndSpringsBack) {
  Show(R"({"name": "view", "components": {"UiRect": {"size": 200}, "ScrollView": {}}, "children": [
      {"name": "content", "components": {"UiRect": {"anchor": "fillTop", "size": [0, 2000]}}}]})");
  ScrollView& view = On<ScrollView>("view");
  const auto scrolled = [&] { return view.Content().AnchoredPosition(); };
  EXPECT_EQ(view.NormalizedPosition().y, 1);

  // The finger rests for half a second before it lifts, so no speed is left to glide on and the
  // content stays at 50. The 30 units sideways move nothing.
  Finger(TouchPhase::Began, {0, 0});
  Finger(TouchPhase::Moved, {30, 50});
  RunSeconds(0.5);
  Finger(TouchPhase::Ended, {30, 50});
  RunSeconds(1);
  EXPECT_THAT(scrolled(), IsNear(Vec2(0, 50), 0.1f));

  // Lifted while moving, it takes the content on from 50: the finger accounts for 50 more, and the
  // glide for the rest of the way past 200.
  Swipe({0, 0}, {0, 50});
  RunSeconds(3);
  EXPECT_GT(scrolled().y, 200);

  // The end lies at 2000 - 200 = 1800. Dragged 100 further, the content gives way by between 10
  // and 60, then springs back once it is let go.
  view.SetNormalizedPosition({0, 0});
  Swipe({0, -50}, {0, 50});
  EXPECT_THAT(scrolled().y, testing::AllOf(testing::Gt(1810), testing::Lt(1860)));
  RunSeconds(1.5);
  EXPECT_THAT(scrolled(), IsNear(Vec2(0, 1800), 0.01f));

  // Content shorter than the view has nowhere to scroll, so it returns to the top.
  view.Content().SetSizeDelta({0, 50});
  RunSeconds(1.5);
  EXPECT_THAT(scrolled(), IsNear(Vec2(0, 0), 0.01f));
}

TEST_F(ControlsTest, AChatFollowsItsEndUntilTheReaderScrolls) {
  Show(R"({"name": "view", "components": {"ScrollView": {"followEnd": true, "inertia": false}},
           "children": [{"name": "content", "components": {"UiRect": {"anchor": "fillTop"}}}]})");
  UiRect& content = On<UiRect>("content");
  // Grows the content as a new message would. The end is then at 700 - 400 = 300, with 400 the
  // height of the view.
  content.SetSizeDelta({0, 700});
  RunSeconds(1);
  EXPECT_NEAR(content.AnchoredPosition().y, 300, 0.1);
  // Scrolls back by 50. With inertia off the content stops at 250, and following the end must not
  // pull it down again.
  Swipe({0, 50}, {0, 0});
  RunSeconds(1);
  EXPECT_NEAR(content.AnchoredPosition().y, 250, 0.1);
}

TEST_F(ControlsTest, AListRecyclesOnlyTheRowsThatLeaveSight) {
  Show(R"({"name": "list", "components": {"UiRect": {"size": 100}, "ListView": {"spacing": 10}},
      "children": [{"name": "content", "components": {"UiRect": {"anchor": "fillTop"}}, "children": [
        {"name": "row", "components": {"UiRect": {"anchor": "fillX", "size": [0, 30]}}}]}]})");
  ListView& list = On<ListView>("list");
  std::map<int, Ref<SceneObject>> rendered;
  list.SetRenderer(*canvas, [&](int index, SceneObject& row) { rendered[index] = row; });
  list.SetItemCount(1000);
  RunFrames(1);
  // Rows follow each other every 30 + 10 = 40 units, so three of them touch the 100 units in view.
  ASSERT_EQ(rendered.size(), 3);
  const Ref<SceneObject> first = rendered[0];

  rendered.clear();
  // Moves row 0 out of sight and row 3 into it. Just index 3 is rendered, with the object that
  // showed row 0. It ends 5 + 3 * 40 + 30 = 155 below the top, 5 being the room before the first
  // row.
  list.Content().SetAnchoredPosition({0, 45});
  RunFrames(1);
  EXPECT_THAT(rendered, testing::ElementsAre(testing::Pair(3, first)));
  EXPECT_THAT(first->Get<UiRect>()->AreaInParent(), IsRect(Rect{-50, -155, 100, 30}));

  list.SetNormalizedPosition({0, 0});
  // Renders at once, without waiting for a frame. The four children are three rows and the
  // template, which is the one left after Clear.
  list.RenderRows();
  EXPECT_EQ(rendered.rbegin()->first, 999);
  EXPECT_EQ(list.Content().Object().ChildCount(), 4);

  list.Clear();
  RunFrames(1);
  EXPECT_EQ(list.Content().Object().ChildCount(), 1);
}

TEST_F(ControlsTest, ScratchingCountsEachSpotOnce) {
  Show(R"({"name": "card", "components": {"UiRect": {"size": 100},
           "ScratchLayer": {"brushRadius": 10, "scratchable": false}}})");
  ScratchLayer& card = On<ScratchLayer>("card");
  std::vector<float> reports;
  card.Erased().Listen(card, [&](float share) { reports.push_back(share); });
  Swipe({-49, 0}, {90, 0});
  EXPECT_TRUE(reports.empty());

  card.SetScratchable(true);
  // Erases a band 20 high across the card's 100 units: 2000 of 10000, or 0.2. The reports give the
  // total share so far, so the last one counts.
  Swipe({-49, 0}, {90, 0});
  EXPECT_NEAR(reports.back(), 0.2, 0.005);
  reports.clear();
  // Goes back over the erased band, which uncovers nothing new and so reports nothing.
  Swipe({49, 0}, {0, 0});
  EXPECT_TRUE(reports.empty());

  card.Reset();
  // A single tap erases a disc of radius 10: pi * 100 / 10000 = pi / 100, about 0.031.
  Tap({0, 0});
  EXPECT_NEAR(card.ErasedFraction(), kPi / 100, 0.002);
}

}  // namespace
}  // namespace modara
