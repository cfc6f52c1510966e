#include <algorithm>
#include <map>
#include <set>

#include "bridge/ads/ad_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "engine/render/image.h"
#include "engine/scene/scene_object.h"
#include "flow/level_manager.h"
#include "foundation/data/proxies/item_proxy.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/data/rows/level_rows.h"
#include "foundation/ui/ui_form_type.h"
#include "game/support/game_test.h"
#include "host/journal_entry.h"
#include "playtest/sight.h"
#include "runner/actors/player.h"
#include "runner/ending/level_helper.h"
#include "runner/level/game_manager.h"
#include "runner/main_form/game_props_inner_ui.h"
#include "runner/main_form/ui_main_form.h"

namespace modara {
namespace {

using testing::DoubleNear;
/// `GameTest` has a member of the other name.
using Girl = Player;

/// Level 3 is a column of three on a layout that is won by any good pick-up.
constexpr int kLevel = 3;
constexpr int kGirls = 3;
/// The only group pose for three that a new player owns.
constexpr int kOwnedPoseForThree = 911;
/// A frame of the virtual clock, in scaled seconds, while the ending runs at 1.6.
constexpr double kFrame = 1.6 / 45 + 1e-4;

/// The moments of the ending, in scaled seconds from the finish, as the first frame that shows
/// each.
class Timeline {
 public:
  void Mark(const std::string& what, double at) { marks.try_emplace(what, at); }
  bool Has(const std::string& what) const { return marks.contains(what); }
  double At(const std::string& what) const {
    const auto mark = marks.find(what);
    if (mark == marks.end()) throw Error("the ending never showed {}", what);
    return mark->second;
  }

 private:
  std::map<std::string, double> marks;
};

class LevelEndTest : public GameTest {
 protected:
  ~LevelEndTest() override { LevelHelper::photoTaken = nullptr; }

  /// Plays level 3 to its finish with the finger held still.
  void PlayToTheFinish() {
    EnterAtLevel(kLevel);
    Do("wait 1\n down 270 900\n move 265 900\n move 262 900");
    Until([] { return GameManager::Instance->IsGameEnd(); }, 90, "the finish");
    Do("up");
  }

  Ref<GamePropsInnerUI> Picker() {
    return GameManager::Instance->GetUIMainForm()->Object().GetInChildren<GamePropsInnerUI>(
        Inactive::Include);
  }

  /// The cells of the pose picker, from left to right.
  std::vector<playtest::Touchable> WaitForCells() {
    Until([&] { return Picker()->Object().IsActiveSelf(); }, 15, "the pose picker");
    std::vector<playtest::Touchable> cells;
    for (const playtest::Touchable& control : playtest::Touchables()) {
      if (control.Is(UIFormType::UIMainForm, "temp")) cells.push_back(control);
    }
    std::ranges::sort(cells, {}, [](const playtest::Touchable& c) { return c.area.Center().x; });
    return cells;
  }

  /// The group pose that every girl stands in, or 0.
  static int GroupPose() {
    int pose = 0;
    for (const Ref<Girl>& girl : GameManager::Instance->Players()) {
      if (girl->CurrentMotion() != PlayerMotion::zuhePose) return 0;
      pose = girl->Object().GetInChildren<Animator>()->Integer(Girl::ZuhePoseIdAnimatorName);
    }
    return pose;
  }

