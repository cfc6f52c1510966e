#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "flow/main_controller.h"
#include "foundation/data/proxies/proxy_manager.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/game_entry.h"
#include "foundation/ui/ui_form_type.h"
#include "framework/settings/setting_service.h"
#include "game/support/game_test.h"
#include "modes/connect/connect_clothes.h"
#include "modes/connect/connect_manager.h"
#include "modes/pair/pair_clothes.h"
#include "modes/pair/pair_manager.h"
#include "playtest/bot/mode_skills.h"
#include "playtest/sight.h"

namespace modara {
namespace {

using playtest::ReadProgress;
using testing::Contains;

constexpr int kHud = UIFormType::OtherGameUI;

/// The sequence's places of the two mini-games that can be won, as a player reaches them: their
/// level, and the scene that comes after.
struct Place {
  int level;
  SceneType scene;
  SceneType next;
};

constexpr Place kPlaces[] = {
    {4, SceneType::Pair, SceneType::Dress},       {9, SceneType::Connect, SceneType::Dress},
    {15, SceneType::Connect, SceneType::Connect}, {16, SceneType::Connect, SceneType::Dress},
    {25, SceneType::Pair, SceneType::Pair},       {26, SceneType::Pair, SceneType::Dress},
};

class MiniGamesTest : public GameTest,
                      public testing::WithParamInterface<std::tuple<Place, int>> {};

TEST_P(MiniGamesTest, TheBotWinsAfterAWrongTryAndTheSequenceGoesOn) {
  const auto& [place, seed] = GetParam();
  options.seed = seed;
  EnterAtLevel(place.level, 100);
  ASSERT_EQ(MainController::CurSceneType, place.scene);

  Do("play 1");
  EXPECT_EQ(ReadProgress().level, place.level + 1);
  EXPECT_EQ(ReadProgress().coins, 100 + 250);
  EXPECT_EQ(MainController::CurSceneType, place.next);
  if (place.next == place.scene) {
    // The same scene lays the next level out afresh, under a title and a bar of its own.
    Do("wait 0.5");
    EXPECT_THAT(Texts(kHud), Contains(fmt::format("Level {}", place.level + 1)));
    EXPECT_THAT(Texts(kHud), Contains("0%"));
    if (const Ref<PairManager> pair = PairManager::Instance) {
      EXPECT_EQ(pair->CorrectCount(), 0);
      EXPECT_EQ(static_cast<int>(pair->Pairs().size()), 2 * pair->PairCount());
    }
    if (const Ref<ConnectManager> connect = ConnectManager::Instance) {
      EXPECT_EQ(connect->CorrectCount(), 0);
      EXPECT_EQ(connect->Pictures().size(), 6u);
      for (const Ref<ConnectClothes>& picture : connect->Pictures())
        EXPECT_FALSE(picture->isChecked);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, MiniGamesTest,
                         testing::Combine(testing::ValuesIn(kPlaces), testing::Values(1, 7)),
                         [](const auto& info) {
                           return fmt::format("Level{}Seed{}", std::get<0>(info.param).level,
                                              std::get<1>(info.param));
                         });

class PairTest : public GameTest {
 protected:
  /// Holds a board of `size` between the camera and the garment's middle, which hides that much of
  /// it from the eye and from the finger.
  static void Cover(const PairClothes& copy, float size) {
    const Vec3 middle = copy.ClothesObject().Position();
    const Vec3 eye = PairManager::Instance->MainCamera()->Object().Position();
    SceneObject& cover = SceneObject::Create("cover");
    cover.SetLocalPose({.position = middle + glm::normalize(eye - middle) * kCoverHeight,
                        .scale = Vec3(size, 0.02f, size)});
    cover.Add<BoxCollider>();
  }

  /// Lets the bot's pair skill make its next move.
  void Move(playtest::PairSkill& skill) {
    Until([&] { return skill.TryMove(Player(), playtest::Taste::Best); }, 5, "a pair move");
    Do("wait 0.8");
  }

  static constexpr float kCoverHeight = 0.6f;
};

TEST_F(PairTest, TheBotTakesAGarmentByWhatShowsAndShufflesWhenATwinIsOutOfReach) {
  StoreSettings(R"({"kPAIR_GUIDE_SHOWN": true})");
  EnterAtLevel(25);
  const Ref<PairManager> pair = PairManager::Instance;
  ASSERT_TRUE(pair);
  Do("wait 4");
  playtest::PairSkill skill;

  // A garment whose middle lies under something is still taken by a sleeve or a hem.
  const Ref<PairClothes> first = pair->Pairs()[0];
  Cover(*first, 0.3f);
  Move(skill);
  ASSERT_EQ(pair->LeftSlot(), first);
  Move(skill);  // the level's one wrong drop
  ASSERT_FALSE(pair->LeftSlot());
  ASSERT_EQ(pair->CorrectCount(), 0);

  // With the twin of the waiting garment hidden whole, another goes on the box rather than none.
  Move(skill);
  const Ref<PairClothes> waiting = pair->LeftSlot();
  ASSERT_TRUE(waiting);
  for (const Ref<PairClothes>& copy : pair->Pairs()) {
    if (copy != waiting && copy->pairId() == waiting->pairId()) Cover(*copy, 1.5f);
  }
  Move(skill);
  EXPECT_FALSE(pair->LeftSlot());
  EXPECT_EQ(pair->CorrectCount(), 0);
  EXPECT_TRUE(waiting->IsFree()) << "thrown back into the heap";
}

TEST_F(PairTest, TheFirstLevelWaitsThenGuidesOnceAndNothingLeavesTheTray) {
  EnterAtLevel(4);
  const Ref<PairManager> pair = PairManager::Instance;
  ASSERT_TRUE(pair);
  EXPECT_FALSE(GameEntry::Setting->GetBool(PairManager::kPAIR_GUIDE_SHOWN));
  Do("wait 2.2");
  EXPECT_TRUE(GameEntry::Setting->GetBool(PairManager::kPAIR_GUIDE_SHOWN))
      << "stored as soon as it starts";
  EXPECT_TRUE(pair->IsReady());

  // The heap settles inside the walls, whatever the seed threw where.
  Do("wait 4");
  for (const Ref<PairClothes>& copy : pair->Pairs()) {
    const Vec3 at = copy->ClothesObject().Position();
    EXPECT_LT(std::abs(at.x), 1.5f);
    EXPECT_LT(std::abs(at.z), 2.4f);
    EXPECT_GT(at.y, -0.05f);
  }
}

TEST_F(PairTest, ALaterLevelShowsNoGuideAndTakesTouchesAtOnce) {
  StoreSettings(R"({"kPAIR_GUIDE_SHOWN": true})");
  EnterAtLevel(25);
  ASSERT_TRUE(PairManager::Instance);
  EXPECT_TRUE(PairManager::Instance->IsReady());
  Do("wait 3");
  EXPECT_FALSE(playtest::FindTouchable(kHud, "guideHand"));
  EXPECT_THAT(Texts(kHud), Contains("Level 25"));
}

class ConnectTest : public GameTest {
 protected:
  static Vec2 OnScreen(const ConnectClothes& picture) {
    return Vec2(ConnectManager::Instance->MainCamera()->WorldToScreen(picture.Object().Position()));
  }

  /// A line from one picture to another, or to the picture itself.
  void Draw(const ConnectClothes& from, const ConnectClothes& to) {
    Player().Drag(OnScreen(from), OnScreen(to), 0.3);
    Do("wait 0.4");
  }
};

TEST_F(ConnectTest, TheFirstLevelGuidesUntilTheFirstTouchAndLaterOnesDoNot) {
  EnterAtLevel(9);
  ASSERT_TRUE(ConnectManager::Instance);
  const SceneObject& hand = *ConnectManager::Instance->Object().Find("guideHand");
  Do("wait 0.2");
  EXPECT_TRUE(hand.IsActive());
  EXPECT_TRUE(GameEntry::Setting->GetBool(ConnectManager::kCONNECT_GUIDE_SHOWN));
  Player().Tap(OnScreen(*ConnectManager::Instance->Pictures()[2]));
  EXPECT_FALSE(hand.IsActive());

  // The next connect level in the same scene finds the guide seen.
  ConnectManager::Instance->SwitchLevel();
  EXPECT_FALSE(hand.IsActive());
}

TEST_F(ConnectTest, OnlyALineBetweenPartnersStaysAndItsPicturesAreDoneWith) {
  StoreSettings(R"({"kCONNECT_GUIDE_SHOWN": true})");
  EnterAtLevel(9);
  const Ref<ConnectManager> connect = ConnectManager::Instance;
  ASSERT_TRUE(connect);
  const std::vector<Ref<ConnectClothes>> pictures = connect->Pictures();
  ASSERT_EQ(pictures.size(), 6u);
  // The first half holds pair 0, 1 and 2 in order; so does the second.
  const ConnectClothes &hat = *pictures[0], &top = *pictures[1], &partner = *pictures[3];
  ASSERT_TRUE(hat.CheckConnect(partner));

  Draw(hat, hat);
  Draw(hat, *pictures[4]);
  EXPECT_EQ(connect->CorrectCount(), 0);
  EXPECT_FALSE(hat.isChecked);

  Draw(hat, partner);
  EXPECT_EQ(connect->CorrectCount(), 1);
  EXPECT_TRUE(hat.isChecked && partner.isChecked);
  EXPECT_THAT(Texts(kHud), Contains("33%"));

  // A joined picture neither starts nor ends another line.
  Draw(partner, *pictures[4]);
  Draw(top, hat);
  EXPECT_EQ(connect->CorrectCount(), 1);
  EXPECT_FALSE(top.isChecked);
}

}  // namespace
}  // namespace modara
