/*
 * Switches between the modes' scenes and checks that pooled and live objects return to their
 * earlier counts, then plays the sort-out and choose-clothes modes by touch. Touches are aimed by
 * projecting world positions through the scene camera. Pool counts are compared only between like
 * states, because each scene borrows objects of its own.
 */
#include <set>
#include <string>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "flow/level_manager.h"
#include "flow/main_controller.h"
#include "flow/procedures/procedure_base.h"
#include "flow/procedures/procedure_change_scene.h"
#include "foundation/game_entry.h"
#include "foundation/ui/transform_utility.h"
#include "foundation/ui/ui_form_type.h"
#include "framework/procedures/procedure_service.h"
#include "game/support/game_test.h"
#include "modes/choose/choose_clothes_manager.h"
#include "modes/sortout/sort_out_manager.h"
#include "modes/sortout/suit_case.h"
#include "playtest/session.h"
#include "playtest/sight.h"
#include "runner/pools/prefab_pool_manager.h"

namespace modara {
namespace {

using playtest::IsOpen;

// The runner scene comes last, so every lap ends in the same scene, the one where the main form is
// open.
constexpr SceneType kEveryScene[] = {
    SceneType::SortOut, SceneType::Connect,   SceneType::ChooseClothes, SceneType::Puzzle,
    SceneType::Pair,    SceneType::Dressroom, SceneType::Dress};

Vec2 OnScreen(Vec3 world) { return Vec2(TransformUtility::ScenceCamera->WorldToScreen(world)); }

class ModeScenesTest : public GameTest {
 protected:
  /// Changes scene as the developer command does, and waits for the mode to stand.
  void GoTo(SceneType scene) {
    ProcedureBase::Current().SwitchScene(scene);
    Until(
        [scene] {
          // Both conditions are needed: the scene type alone may already match while the change
          // procedure is still running.
          return MainController::CurSceneType == scene &&
                 !GameEntry::Procedure->Current().As<ProcedureChangeScene>();
        },
        10, "the scene");
    Do("wait 1");
  }

