/*
 * Checks three kinds of pooled objects in the runner: the name tag, the mood face and an effect.
 * The fixture builds a small pool manager and fills it before any test spawns from it. Two tests
 * lean on the pool handing the same object out again, which they confirm by comparing addresses.
 */
#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/support/foundation_test.h"
#include "runner/actors/effect_base.h"
#include "runner/actors/face_hud.h"
#include "runner/actors/player_name_hud.h"
#include "runner/components.h"
#include "runner/pools/prefab_pool_manager.h"

namespace modara {
namespace {

constexpr int kDirt = 12002;

class HudTest : public FoundationTest {
 protected:
  HudTest() {
    AddRunnerComponents();
    Build(R"({"components": {"PrefabPoolManager": {"pools": {
        "Prefabs/Actors/Girl": 3, "Prefabs/UI/Hud/": 1, "Prefabs/Effects/Dirt": 1}}}})");
    PrefabPoolManager::Instance->Init();
  }

  static PrefabPoolManager& Pools() { return *PrefabPoolManager::Instance; }
};

TEST_F(HudTest, OnlyThePlayersOwnGirlWearsTheMarker) {
  PlayerNameHud& tag = Pools().Spawn<PlayerNameHud>(PlayerNameHud::kAssetId);
  const auto marker = tag.Object().Find("PlayerTag");
  const auto name = tag.Object().Find("PlayerName")->Get<Text>();
  // Slot 1 is the player's own girl; the others get a name but no marker.
  for (const int slot : {1, 2, 3, 4}) {
    tag.SetPlayerInfo(slot);
    EXPECT_EQ(marker->IsActiveSelf(), slot == 1) << slot;
    EXPECT_EQ(name->GetText(), ProxyManager::UserProxy()->GetPlayerName(slot));
  }
}

TEST_F(HudTest, AFaceComesFromItsMoodsListGrowsHoldsShrinksAndGoesBack) {
  FaceHud& face = Pools().Spawn<FaceHud>(FaceHud::kAssetId);
  const Ref<UiImage> image = face.Object().Get<UiImage>();
  const auto drawn = [&](int type) {
    face.SetImage(type);
    return image->GetSprite().name;
  };
  // A mood has a list of faces, so repeated draws check more than one pick from it.
  for (int i = 0; i < 20; ++i) {
    EXPECT_THAT(FaceHud::goodFaces, testing::Contains(drawn(0)));
    EXPECT_THAT(FaceHud::normalFaces, testing::Contains(drawn(1)));
    EXPECT_THAT(FaceHud::badFaces, testing::Contains(drawn(2)));
    // A type outside 0 to 2 falls in with the bad faces.
    EXPECT_THAT(FaceHud::badFaces, testing::Contains(drawn(7)));
  }

  face.PlayAni();
  const double start = Time::Scaled();
  const auto scale = [&] { return face.Object().LocalScale().x; };
  EXPECT_FLOAT_EQ(scale(), 0.3f);
  // The face grows from 0.3 to 0.8 in 0.3 s; the extra frame makes sure the growth is over.
  RunSeconds(0.3 + kFrameSeconds);
  EXPECT_NEAR(scale(), 0.8f, 1e-4);
  RunSeconds(0.9);
  EXPECT_NEAR(scale(), 0.8f, 1e-4);
  ASSERT_TRUE(RunUntil([&] { return !face.Object().IsActiveSelf(); }, 2));
  EXPECT_NEAR(Time::Scaled() - start, FaceHud::kLifeSeconds, kFrameSeconds);
  // Getting the same object back proves that the face returned to its pool and wasn't just hidden.
  EXPECT_EQ(&Pools().Spawn<FaceHud>(FaceHud::kAssetId), &face);
}

TEST_F(HudTest, AReusedEffectStartsAtTheOriginUnturnedAtScaleOne) {
  EffectBase& effect = Pools().Spawn<EffectBase>(kDirt);
  effect.Object().SetPosition({3, 2, 1});
  effect.Object().SetEuler({0, 40, 0});
  effect.Object().SetLocalScale(Vec3(2));
  Pools().Despawn(effect);
  EffectBase& again = Pools().Spawn<EffectBase>(kDirt);
  // Without this the checks below would mean nothing, since a fresh object was never moved, turned
  // or scaled.
  ASSERT_EQ(&again, &effect);
  EXPECT_EQ(again.Object().Position(), Vec3(0));
  EXPECT_EQ(again.Object().LocalScale(), Vec3(1));
  EXPECT_NEAR(again.Object().Euler().y, 0, 1e-3);
}

}  // namespace
}  // namespace modara
