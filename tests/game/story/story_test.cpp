#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/tween/path_tween.h"
#include "foundation/data/game_types.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/ui/ui_form_type.h"
#include "game/support/game_test.h"
#include "modes/story/dialog_manager.h"
#include "modes/story/special_plot_manager.h"
#include "runner/actors/player.h"
#include "runner/level/game_manager.h"

namespace modara {
namespace {

using playtest::FindTouchable;
using playtest::IsOpen;
using playtest::ReadProgress;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

constexpr int kDialogue = UIFormType::DialogUI;
constexpr int kChat = UIFormType::WeChatUI;
constexpr int kPlot = UIFormType::SpecialPlotUI;
constexpr int kMap = UIFormType::MapUI;
constexpr int kSuccess = UIFormType::SuccessDialog;
constexpr int kMainForm = UIFormType::UIMainForm;
/// Long enough for any one step of the story; a stuck step fails well before a whole scene would.
constexpr double kStepLimit = 20;

class StoryTest : public GameTest {
 protected:
  /// Starts the level of the stored level with a swipe, lets the column run to the finish, and taps
  /// on past the photos.
  void WinTheLevelAndLeaveThePhotos() {
    Do("wait 1\n down 270 800\n move 300 800\n move 270 800\n up");
    Do("until open 10018 90");
    Tap(UIFormType::PhotoUI, "OnClickNext");
  }

  /// Taps the reply at `choice` of every row that offers replies, then the continue area, until the
  /// dialogue form has closed. Answers what was spoken, in order.
  std::vector<std::string> PlayDialogue(size_t choice = 0) {
    Do("until open 10020 20");
    std::vector<std::string> heard;
    Until(
        [&] {
          for (const std::string& text : Texts(kDialogue)) {
            if (heard.empty() || heard.back() != text) heard.push_back(text);
          }
          if (TapReply(kDialogue, choice) || TapIfReachable(kDialogue, "OnClickNext")) return false;
          return !IsOpen(kDialogue);
        },
        90, "the end of the dialogue");
    return heard;
  }

  /// Picks the reply at `choice` of each reply row until the chat closes itself.
  void PlayChat(size_t choice = 0) {
    Do("until open 10021 20");
    Until([&] { return !TapReply(kChat, choice) && !IsOpen(kChat); }, 120, "the end of the chat");
  }

  /// Starts the plot, waits for its end and continues.
  void PlayPlot() {
    Do("until open 10022 20");
    // The office has let go of them before the plot took them, so the runner stays out of sight.
    EXPECT_FALSE(RunnerCameraIsOn());
    EXPECT_FALSE(UIExtension::GetUIForm(kMainForm)->Object().IsActive());
    Tap(kPlot, "OnClickNext");
    Until([] { return FindTouchable(kPlot, "OnClickContinue").has_value(); }, 30,
          "the continue button");
    EXPECT_THAT(Texts(kPlot), Contains("Continue")) << "its own key, which no other form reads";
    Tap(kPlot, "OnClickContinue");
  }

  /// Closes the map and the success form as a player who takes the plain reward.
  void TakeTheReward(bool throughTheMap) {
    // Dialogs pop in, so a tap waits until they stand still.
    if (throughTheMap) {
      Do("until open 10023 20\n wait 0.5");
      Tap(kMap, "OnClickClose");
    }
    Tap(kSuccess, "OnClickDefault", kStepLimit);
    Until([] { return !IsOpen(kSuccess); }, kStepLimit, "the success form to close");
    // A completed theme brings its new clothes.
    Do("wait 1");
    if (IsOpen(UIFormType::UnlockClothesDialog)) {
      Do("wait 0.5");
      Tap(UIFormType::UnlockClothesDialog, "OnClickClose");
    }
  }

  /// The next level waits for its start, in the runner scene or in the mini-game that follows: the
  /// story has given back the main form and the camera, and no story form or scene is left.
  void ExpectAStartableLevel(int level) {
    Until(
        [] {
          return FindTouchable(kMainForm, "OnBtnSetting").has_value() ||
                 IsOpen(UIFormType::OtherGameUI);
        },
        kStepLimit, "the start of the next level");
    EXPECT_EQ(ReadProgress().level, level);
    for (const int form : {kDialogue, kChat, kPlot}) EXPECT_FALSE(IsOpen(form)) << form;
    EXPECT_FALSE(Scenes::IsLoaded(DialogManager::kScene));
    EXPECT_FALSE(DialogManager::IsOpen);
    EXPECT_FALSE(SpecialPlotManager::IsOpen);
    if (GameManager::Instance) {
      EXPECT_TRUE(RunnerCameraIsOn());
    }
  }

  static bool RunnerCameraIsOn() {
    return GameManager::Instance->MainCamera()->Object().IsActive();
  }

 private:
  bool TapReply(int form, size_t choice) {
    std::vector<playtest::Touchable> replies;
    for (const playtest::Touchable& control : playtest::Touchables()) {
      if (control.Is(form, "m_NodeTemp")) replies.push_back(control);
    }
    if (replies.empty()) return false;
    // Screen pixels run up from the bottom, so the first reply has the greatest y.
    std::ranges::sort(replies, {}, [](const auto& reply) { return -reply.area.Center().y; });
    Player().Tap(replies[std::min(choice, replies.size() - 1)].area.Center());
    Do("wait 0.3");
    return true;
  }