  static int UsedFromPools() { return PrefabPoolManager::Instance->GetUsedCount(); }
};

TEST_F(ModeScenesTest, TwentyRoundsThroughEverySceneLeaveThePoolsAndTheObjectsAsTheyWere) {
  EnterAtLevel(4);
  // An unmeasured first lap, so that objects created once and then kept are already part of the
  // counts taken next.
  for (const SceneType scene : kEveryScene) GoTo(scene);
  const int used = UsedFromPools(), live = SceneObject::LiveCount();
  // Twenty laps of seven scenes make 140 changes; a single object lost per lap would show as a
  // difference of 20.
  for (int round = 0; round < 20; ++round) {
    for (const SceneType scene : kEveryScene) GoTo(scene);
  }
  EXPECT_EQ(UsedFromPools(), used);
  EXPECT_EQ(SceneObject::LiveCount(), live);
  EXPECT_TRUE(IsOpen(UIFormType::UIMainForm));
}

TEST_F(ModeScenesTest, SortOutDealsIntoTheOpenSuitcasesAndATapPicksOnePiece) {
  EnterAtLevel(4);
  const int usedBefore = UsedFromPools();
  ProcedureBase::Current().SwitchScene(SceneType::SortOut);
  // Waits only until the suitcases exist. GoTo would wait a second longer, and the lids would be
  // open before the early tap below.
  Until([] { return SortOutManager::Instance && !SortOutManager::Instance->SuitCases().empty(); },
        10, "the suitcases");
  const Ref<SortOutManager> sortOut = SortOutManager::Instance;
  EXPECT_FALSE(sortOut->HasStarted());
  Player().Tap(OnScreen(sortOut->SuitCases()[0]->Object().Position()));
  Do("wait 0.6");
  ASSERT_TRUE(sortOut->HasStarted());
  EXPECT_FALSE(sortOut->Selected()) << "the tap came before the lids opened";

  // Each suitcase on a stand of its own; each slot holds one piece at most.
  std::set<const SceneObject*> stands, slots;
  for (const Ref<SuitCase>& suitCase : sortOut->SuitCases()) {
    stands.insert(suitCase->Object().Parent().Get());
    EXPECT_FALSE(suitCase->IsClose());
  }
  // Two suitcases on one stand would leave fewer than four entries in the set.
  EXPECT_EQ(stands.size(), 4u);
  const size_t dealt = sortOut->Pieces().size();
  EXPECT_GE(dealt, 12u);
  EXPECT_LE(dealt, sortOut->Slots().size());
  // Each piece wears one of its looks, and the suitcases hold a mix of them.
  std::set<std::string> worn;
  for (const Ref<SuitcastClothes>& piece : sortOut->Pieces()) {
    // Slot and piece must point at each other; a slot dealt to twice would know only one of its
    // pieces.
    EXPECT_EQ(piece->Parent->Clothes, piece);
    slots.insert(&piece->Parent->Object());
    int shown = 0;
    for (const char* look : {"Tee", "Jeans", "Jumper", "Dress", "Trainers", "Cardigan"}) {
      // Asks for the look's own switch, whatever the state of its parents.
      if (!piece->Object().Find(look)->IsActiveSelf()) continue;
      ++shown;
      worn.insert(look);
    }
    EXPECT_EQ(shown, 1);
  }
  EXPECT_EQ(slots.size(), dealt);
  EXPECT_GT(worn.size(), 1u) << "every piece looks the same";
  // Four suitcases and one object per piece: 12 pieces would make 16 more than before.
  EXPECT_EQ(UsedFromPools(), usedBefore + 4 + static_cast<int>(dealt));

  const Ref<SuitcastClothes> first = sortOut->Pieces()[0], second = sortOut->Pieces()[1];
  Do("wait 0.4");
  Player().Tap(OnScreen(first->Object().Position()));
  EXPECT_EQ(sortOut->Selected(), first);
  Do("wait 0.4");
  Player().Tap(OnScreen(second->Object().Position()));
  EXPECT_EQ(sortOut->Selected(), first) << "one pick for each layout";

  // Another level in the same scene gives the last one back first.
  sortOut->SwitchLevel();
  Do("wait 0.6");
  EXPECT_FALSE(sortOut->Selected());
  // The new deal may differ in size, so the pieces are counted afresh. Had the first layout not
  // been returned, its objects would come on top.
  EXPECT_EQ(UsedFromPools(), usedBefore + 4 + static_cast<int>(sortOut->Pieces().size()));

  // Back to the pair scene, where usedBefore was taken, so the two counts can be compared.
  GoTo(SceneType::Pair);
  EXPECT_EQ(UsedFromPools(), usedBefore);
}

TEST_F(ModeScenesTest, AChooseClothesPropFollowsTheFingerOverTheGroundWithinItsLimits) {
  EnterAtLevel(4);
  GoTo(SceneType::ChooseClothes);
  // The current manager is of this type only once the scene change is complete, so GoTo has to
  // come first.
  ChooseClothesManager& choose =
      *LevelManager::Instance().mCurGameBaseManager.As<ChooseClothesManager>();
  ASSERT_TRUE(choose.Model());
  ASSERT_EQ(choose.Props().size(), 4u);
  SceneObject& prop = choose.Props()[0]->Object();
  const Vec3 from = prop.Position();
  // The finger takes hold slightly above the prop's base and aims far outside the area. The prop
  // stops at 0.8 sideways and 3 in depth, and stays on the ground.
  Player().Drag(OnScreen(from + Vec3(0, 0.05f, 0)), OnScreen({-6, 0, 6}), 0.5);
  EXPECT_FLOAT_EQ(std::abs(prop.Position().x), 0.8f);
  EXPECT_FLOAT_EQ(prop.Position().z, 3);
  EXPECT_EQ(prop.Position().y, 0);

  Do("wait 0.4");
  // Aims at a depth of 0.2, short of the near limit, so the prop stops at 0.8; its depth thus runs
  // from 0.8 to 3.
  Player().Drag(OnScreen(prop.Position() + Vec3(0, 0.05f, 0)), OnScreen({0, 0, 0.2f}), 0.5);
  EXPECT_FLOAT_EQ(prop.Position().z, 0.8f);
}

}  // namespace
}  // namespace modara