  static bool AllOf(const std::function<bool(const Girl&)>& test) {
    const auto& players = GameManager::Instance->Players();
    return std::ranges::all_of(players, [&](const Ref<Girl>& p) { return test(*p); });
  }
};

TEST_F(LevelEndTest, AWonLevelKeepsItsTimeToTheFrameAndTakesThreeDifferentPhotos) {
  EnterAtLevel(kLevel);
  std::vector<Image> pictures(3);
  LevelHelper::photoTaken = [&](int index, const Image& picture) { pictures.at(index) = picture; };
  // Hold the finger still on the road: the column runs straight through the middle.
  Do("wait 1\n down 270 900\n move 265 900\n move 262 900");
  Until([] { return GameManager::Instance->IsGameEnd(); }, 90, "the finish");
  Do("up");

  const LevelHelper& helper = LevelHelper::Instance();
  const Ref<GamePropsInnerUI> picker =
      GameManager::Instance->GetUIMainForm()->Object().GetInChildren<GamePropsInnerUI>(
          Inactive::Include);
  const Ref<Girl> first = GameManager::Instance->Players().front();
  ASSERT_EQ(GameManager::Instance->Players().size(), kGirls);
  EXPECT_FLOAT_EQ(Time::Scale(), 1.6f);

  const double finish = Time::Scaled();
  TakeEvents();
  Timeline line;
  std::vector<double> poseChanges;
  int pose = first->LastGoodPoseId();
  double pick = -1;
  Until(
      [&] {
        const double t = Time::Scaled() - finish;
        const int n = kGirls;
        const auto& players = GameManager::Instance->Players();
        bool lined = true;
        for (int i = 0; i < n; ++i) {
          const Vec3 spot = LevelHelper::LineUpSpot(helper.centerPosition, i, n, 0);
          const Vec3 at = players[i]->Object().Position();
          lined = lined && std::abs(at.x - spot.x) < 1e-3f && std::abs(at.z - spot.z) < 1e-3f;
        }
        if (lined) line.Mark("line-up", t);
        if (AllOf([](const Girl& p) { return p.CurrentMotion() == PlayerMotion::pose; }))
          line.Mark("pose", t);
        if (helper.photos->size() == 2) line.Mark("two photos asked for", t);
        for (int i = 0; i < 3; ++i) {
          if (pictures[i].Width() > 0) line.Mark(fmt::format("photo {}", i), t);
        }
        if (first->LastGoodPoseId() != pose) {
          pose = first->LastGoodPoseId();
          poseChanges.push_back(t);
        }
        if (picker->Object().IsActiveSelf()) line.Mark("picker", t);
        if (line.Has("picker") && !picker->Object().IsActiveSelf() && pick < 0) pick = t;
        if (GameManager::Instance->FlashEffect()->IsActiveSelf()) line.Mark("flash", t);
        if (AllOf([](const Girl& p) { return p.CurrentMotion() == PlayerMotion::zuhePose; }))
          line.Mark("group pose", t);
        if (Time::Scale() == 1) line.Mark("hand-off", t);
        return line.Has("hand-off");
      },
      30, "the hand-off");

  // The finish falls somewhere inside the frame that saw it, so what counts from it may come up
  // to a frame and a half early; every later step counts from the one that set it off.
  const auto fromFinish = [](double seconds) { return DoubleNear(seconds, 1.5 * kFrame); };
  const auto after = [&](const std::string& step, double seconds) {
    return DoubleNear(line.At(step) + seconds, kFrame);
  };
  EXPECT_THAT(line.At("line-up"), fromFinish(1.0));
  EXPECT_THAT(line.At("flash"), fromFinish(8.0));
  EXPECT_THAT(line.At("pose"), after("line-up", 0.2));
  EXPECT_THAT(line.At("two photos asked for"), after("pose", 0));
  EXPECT_THAT(line.At("photo 0"), after("pose", 0.5));
  EXPECT_THAT(line.At("photo 1"), after("pose", 2.0));
  ASSERT_EQ(poseChanges.size(), 4);
  EXPECT_THAT(poseChanges[0], after("pose", 0));
  for (int round = 1; round < 4; ++round) {
    EXPECT_THAT(poseChanges[round], DoubleNear(poseChanges[round - 1] + 1.55, kFrame)) << round;
  }
  EXPECT_THAT(line.At("picker"), DoubleNear(poseChanges.back() + 1.55, kFrame));
  // Nobody taps: the countdown of 4.8 s sends the first pose.
  EXPECT_THAT(pick, after("picker", 4.8));
  EXPECT_THAT(line.At("group pose"), DoubleNear(pick + 0.4, kFrame));
  EXPECT_THAT(line.At("photo 2"), after("group pose", 0.5));
  EXPECT_THAT(line.At("hand-off"), DoubleNear(pick + 4, kFrame));

  EXPECT_EQ(ProxyManager::UserProxy()->Level(), kLevel + 1);
  EXPECT_EQ(helper.photos->size(), 3);
  // Every girl opens the picker as her poses end, but it is reported once.
  const std::vector<std::string> events = TakeEvents();
  EXPECT_EQ(std::ranges::count_if(
                events, [](const std::string& e) { return e.starts_with("action_pnl_show"); }),
            1);
  // Three moments of the girls as they are dressed: each picture differs from the others, and
  // from a blank one.
  std::set<std::string> distinct;
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Image& picture = pictures[i];
    const std::set<uint32_t> colours = [&] {
      std::set<uint32_t> seen;
      for (const Color32& c : picture.Pixels()) seen.insert(c.r << 16 | c.g << 8 | c.b);
      return seen;
    }();
    EXPECT_GT(colours.size(), 1000u);
    // Each is as tall for its width as the photo screen's layout has it.
    EXPECT_NEAR(static_cast<double>(picture.Height()) / picture.Width(),
                static_cast<double>(helper.randomPhotoRect->PhotoHeight.at(i)) /
                    helper.randomPhotoRect->PhotoWidth.at(i),
                0.01)
        << "photo " << i;
    distinct.insert(picture.EncodePng());
  }
  EXPECT_EQ(distinct.size(), 3);
}

TEST_F(LevelEndTest, APartnerLevelEndsInADanceThatThePartnerFinishes) {
  constexpr int kPartnerLevel = 10;
  constexpr double kPlainFrame = 1.0 / 45 + 1e-4;
  EnterAtLevel(kPartnerLevel);
  ASSERT_EQ(GameManager::Instance->CurrentDRLevel().LevelType, 3);
  std::vector<Image> pictures(3);
  LevelHelper::photoTaken = [&](int index, const Image& picture) { pictures.at(index) = picture; };
  Do("wait 1\n down 270 900\n move 265 900\n move 262 900");
  Until([] { return GameManager::Instance->IsGameEnd(); }, 90, "the finish");
  Do("up");
  EXPECT_FLOAT_EQ(Time::Scale(), 1);

  const double finish = Time::Scaled();
  Timeline line;
  Until(
      [&] {
        const double t = Time::Scaled() - finish;
        if (AllOf([](const Girl& p) { return p.CurrentMotion() == PlayerMotion::dannce; }))
          line.Mark("dance", t);
        for (int i = 0; i < 3; ++i) {
          if (pictures[i].Width() > 0) line.Mark(fmt::format("photo {}", i), t);
        }
        if (Picker()->Object().IsActiveSelf()) line.Mark("picker", t);
        if (ProxyManager::UserProxy()->Level() > kPartnerLevel) line.Mark("hand-off", t);
        EXPECT_FLOAT_EQ(Time::Scale(), 1) << "at " << t;
        return line.Has("hand-off");
      },
      15, "the hand-off");

  // At the plain clock the finish may fall two frames before the frame that sees it.
  const auto fromFinish = [](double seconds) { return DoubleNear(seconds, 2.5 * kPlainFrame); };
  const auto after = [&](const std::string& step, double seconds) {
    return DoubleNear(line.At(step) + seconds, kPlainFrame);
  };
  EXPECT_THAT(line.At("dance"), fromFinish(1.2));
  EXPECT_THAT(line.At("photo 0"), after("dance", 0.5));
  EXPECT_THAT(line.At("photo 1"), after("dance", 2.0));
  EXPECT_THAT(line.At("photo 2"), after("dance", 1.55 + 0.5));
  EXPECT_THAT(line.At("hand-off"), after("dance", 1.55 + 4));
  EXPECT_FALSE(line.Has("picker"));
}

TEST_F(LevelEndTest, ALockedPoseIsUnlockedForGoodByItsAdAndSentAndRemembered) {
  PlayToTheFinish();
  const std::vector<playtest::Touchable> cells = WaitForCells();
  ASSERT_EQ(cells.size(), 4);
  TakeEvents();
  Player().Tap(cells[1].area.Center());
  // The ad takes a second; the countdown waits for it.
  Until([] { return GroupPose() != 0; }, 10, "the group pose");
  const int pose = GroupPose();
  EXPECT_NE(pose, kOwnedPoseForThree);
  EXPECT_TRUE(ProxyManager::ItemProxy()->HasItem(pose));
  EXPECT_EQ(ProxyManager::UserProxy()->GetAniId(kGirls), pose);
  const std::string level = fmt::format("level={}", LevelManager::Instance().mCurrentLevel().Id);
  EXPECT_THAT(TakeEvents(),
              testing::IsSupersetOf({fmt::format("action_ad_btn_click {} id={}", level, pose),
                                     fmt::format("action_ad_suc {} id={}", level, pose)}));
}

TEST_F(LevelEndTest, AFailedAdKeepsTheCountdownWaitingUntilAnOwnedPoseIsTapped) {
  PlayToTheFinish();
  const std::vector<playtest::Touchable> cells = WaitForCells();
  ASSERT_EQ(cells.size(), 4);
  Do("set ads \"none\"");
  Player().Tap(cells[2].area.Center());
  Do("wait 8");
  EXPECT_TRUE(Picker()->Object().IsActiveSelf()) << "the countdown ran out during the ad";
  EXPECT_EQ(GroupPose(), 0);
  Player().Tap(cells[0].area.Center());
  Until([] { return GroupPose() != 0; }, 5, "the group pose");
  EXPECT_EQ(GroupPose(), kOwnedPoseForThree);
  for (int locked = kOwnedPoseForThree + 1; locked <= kOwnedPoseForThree + 5; ++locked) {
    EXPECT_FALSE(ProxyManager::ItemProxy()->HasItem(locked)) << locked;
  }
}

TEST_F(LevelEndTest, ALostLevelTakesNoPhotoAndOpensTheFailDialogOnceAfterEightSeconds) {
  EnterAtLevel(kLevel);
  // Nothing was picked up on this layout, where only good clothes win: the finish right away.
  Do("wait 1");
  GameManager::Instance->LevelEnd({0, 0, 4});
  ASSERT_EQ(GameManager::Instance->GoodCount(), 0);
  const double finish = Time::Scaled();
  int openings = 0;
  bool wasOpen = false;
  double opened = -1;
  Until(
      [&] {
        const bool open = playtest::IsOpen(UIFormType::FailDialog);
        if (open && !wasOpen && ++openings == 1) opened = Time::Scaled() - finish;
        wasOpen = open;
        EXPECT_FALSE(Picker()->Object().IsActiveSelf());
        return Time::Scaled() - finish > 11;
      },
      15, "three seconds past the fail dialog");
  EXPECT_EQ(openings, 1);
  // The dialog takes a frame or two to load after it is asked for.
  EXPECT_THAT(opened, DoubleNear(8.0 + 2 * kFrame, 3 * kFrame));
  EXPECT_FLOAT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(LevelHelper::Instance().photos->empty());
  EXPECT_EQ(ProxyManager::UserProxy()->Level(), kLevel);
  EXPECT_TRUE(AllOf([](const Girl& girl) {
    return girl.CurrentMotion() == PlayerMotion::hateRight ||
           girl.CurrentMotion() == PlayerMotion::hateLeft;
  }));
}

TEST_F(LevelEndTest, ANewLevelCancelsWhatIsLeftOfTheLastEnd) {
  EnterAtLevel(kLevel);
  Do("wait 1");
  GameManager::Instance->LevelEnd({0, 0, 4});
  Do("wait 1");
  ASSERT_FLOAT_EQ(Time::Scale(), 1.6f);
  GameManager::Instance->SwitchLevel();
  Until([] { return !GameManager::Instance->IsGameEnd(); }, 5, "the next level");
  EXPECT_FLOAT_EQ(Time::Scale(), 1);
  std::vector<Vec3> start;
  for (const Ref<Girl>& girl : GameManager::Instance->Players()) {
    start.push_back(girl->Object().Position());
  }
  Do("wait 10");
  EXPECT_FALSE(playtest::IsOpen(UIFormType::FailDialog));
  const auto& players = GameManager::Instance->Players();
  for (size_t i = 0; i < players.size(); ++i) {
    EXPECT_EQ(players[i]->Object().Position(), start[i]) << "the old line-up moved girl " << i;
  }
}

TEST_F(LevelEndTest, TheNextLevelStartsBehindOneInterstitialEvenWhenOneIsUnderWayAlready) {
  EnterAtLevel(kLevel);
  const auto interstitials = [this] {
    return std::ranges::count(Player().GetHost().TakeJournal(), std::string("showMaterialByPopup"),
                              &JournalEntry::method);
  };
  interstitials();
  LevelManager::Instance().SwitchLevel();
  Do("wait 2");
  EXPECT_EQ(interstitials(), 1);
  // A retry asks for its own first.
  AdManager::Instance().showInterstitialAD("kindra_level_fail_retry_F");
  LevelManager::Instance().SwitchLevel();
  Do("wait 2");
  EXPECT_EQ(interstitials(), 1);
  EXPECT_FALSE(AdManager::Instance().IsInterstitialUnderWay());
}

}  // namespace
}  // namespace modara