  bool TapIfReachable(int form, std::string_view control) {
    if (!FindTouchable(form, control)) return false;
    Tap(form, control);
    Do("wait 0.3");
    return true;
  }
};

TEST_F(StoryTest, TheGuideLeadsThroughTheChatAndTheMapToTheThirdLevel) {
  EnterAtLevel(2);
  const std::vector<std::string> heard = PlayDialogue();
  EXPECT_THAT(heard,
              Contains("Welcome to Modara Studio, Mia! I'm Mr. Grant, the creative director."));
  EXPECT_THAT(heard,
              Contains("Now go and tell your friends. I hear they're glued to their phones."));
  EXPECT_EQ(ReadProgress().level, 3) << "the guide's end stores the level";

  Do("until open 10021 5");
  EXPECT_THAT(Texts(kChat), Contains("Zoe,Nina,Lily 和你"));
  PlayChat(/*choice=*/1);
  const std::vector<std::string> events = TakeEvents();
  EXPECT_THAT(events, IsSupersetOf({"dialog_show themeId=101 id=10101",
                                    "game_dialogue level=2 step=3 result=0"}))
      << testing::PrintToString(events);
  TakeTheReward(/*throughTheMap=*/true);
  ExpectAStartableLevel(3);
  EXPECT_EQ(ReadProgress().coins, 100);
}

TEST_F(StoryTest, TheGirlStandsWhereThePathLeftHerUntilTheScreenFades) {
  EnterAtLevel(2);
  Do("until open 10202 20");
  const Ref<DialogManager> office = DialogManager::Current();
  ASSERT_TRUE(office && office->Girl());
  EXPECT_TRUE(office->Girl()->Object().IsActive());
  EXPECT_NEAR(office->Girl()->Object().Position().y, office->Path()->Object().Position().y, 0.02);
}

TEST_F(StoryTest, ANewPlayerMeetsTheDirectorAndHerFriendsBetweenTheFirstAndTheThirdLevel) {
  // The bot plays the first level, then taps through the whole story at the second.
  Launch();
  Do("enter\n play 1");
  ExpectAStartableLevel(3);
  const std::vector<std::string> events = TakeEvents();
  const auto at = [&](std::string_view event) {
    return std::ranges::find_if(events,
                                [&](const std::string& e) { return e.starts_with(event); }) -
           events.begin();
  };
  // The guide's end stores the level and opens the chat, whose end opens the map, and the map the
  // story's own reward.
  EXPECT_LT(at("success_pnl_show level=1"), at("dialog_show themeId=101 id=10101"));
  EXPECT_LT(at("dialog_show themeId=101 id=10106"), at("level_success level=2"));
  EXPECT_LT(at("level_success level=2"), at("path_pnl_show"));
  EXPECT_LT(at("path_pnl_show"), at("success_pnl_show level=2"));
  const std::string entrance = "dressing_entrance level=2 action=show coins=";
  ASSERT_LT(at(entrance), std::ssize(events)) << testing::PrintToString(events);
  const int coinsAtTheGuide = std::stoi(events[at(entrance)].substr(entrance.size()));
  EXPECT_EQ(ReadProgress().coins, coinsAtTheGuide + 100);
}

TEST_F(StoryTest, QuittingDuringTheGuideLeavesItForTheNextStart) {
  InEarlierRun([this] {
    EnterAtLevel(2);
    Do("until open 10020 20\n wait 1");
  });
  Launch();
  Do("enter\n until open 10020 20");
  EXPECT_EQ(ReadProgress().level, 2);
}

/// A level whose row names a story dialogue, by the stored level at which it is played.
struct LevelStory {
  int storedLevel;
  int theme;
  const char* plot;
  const char* firstLine;
  /// The next entry is a mini-game, so the runner scene goes as the story ends.
  bool sceneChangeFollows = false;
};

class LevelStoryTest : public StoryTest, public testing::WithParamInterface<LevelStory> {};

TEST_P(LevelStoryTest, PlaysAfterThePhotosAndEndsAtTheNextLevel) {
  const LevelStory& story = GetParam();
  EnterAtLevel(story.storedLevel);
  WinTheLevelAndLeaveThePhotos();
  EXPECT_THAT(PlayDialogue(), Contains(story.firstLine));
  const bool hasPlot = story.plot[0] != '\0';
  if (hasPlot) {
    PlayPlot();
    EXPECT_THAT(TakeEvents(), Contains(fmt::format("special_dialog_show name={}", story.plot)));
  }
  EXPECT_THAT(TakeEvents(), Not(Contains(HasSubstr("dialog_show themeId=101"))));
  TakeTheReward(/*throughTheMap=*/true);
  ExpectAStartableLevel(story.storedLevel + 1);
  EXPECT_FALSE(Scenes::IsLoaded(SpecialPlotManager::ScenePath(story.plot)));
  EXPECT_EQ(ReadProgress().scene != static_cast<int>(SceneType::Dress), story.sceneChangeFollows);
}

INSTANTIATE_TEST_SUITE_P(
    EveryOne, LevelStoryTest,
    // The beach completes its theme, so the new clothes come between the reward and the next level.
    testing::Values(
        LevelStory{5, 203, "Beach",
                   "Mia, pack your sunglasses. The swimwear shoot moves to the beach tomorrow."},
        LevelStory{
            7, 201, "",
            "Our city campaign went live this morning, Mia. The phones haven't stopped ringing."},
        LevelStory{8, 204, "Hike",
                   "Team spirit time, Mia! Our yearly hike to the hilltop view is on Saturday.",
                   true},
        LevelStory{
            13, 202, "",
            "The campus look book is a hit. Even the professors are wearing varsity jackets."},
        LevelStory{18, 205, "",
                   "The winter collection sold out in a day, Mia. Nobody has ever done that here."},
        LevelStory{21, 206, "Rooftop",
                   "Tonight we launch the neon line with a party on the studio rooftop."},
        LevelStory{28, 207, "", "The royal gala wants our gowns on the red carpet, Mia."}),
    [](const testing::TestParamInfo<LevelStory>& info) {
      return fmt::format("Theme{}", info.param.theme);
    });

}  // namespace
}  // namespace modara
