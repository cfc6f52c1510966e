/*
 * Runs the prefab pools against two small prefabs written as test assets. The fixture writes the
 * assets first, then builds the manager whose pool sizes refer to their paths, and calls Init
 * before a test body starts. The tests then follow instances through Spawn and Despawn, and judge
 * the pools by instance identity and by the total and used counts.
 */
#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "runner/components.h"
#include "runner/pools/prefab_pool_manager.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace modara {
namespace {

constexpr int kCrate = 1;
constexpr int kSpark = 2;

class PoolsTest : public EngineTest {
 protected:
  PoolsTest() {
    AddRunnerComponents();
    WriteAsset("Props/Crate#1.prefab", R"({"components": {"ActivatablePoolPrefabBase": {}}})");
    WriteAsset("Props/Spark#2.prefab",
               R"({"base": "Props/Crate#1", "components": {"AutoDestroy": {"delayTime": 1}}})");
    // Spark matches both prefixes but gets the size of the longer one, so filling makes two crates
    // and one spark, three in total.
    Build(
        R"({"name": "Pools", "components": {"PrefabPoolManager": {"pools": {"Props/": 2, "Props/Spark": 1}}}})");
    pools = PrefabPoolManager::Instance;
    pools->Init();
  }

  Ref<PrefabPoolManager> pools;
};

TEST_F(PoolsTest, FillOnceReuseTheLastReturnedAndGrowWhenDry) {
  // Init already ran in the fixture; the total of 3 below shows that a second call adds nothing.
  pools->Init();
  ASSERT_TRUE(RunUntil([&] { return pools->IsFilled(); }));
  EXPECT_EQ(pools->GetTotalCount(), 3);

  const auto first = pools->Spawn(kCrate), second = pools->Spawn(kCrate),
             third = pools->Spawn(kCrate);
  EXPECT_TRUE(third->Object().IsActive());
  EXPECT_EQ(pools->GetTotalCount(), 4);

  pools->Despawn(second);
  pools->Despawn(first);
  // A repeated return must be ignored. If it queued the crate twice, the two spawns below would
  // both hand out first.
  pools->Despawn(first);
  EXPECT_FALSE(first->Object().IsActive());
  EXPECT_EQ(pools->Spawn(kCrate), first);
  EXPECT_EQ(pools->Spawn(kCrate), second);

  EXPECT_FALSE(pools->Spawn(99));
  EXPECT_THAT(ErrorOf([&] { pools->Spawn<PoolPrefabBase>(99); }), testing::HasSubstr("99"));
}

TEST_F(PoolsTest, AnInstanceReturnsBeforeTheSceneThatHoldsItIsDestroyed) {
  WriteAsset("Yard.vantis", R"({"children": [{"name": "shed"}]})");
  Scenes::Load("Yard");
  const Ref<PoolPrefabBase> crate = pools->Spawn(kCrate);
  crate->Object().SetParent(Scenes::Find("shed"));
  Scenes::Unload("Yard");
  RunFrames(1);
  EXPECT_EQ(pools->GetUsedCount(), 0);
  EXPECT_EQ(pools->Spawn(kCrate), crate);
}

TEST_F(PoolsTest, ALimitedLifeRunsOnScaledTimeAndBeginsAfreshAtEachSpawn) {
  const Ref<PoolPrefabBase> spark = pools->Spawn(kSpark);
  // The spark lives for 1 second. If its age carried over the respawn, 0.8 + 0.8 would end it
  // before the pause; counted afresh it stands at 0.8, stays there at scale 0, and passes 1 with
  // the last 0.25.
  RunSeconds(0.8);
  pools->Despawn(spark);
  ASSERT_EQ(pools->Spawn(kSpark), spark);
  RunSeconds(0.8);
  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_EQ(pools->GetUsedCount(), 1);
  Time::SetScale(1);
  RunSeconds(0.25);
  EXPECT_EQ(pools->GetUsedCount(), 0);
}

TEST_F(PoolsTest, APoolMadeAtRunTimeGetsAFreshKeyWhenItsOwnIsTaken) {
  PoolPrefabBase& source =
      *Build(R"({"components": {"PoolPrefabBase": {"AssetId": 1}}})").Get<PoolPrefabBase>();
  EXPECT_TRUE(pools->CreatePool(source, 1, /*keepAsPrefabSource=*/true));
  // Key 1 belongs to the crate, so CreatePool writes a new key into the source itself, and callers
  // must read AssetId again afterwards.
  EXPECT_EQ(source.AssetId, -2147483647);
  EXPECT_EQ(pools->Spawn(source.AssetId)->AssetId, source.AssetId);
}

}  // namespace
}  // namespace modara
