/*
 * Takes girls from a small pool and checks how they dress, pose and slip without a level around
 * them. The constructor registers the components, builds the pool and fills it, and Spawn then
 * takes a girl and dresses her from a table row. The tests change her clothes or motion and read
 * the result from her child objects, her animator's parameters or her own record. Tests that
 * depend on time run frames until a condition holds.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/support/foundation_test.h"
#include "runner/actors/player.h"
#include "runner/components.h"
#include "runner/ending/level_helper.h"
#include "runner/pools/prefab_pool_manager.h"

namespace modara {
namespace {

constexpr int kGirl = 20001;
constexpr int kSeasideSuit = 121;

/// Girls from the real template and tables, dressed without a level around them.
class PlayerTest : public FoundationTest {
 protected:
  PlayerTest() {
    AddRunnerComponents();
    // The components must be registered before this JSON names one, and the pool's Instance is
    // there for Init only once the object is built. Three girls are enough for the slip test,
    // which uses the most.
    Build(R"({"components": {"PrefabPoolManager": {"pools": {
        "Prefabs/Actors/Girl": 3, "Prefabs/UI/Hud/": 1, "Prefabs/Effects/Dirt": 1}}}})");
    PrefabPoolManager::Instance->Init();
  }

  static Player& Spawn(int playerRow = 1) {
    Player& player = PrefabPoolManager::Instance->Spawn<Player>(kGirl);
    player.Init(ProxyManager::UserProxy()->PlayerTable.Get(playerRow), playerRow,
                /*needHud=*/false, /*randomPose=*/false);
    return player;
  }

  static bool Shows(const Player& player, const std::string& part) {
    const Ref<SceneObject> child = player.Object().Find("Player/" + part);
    // A part that doesn't exist throws, so a misspelt name can't pass as a hidden part in an
    // EXPECT_FALSE.
    if (!child) throw Error("The girl has no {}", part);
    return child->IsActiveSelf();
  }

  /// She wears a dress, or something on her legs.
  static bool IsCovered(const Player& player) {
    const auto& worn = player.ActiveClothes();
    const auto shown = [&](ClothesType type) {
      const auto it = worn.find(type);
      // A slot can be absent, hold an empty reference or hold a part that is switched off. None of
      // these counts as worn.
      return it != worn.end() && it->second && it->second->IsActiveSelf();
    };
    if (shown(ClothesType::Pants)) return true;
    if (!shown(ClothesType::Clothes)) return false;
    const std::string& clothes = worn.at(ClothesType::Clothes)->Name();
    // Without pants, the clothes must have a table row marked NoPants, which makes them a dress; a
    // top alone doesn't cover her.
    return ProxyManager::UserProxy()->BodyPartsTable.First([&](const DRBodyParts& row) {
      return row.ObjectName == clothes && row.NoPants;
    }) != nullptr;
  }

  static int Motion(const Player& player, std::string_view parameter) {
    return player.Object().GetInChildren<Animator>()->Integer(parameter);
  }
};

TEST_F(PlayerTest, TheRowsDressHerAndADressHidesThePantsUntilATopBringsTheSuitsOwnBack) {
  Player& girl = Spawn(2);
  EXPECT_TRUE(Shows(girl, "PlainClothes"));
  EXPECT_TRUE(Shows(girl, "PlainPants"));
  EXPECT_TRUE(Shows(girl, "Head2"));
  EXPECT_TRUE(Shows(girl, "Brow3"));
  EXPECT_FALSE(Shows(girl, "Body/Ghead1"));
  EXPECT_FALSE(Shows(girl, "Body/eyebrow"));
  // Plain shoes are closed, and need the body without feet.
  EXPECT_TRUE(Shows(girl, "Body/Gbody2"));
  EXPECT_FALSE(Shows(girl, "Body/Gbody1"));

  girl.ChangePart(124, ClothesType::Pants);  // Downtown
  // The dress hides the pants she has just put on as well as her plain top.
  girl.ChangePart(kSeasideSuit, ClothesType::Clothes);
  EXPECT_TRUE(Shows(girl, "SeasideClothes"));
  EXPECT_FALSE(Shows(girl, "DowntownPants"));
  EXPECT_FALSE(Shows(girl, "PlainClothes"));

  girl.ChangePart(123, ClothesType::Clothes);  // Executive, a top
  EXPECT_TRUE(Shows(girl, "ExecutiveClothes"));
  // The top brings back the plain pants of her starting outfit, not the Downtown pair she picked
  // up before the dress.
  EXPECT_TRUE(Shows(girl, "PlainPants"));
  EXPECT_FALSE(Shows(girl, "DowntownPants"));

  using Part = Player::PlayerSavePart;
  // Each change is recorded in order, even for parts that no longer show. The second number is the
  // slot: 3 for pants, 2 for clothes.
  EXPECT_THAT(girl.UseParts,
              testing::ElementsAre(Part{124, 3}, Part{kSeasideSuit, 2}, Part{123, 2}));
}

TEST_F(PlayerTest, NoOrderOfPickUpsLeavesHerWithoutASkirtOrPants) {
  Player& girl = Spawn();
  const std::vector<const DRSuit*> suits = ProxyManager::UserProxy()->SuitTable.All();
  constexpr std::array kSlots{ClothesType::Clothes, ClothesType::Pants, ClothesType::Suit,
                              ClothesType::Shoes, ClothesType::Hair};
  // A fixed seed repeats the same picks, so the step named in a failure can be reached again.
  Random::Seed(7);
  for (int step = 0; step < 400; ++step) {
    const int suit = suits[Random::Range(0, static_cast<int>(suits.size()))]->Id;
    const ClothesType slot = kSlots[Random::Range(0, static_cast<int>(kSlots.size()))];
    girl.ChangePart(suit, slot);
    ASSERT_TRUE(IsCovered(girl)) << "after " << suit << " " << static_cast<int>(slot) << " at step "
                                 << step;
  }
}

