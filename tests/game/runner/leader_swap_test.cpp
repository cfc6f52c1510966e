/*
 * Checks how the column changes its leader and how its girls are spaced. The girls form a chain
 * through FrontPlayer and BackPlayer, with LevelHelper holding both ends, and the leader is a
 * child of the mover that carries the column along. The first test sets off a swap by a suit's
 * trigger and follows it through the chain; the others look at the side steps and at a leader with
 * nobody behind her.
 */
#include "engine/physics/collider.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/scene_object.h"
#include "game/support/game_test.h"
#include "runner/actors/player.h"
#include "runner/ending/level_helper.h"
#include "runner/level/game_manager.h"
#include "runner/level/move_helper.h"
#include "runner/pieces/flat_clothes.h"

namespace modara {
namespace {

/// `GameTest` has a member of the other name.
using Girl = Player;

// The number of a level, passed to EnterAtLevel; its column has three girls.
constexpr int kThreeGirls = 3;

class LeaderSwapTest : public GameTest {};

TEST_F(LeaderSwapTest, TheNewLeaderRidesTheMoverAndTheOldOneJoinsTheBack) {
  EnterAtLevel(kThreeGirls);
  LevelHelper& helper = LevelHelper::Instance();
  const Ref<Girl> first = helper.firstPlayer();
  const Ref<Girl> second = first->BackPlayer();
  const Ref<Girl> last = helper.lastPlayer;
  ASSERT_TRUE(second);
  // With only two girls, the new leader would also be the last one, and the checks of the chain
  // below wouldn't hold.
  ASSERT_NE(second, last);
  // The finger is left down, so the run is still being steered when the swap comes.
  Do("wait 1\n down 270 900\n move 265 900\n move 262 900");
  ASSERT_TRUE(GameManager::Instance->IsGameStarted());
  Ref<FlatClothes> suit;
  for (const Ref<TUnit>& unit : GameManager::Instance->AllElements()) {
    const Ref<FlatClothes> clothes = unit.As<FlatClothes>();
    // The last suit in the list wins; any of them would do.
    if (clothes && clothes->clothesType == ClothesType::Suit) suit = clothes;
  }
  ASSERT_TRUE(suit) << "the level has no suit to pick up";
  // The leader walks into it.
  static_cast<TriggerListener&>(*suit).OnTriggerEnter(*first->Object().Get<Collider>());

  const SceneObject& mover = GameManager::Instance->Helper().Object();
  // These hold at once, with no frame in between: the lead and the parent change inside the
  // trigger call.
  EXPECT_EQ(helper.firstPlayer(), second);
  EXPECT_TRUE(second->IsFirstPlayer());
  EXPECT_FALSE(second->FrontPlayer());
  EXPECT_EQ(second->Object().Parent().Get(), &mover);
  EXPECT_FALSE(first->IsFirstPlayer());
  EXPECT_NE(first->Object().Parent().Get(), &mover);

  // Control for the new leader and the old one's place at the back are checked only after this
  // wait.
  Do("wait 0.4");
  EXPECT_TRUE(second->CanOperate());
  EXPECT_EQ(helper.lastPlayer, first);
  EXPECT_EQ(first->FrontPlayer(), last);
  EXPECT_EQ(last->BackPlayer(), first);
  EXPECT_FALSE(first->BackPlayer());
  // The column goes on, led from the mover.
  const float z = second->Object().Position().z;
  Do("wait 0.5");
  EXPECT_GT(second->Object().Position().z, z + 1);
  // No offset along the mover's own z means that she rides on it and doesn't merely run near it.
  EXPECT_NEAR(second->Object().LocalPosition().z, 0, 1e-3);
}

TEST_F(LeaderSwapTest, OnAStraightRoadEveryOtherGirlWalksASideStepOff) {
  EnterAtLevel(kThreeGirls);
  Do("wait 1\n down 270 900\n move 268 900\n up\n wait 3");
  const std::vector<Ref<Girl>>& column = GameManager::Instance->Players();
  std::vector<float> across;
  // Follows the links from front to back; the size check below shows that the chain holds the
  // whole column.
  for (Ref<Girl> girl = LevelHelper::Instance().firstPlayer(); girl; girl = girl->BackPlayer()) {
    across.push_back(girl->Object().Position().x);
  }
  ASSERT_EQ(across.size(), column.size());
  // The offsets alternate: 0 for the leader, 0.3 for the second girl and 0 again for the third.
  EXPECT_NEAR(across[1] - across[0], 0.3f, 0.05f);
  EXPECT_NEAR(across[2] - across[0], 0, 0.05f);
}

TEST_F(LeaderSwapTest, ALeaderWithNobodyBehindHerKeepsTheLead) {
  EnterAtLevel(kThreeGirls);
  LevelHelper& helper = LevelHelper::Instance();
  const Ref<Girl> last = helper.lastPlayer;
  // Puts the last girl in the lead, so the change that follows finds nobody to hand over to. She
  // must keep the lead and still be steerable afterwards.
  helper.SetFirstPlayer(last);
  helper.ChangeFirstPlayer(ClothesCleanType::Good, /*isFront=*/false);
  Do("wait 0.5");
  EXPECT_EQ(helper.firstPlayer(), last);
  EXPECT_TRUE(last->CanOperate());
}

}  // namespace
}  // namespace modara
