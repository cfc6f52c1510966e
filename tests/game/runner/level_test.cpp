/*
 * Plays stored levels in the running game and checks how the runner builds and plays them: the
 * column's order, gates, pick-ups, diamonds, the drag that begins a run, bonus levels and toasts.
 * Enter brings a level up, and Start also begins its run. All, Touch and Gone then select pieces,
 * bring a girl into contact with one and tell whether it was taken. The shared state is
 * GameManager::Instance, so a level must be entered before a test reads it, and what a touch will
 * change is read beforehand.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "bridge/ads/ad_manager.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "flow/level_manager.h"
#include "flow/procedures/procedure_base.h"
#include "foundation/data/proxies/proxy_manager.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/data/rows/level_rows.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/ui/ui_form_type.h"
#include "game/support/game_test.h"
#include "modes/story/dialog_manager.h"
#include "runner/actors/player.h"
#include "runner/ending/level_helper.h"
#include "runner/level/game_manager.h"
#include "runner/level/level_confg.h"
#include "runner/level/move_helper.h"
#include "runner/level/player_camera_setting.h"
#include "runner/pieces/diamond.h"
#include "runner/pieces/flat_clothes.h"
#include "runner/pieces/gate.h"
#include "support/matchers.h"

namespace modara {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// The levels of the sequence's first entries, by the stored level that plays them.
constexpr int kBeach2 = 2;    // four girls, two pairs of gates and a sliding pick-up
constexpr int kBeach3 = 3;    // three girls, a suit, two pairs of gates
constexpr int kBeach4 = 5;    // two girls
constexpr int kPartner = 10;  // the partner level
constexpr int kCampus4 = 14;  // four girls and a gate of three pick-ups
/// The diamond group layouts that a placeholder draws from.
constexpr int kFirstDiamondGroup = 22001;
// The ids run on from the first, 22001 to 22005, so another layout needs a higher count here or
// the diamond test would reject a group that was drawn correctly.
constexpr int kDiamondGroups = 5;

class LevelTest : public GameTest {
 protected:
  // Waits for the first player as well as the manager, because the tests read the column as soon
  // as this returns.
  GameManager& Enter(int level) {
    EnterAtLevel(level);
    Until([] { return GameManager::Instance && GameManager::Instance->FirstPlayer(); }, 10,
          "the level");
    return *GameManager::Instance;
  }

  GameManager& Start(int level) {
    GameManager& manager = Enter(level);
    // The second level opens with the guide's dialogue, which hands the level back when it ends.
    if (DialogManager::IsOpen) {
      DialogManager::CloseScene();
      Until([] { return GameManager::Instance->IsRegister(); }, 10, "the level back");
    }
    // The finger moves 8 to the left and is not lifted, so the run begins with the touch still
    // held.
    Do("wait 1\n down 270 1100\n move 262 1100");
    EXPECT_TRUE(manager.IsGameStarted());
    return manager;
  }

  // Keeps the order of AllElements. The tests rely on it when they take gates 0 and 1 as one pair
  // and 2 and 3 as the next, or pick the front or back piece. Units of another type cast to an
  // empty Ref and drop out.
  template <class Piece>
  static std::vector<Ref<Piece>> All(const GameManager& manager) {
    std::vector<Ref<Piece>> found;
    for (const Ref<TUnit>& unit : manager.AllElements()) {
      if (const Ref<Piece> piece = unit.As<Piece>()) found.push_back(piece);
    }
    return found;
  }

  /// What the leader's walking into the piece does.
  static void Touch(TUnit& piece, const modara::Player& who) {
    // Calls the handler directly, so the effect doesn't wait for a physics step or for the column
    // to reach the piece. The collider must sit on the girl's own object, as it is dereferenced
    // unchecked.
    static_cast<TriggerListener&>(piece).OnTriggerEnter(*who.Object().Get<Collider>());
  }

  /// A piece that has done its work is back in its pool.
  static bool Gone(const Ref<TUnit>& piece) { return !piece->Object().IsActive(); }

  static std::vector<std::string> Names(const std::vector<Ref<modara::Player>>& players) {
    std::vector<std::string> names;
    for (const Ref<modara::Player>& player : players) names.push_back(player->Object().Name());
    return names;
  }
};

TEST_F(LevelTest, TheColumnLinesUpAsItsLengthAndKindSay) {
  struct Case {
    int level;
    std::vector<std::string> order;
    const char* mine;
    float spacing;
  };
  const Case cases[] = {
      {kBeach4, {"Player1", "Player2"}, "Player2", 1},
      {kBeach3, {"Player1", "Player2", "Player3"}, "Player2", 1},
      {kBeach2, {"Player4", "Player3", "Player2", "Player1"}, "Player2", 1},
      {kPartner, {"Player1", "Player2"}, "Player1", 2},
  };
  for (const Case& test : cases) {
    InEarlierRun([&] {
      GameManager& manager = Enter(test.level);
      EXPECT_THAT(Names(manager.Players()), ElementsAreArray(test.order)) << test.level;
      EXPECT_EQ(manager.FirstPlayer(), manager.Players().front());
      EXPECT_EQ(manager.MainPlayer()->Object().Name(), test.mine);
      EXPECT_EQ(manager.DistancePlayers(), test.spacing);
      // A shorter column brings the camera closer along its view.
      const auto& start =
          Templates::Load(PlayerCameraSetting::kPath).Get<PlayerCameraSetting>()->StartCamera;
      // The template's camera suits four girls, and each one fewer moves it one unit forward: a
      // column of two gives 4 - 2 = 2, three give 1 and four give 0. This holds for columns of up
      // to four.
      const float closer = static_cast<float>(4 - manager.Players().size());
      const Vec3 expected =
          start.RelativePosition + FromEuler(start.EularAngle) * kForward * closer;
      const Vec3 camera = manager.MainCamera()->Object().Position();
      EXPECT_NEAR(glm::length(camera - expected), 0, 1e-3f) << test.level;
    });
  }
}

TEST_F(LevelTest, AGateOfThreeDressesTheColumnRoundThePlayersOwnGirl) {
  GameManager& manager = Start(kCampus4);
  const std::vector<Ref<Gate>> gates = All<Gate>(manager);
  const Ref<Gate> gate = gates.front();
  ASSERT_EQ(gate->ContainClothes().size(), 3u);
  std::vector<int> items;
  for (const Ref<FlatClothes>& clothes : gate->ContainClothes())
    items.push_back(ProxyManager::UserProxy()
                        ->GetSuitByAssetIdWithClothesType(ClothesType::Clothes, clothes->AssetId)
                        ->Id);

  // Dressing is called on the gate itself, so the outcome depends only on the column and the three
  // pick-ups.
  gate->ChangeClothes();
  // The column is A, B, C, D with C her own: A, B and D take the first, second and last.
  std::vector<int> worn;
  // The newest entry of UseParts is the last one, so this reads what the gate has just put on each
  // girl.
  for (const Ref<modara::Player>& player : manager.Players())
    worn.push_back(player->UseParts.back().itemId);
  // C ends up in the last item too, the same as D.
  EXPECT_THAT(worn, ElementsAre(items[0], items[1], items[2], items[2]));
  EXPECT_EQ(manager.Players()[2], manager.MainPlayer());
  // The gate counts once, not once for each girl it dressed.
  EXPECT_EQ(manager.GoodCount(), 1);
}

TEST_F(LevelTest, TheSecondGatePairShowsAnInterstitialFromTheThirdLevelOn) {
  for (const auto& [level, freezes] : {std::pair{kBeach2, false}, std::pair{kBeach3, true}}) {
    // The init-captures give the lambda ordinary variables, since C++17 doesn't let a lambda
    // capture structured bindings.
    InEarlierRun([&, level = level, freezes = freezes] {
      GameManager& manager = Start(level);
      std::vector<Ref<Gate>> gates = All<Gate>(manager);
      ASSERT_EQ(gates.size(), 4u);
      Touch(*gates[0], *manager.FirstPlayer());
      EXPECT_TRUE(Gone(gates[1])) << "the partner goes with the first";
      EXPECT_EQ(Time::Scale(), 1);
      Do("wait 0.5");
      // This time the second gate of the pair is touched, so the partner that must vanish is the
      // one before it, gates[2].
      Touch(*gates[3], *manager.FirstPlayer());
      EXPECT_TRUE(Gone(gates[2]));
      // Two gates were touched and four end up gone, so a partner that vanishes isn't counted.
      EXPECT_EQ(manager.TriggerGateCount(), 2);
      EXPECT_EQ(Time::Scale(), freezes ? 0 : 1) << level;
      EXPECT_EQ(Gone(gates[3]), !freezes) << "it dresses them once the ad is over";
      // On the level without an ad the scale is 1 already and this ends at once.
      Until([] { return Time::Scale() == 1; }, 30, "the end of the ad");
      Do("wait 0.2");
      EXPECT_TRUE(Gone(gates[3]));
    });
  }
}

TEST_F(LevelTest, ASuitIsWornRememberedAndPassesTheLeadOn) {
  GameManager& manager = Start(kBeach3);
  Ref<FlatClothes> suit;
  // Suits whose collider is off are passed over, and if several qualify the last one is kept.
  for (const Ref<FlatClothes>& clothes : All<FlatClothes>(manager)) {
    if (clothes->clothesType == ClothesType::Suit && clothes->EnableCollider()) suit = clothes;
  }
  ASSERT_TRUE(suit);
  // The leader and the item id are both read before the touch, which hands the lead to another
  // girl and sends the suit back to its pool.
  const Ref<modara::Player> leader = manager.FirstPlayer();
  const int item = ProxyManager::UserProxy()
                       ->GetSuitByAssetIdWithClothesType(ClothesType::Suit, suit->AssetId)
                       ->Id;
  Touch(*suit, *leader);
  EXPECT_EQ(leader->UseParts.back(),
            (modara::Player::PlayerSavePart{item, static_cast<int>(ClothesType::Suit)}));
  EXPECT_NE(manager.FirstPlayer(), leader);
  EXPECT_TRUE(Gone(suit)) << "picked up";
  EXPECT_EQ(manager.GoodCount(), 1);
}

TEST_F(LevelTest, AnyGirlCollectsADiamondForFiveButOnlyTheLeaderPicksUpClothes) {
  GameManager& manager = Start(kBeach3);
  const Ref<modara::Player> follower = manager.Players().back();
  const Ref<Diamond> diamond = All<Diamond>(manager).front();
  Touch(*diamond, *follower);
  // A single diamond is worth five, whoever in the column touches it.
  EXPECT_EQ(manager.DiamondsInGame(), 5);
  EXPECT_TRUE(Gone(diamond));

  const Ref<FlatClothes> clothes = All<FlatClothes>(manager).back();
  Touch(*clothes, *follower);
  EXPECT_FALSE(Gone(clothes));
  // The clothes could count as good or bad, so the sum is checked: zero shows that the follower's
  // touch was not judged either way.
  EXPECT_EQ(manager.GoodCount() + manager.BadCount(), 0);
}

TEST_F(LevelTest, ADiamondGroupLiesAlongTheWorldsAxesHoweverItsPlaceholderIsTurned) {
  GameManager& manager = Enter(kBeach3);
  // No layout of the game turns a group's placeholder, so the layout is turned here and the level
  // built from it again.
  const Ref<LevelConfg> layout =
      UIExtension::LoadAssetSync<LevelConfg>(manager.CurrentDRLevel().Level_Asset_Id);
  ASSERT_TRUE(layout);
  std::vector<Vec3> placeholders;
  // Records are taken by reference, so the turn is written into the loaded layout and not into a
  // copy.
  for (DiamondData& record : layout->allDiamondConfig) {
    if (record.AssetId != LayoutPlaceholder::RANDOM_DIAMOND_ASSETSID) continue;
    record.WorldRotation = {0, 90, 0};
    placeholders.push_back(record.WorldPos);
  }
  // With a single placeholder, the diamonds near it can only be compared with one drawn group.
  ASSERT_EQ(placeholders.size(), 1u);
  const Vec3 placeholder = placeholders.front();
  // Comes after the records are turned, because the level has to be built from the changed layout.
  manager.DoSwitchLevel(1);

  // The group is drawn at random, so its diamonds must lie as one of the groups does.
  std::vector<testing::Matcher<const std::vector<Vec3>&>> groups;
  // The expected spots add each offset without turning it. A diamond at offset (0, 0, 2) must lie
  // 2 along z from the placeholder; if the 90 degrees were applied, it would lie 2 along x.
  // Unordered matching still pairs spots and diamonds one to one, so a missing or extra diamond
  // fails.
  for (int id = kFirstDiamondGroup; id < kFirstDiamondGroup + kDiamondGroups; ++id) {
    const Ref<LevelConfg> group = UIExtension::LoadAssetSync<LevelConfg>(id);
    ASSERT_TRUE(group) << id;
    std::vector<testing::Matcher<Vec3>> spots;
    for (const DiamondData& record : group->allDiamondConfig)
      spots.push_back(IsNear(placeholder + record.WorldPos));
    groups.push_back(testing::UnorderedElementsAreArray(spots));
  }
  // Every group fits within this of its placeholder, and the layout's other diamonds lie further.
  constexpr float kGroupReach = 8;
  std::vector<Vec3> laid;
  for (const Ref<Diamond>& diamond : All<Diamond>(manager)) {
    const Vec3 at = diamond->Object().Position();
    if (glm::distance(at, placeholder) < kGroupReach) laid.push_back(at);
  }
  EXPECT_THAT(laid, testing::AnyOfArray(groups));
}

TEST_F(LevelTest, WithTheNetworkCheckOnAnOfflineDragOnlySaysSo) {
  StoreSettings(R"({"TEST_DIV_MODARA_NETWORK": 1})");
  GameManager& manager = Enter(kBeach3);
  // Discards the events of entering the level, so the later check concerns the drag alone.
  TakeEvents();
  Do("set network false\n wait 1\n down 270 1100\n move 262 1100\n up\n until open 10004 1");
  EXPECT_FALSE(manager.IsGameStarted());
  EXPECT_THAT(Texts(10004), ElementsAre("网络异常，请检查网络连接！"));
  EXPECT_THAT(TakeEvents(), testing::Not(testing::Contains("main_start_click level=3")));

  // The toast has to close before the gesture is repeated. Only the network differs from the first
  // attempt, so the start that follows is due to it.
  Do("set network true\n until closed 10004 3\n wait 0.5\n down 270 1100\n move 262 1100");
  EXPECT_TRUE(manager.IsGameStarted());
  EXPECT_THAT(TakeEvents(), testing::Contains("main_start_click level=3"));
  EXPECT_NE(manager.m_DesireX, 0) << "the same move steers already";
}

TEST_F(LevelTest, ABonusLevelPlaysTheChosenRewardRowAndLeavesTheStoredLevel) {
  GameManager& manager = Enter(kBeach4);
  LevelManager::Instance().SwitchRewardLevel(1);
  // The manager taken before the switch is used after it, so the bonus level has to come up in the
  // same runner scene.
  Until([&] { return manager.LevelType() == 2 && manager.FirstPlayer(); }, 5, "the bonus level");
  EXPECT_EQ(manager.CurrentDRLevel().Id, ProxyManager::UserProxy()->levelsForReward[1]->Id);
  Do("wait 1\n down 270 1100\n move 262 1100\n up\n wait 1");
  manager.PlayFace(nullptr, ClothesCleanType::Good, ClothesType::Suit);
  // Ends the run just ahead of the leader, so the test needn't play the track to its end.
  manager.LevelEnd(manager.FirstPlayer()->Object().Position() + Vec3{0, 0, 2.5f});
  Tap(UIFormType::UIMainForm, "temp", 20);
  Until([] { return playtest::IsOpen(UIFormType::PhotoUI); }, 20, "the photos");
  // The bonus level was played through to the photos, yet the stored level hasn't moved on.
  EXPECT_EQ(ProxyManager::UserProxy()->Level(), kBeach4);
}

TEST_F(LevelTest, WithGateClothesOnAGateShowsItsThirdOrOnlyPickUp) {
  StoreSettings(R"({"TEST_DIV_GATE_CLOTHES": 1})");
  GameManager& manager = Enter(kCampus4);
  const std::vector<Ref<Gate>> gates = All<Gate>(manager);
  // Reads each pick-up's own switch, in the order in which the gate holds them.
  const auto shown = [](const Gate& gate) {
    std::vector<bool> active;
    for (const Ref<FlatClothes>& clothes : gate.ContainClothes())
      active.push_back(clothes->Object().IsActiveSelf());
    return active;
  };
  // The first pair holds three and one, the second two and one.
  EXPECT_THAT(shown(*gates[0]), ElementsAre(false, false, true));
  EXPECT_THAT(shown(*gates[1]), ElementsAre(true));
  // A gate of two has neither a third nor an only pick-up, so it shows nothing.
  EXPECT_THAT(shown(*gates[2]), ElementsAre(false, false));
  const SceneObject& third = gates[0]->ContainClothes()[2]->Object();
  // The pick-up left on its own is centred on its gate and enlarged to one and a half times its
  // size.
  EXPECT_NEAR(third.Position().x, gates[0]->Object().Position().x, 1e-4f);
  EXPECT_NEAR(third.LocalScale().x, 1.5f, 1e-4f);
}

TEST_F(LevelTest, TheAdToastsNeedNoRunnerLevel) {
  Enter(kBeach3);
  AdManager::Instance().AdFailedToastEvent.Emit();
  Do("until open 10004 1");
  EXPECT_THAT(Texts(UIFormType::GlobalToast), ElementsAre("小视频正在赶来的路上，请稍后重试~"));

  // With the runner scene gone the toast still shows.
  Do("until closed 10004 3");
  ProcedureBase::Current().SwitchScene(SceneType::Pair);
  Until([] { return !GameManager::Instance; }, 10, "the runner scene to go");
  AdManager::Instance().NetworkInvalidToastEvent.Emit();
  // The first toast was seen to close before the scene changed, so only the second can satisfy
  // this wait.
  Do("until open 10004 1");
  EXPECT_THAT(Texts(UIFormType::GlobalToast), ElementsAre("网络异常，请稍后重试~"));
}

TEST_F(LevelTest, FindingByIndexAndTheGatesPartner) {
  GameManager& manager = Start(kBeach3);
  EXPECT_FALSE(manager.FindClothesByIndex(0)) << "the road comes first with index 0";
  const Ref<FlatClothes> first = All<FlatClothes>(manager).front();
  // Indices are shared among kinds of unit, which is why index 0 above finds no clothes while a
  // pick-up's own index finds it.
  EXPECT_EQ(manager.FindClothesByIndex(first->Index()), first);
  const std::vector<Ref<Gate>> gates = All<Gate>(manager);
  EXPECT_EQ(manager.FindNearGate(*gates[0]), gates[1]);
  // The partner is found in both directions, from the first of a pair and from the second.
  EXPECT_EQ(manager.FindNearGate(*gates[3]), gates[2]);
}

}  // namespace
}  // namespace modara