TEST_F(PlayerTest, TheSameSuitTwiceChangesNothingButARespawnDressesHerAgain) {
  Player& girl = Spawn();
  girl.ChangeSuit(kSeasideSuit);
  girl.ChangePart(123, ClothesType::Clothes);
  // The suit is already her current one, so this does nothing and the top put on since stays.
  girl.ChangeSuit(kSeasideSuit);
  EXPECT_TRUE(Shows(girl, "ExecutiveClothes"));
  EXPECT_FALSE(Shows(girl, "SeasideClothes"));

  girl.ResetSquence(true, nullptr, nullptr);
  // She is made the leader so that the despawn has a lead to give up.
  LevelHelper::Instance().SetFirstPlayer(girl);
  PrefabPoolManager::Instance->Despawn(girl);
  EXPECT_FALSE(LevelHelper::Instance().firstPlayer()) << "a girl in the pool leads no column";
  // If the id outlived the despawn, the ChangeSuit after the respawn would pass for a repeat and
  // leave her undressed.
  EXPECT_EQ(girl.CurrentSuitId(), -1);
  EXPECT_TRUE(girl.UseParts.empty());

  Player& again = PrefabPoolManager::Instance->Spawn<Player>(kGirl);
  // The pool must hand back the very same girl, since another one would prove nothing about what
  // was reset.
  ASSERT_EQ(&again, &girl);
  EXPECT_FALSE(again.IsFirstPlayer());
  again.ChangeSuit(kSeasideSuit);
  EXPECT_TRUE(Shows(again, "SeasideClothes"));
  EXPECT_FALSE(Shows(again, "ExecutiveClothes"));
}

TEST_F(PlayerTest, RandomPosesNeverRepeatAndTheCurrentMotionIsNotSentAgain) {
  Player& girl = Spawn();
  girl.ChangeState(PlayerMotion::pose);
  EXPECT_EQ(Motion(girl, Player::PlayerAnimatorName), 3);
  const int first = girl.LastGoodPoseId();
  // Asking for the motion she is already in must not draw a new pose.
  girl.ChangeState(PlayerMotion::pose);
  EXPECT_EQ(girl.LastGoodPoseId(), first);

  // Starts from the pose drawn above, so the first RandomPose is checked for a repeat too.
  int previous = first;
  for (int i = 0; i < 300; ++i) {
    girl.RandomPose();
    const int pose = girl.LastGoodPoseId();
    ASSERT_NE(pose, previous);
    ASSERT_GE(pose, 0);
    ASSERT_LT(pose, Player::max_pose);
    EXPECT_EQ(Motion(girl, Player::GoodClothesAnimatorName), pose);
    previous = pose;
  }

  // The index comes first and the id second: 2 goes to the pose index parameter and 911 to the
  // pose id.
  girl.ChangeStateToZuhePose(2, 911);
  EXPECT_EQ(Motion(girl, Player::PlayerAnimatorName), 7);
  EXPECT_EQ(Motion(girl, Player::ZuhePoseIdAnimatorName), 911);
  EXPECT_EQ(Motion(girl, Player::ZuhePoseIndexAnimatorName), 2);
}

TEST_F(PlayerTest, ThreePoseRoundsComeEveryDelayAndTheFinishAfterTheLast) {
  Player& girl = Spawn();
  std::vector<double> changes;
  double finishedAt = -1;
  const double start = Time::Scaled();
  girl.ChangePoseAfter(3, 1.55f, [&] { finishedAt = Time::Scaled() - start; });
  int pose = girl.LastGoodPoseId();
  ASSERT_TRUE(RunUntil(
      [&] {
        // A round is noticed only by its new pose id, which works because a random pose never
        // repeats the one before.
        if (girl.LastGoodPoseId() != pose) {
          pose = girl.LastGoodPoseId();
          changes.push_back(Time::Scaled() - start);
        }
        return finishedAt >= 0;
      },
      8));
  // A wait ends with the first frame at or after its time.
  const auto near = [](double seconds) { return testing::DoubleNear(seconds, kFrameSeconds); };
  // The rounds fall at 1, 2 and 3 times 1.55 seconds, and the finish waits one more delay: 4 x
  // 1.55 = 6.2.
  EXPECT_THAT(changes, testing::ElementsAre(near(1.55), near(3.1), near(4.65)));
  EXPECT_THAT(finishedAt, near(6.2));
}

TEST_F(PlayerTest, ASlipRunsDownTheColumnOneClipEventAfterAnother) {
  Player& leader = Spawn(1);
  Player& second = Spawn(2);
  Player& third = Spawn(3);
  // Each girl is given the one ahead and the one behind, null at the ends. The slip travels along
  // these links.
  leader.ResetSquence(true, nullptr, second);
  second.ResetSquence(false, leader, third);
  third.ResetSquence(false, second, nullptr);

  leader.Slip();
  EXPECT_TRUE(leader.IsSlip());
  EXPECT_FALSE(second.IsSlip());
  // The second girl isn't slipping straight after the call. She starts while frames run, and the
  // third must still be upright at that moment.
  ASSERT_TRUE(RunUntil([&] { return second.IsSlip(); }, 1));
  EXPECT_FALSE(third.IsSlip());
  ASSERT_TRUE(RunUntil([&] { return third.IsSlip(); }, 1));
  ASSERT_TRUE(RunUntil([&] { return !leader.IsSlip(); }, 3));
  EXPECT_FALSE(leader.CanMoveX() && leader.IsSlip());
  ASSERT_TRUE(RunUntil([&] { return !third.IsSlip(); }, 3));
}

}  // namespace
}  // namespace modara
