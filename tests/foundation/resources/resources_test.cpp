/*
 * Runs the resource, scene and entity services on small files that the tests write themselves, and
 * watches when results arrive. Asset loads are queued and finish in later frames through
 * callbacks, while binary loads and invalid names are answered inside the call. The fixture
 * collects the callbacks in one list of texts, which a test takes after a chosen number of frames
 * to check both order and timing.
 */
#include "engine/scene/component_types.h"
#include "engine/scene/scenes.h"
#include "foundation/components.h"
#include "foundation/data/assets/asset_table_xml_provider.h"
#include "foundation/resources/resource_extension.h"
#include "foundation/resources/vantis_resource_component.h"
#include "foundation/util/entity.h"
#include "framework/components.h"
#include "framework/events/event_service.h"
#include "framework/resources/text_asset.h"
#include "framework/scenes/scene_service.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace modara {

/// Makes an object with no parent as it comes to life.
struct EarlySpawner : Component {
  void OnCreate() override { SceneObject::Create("Spawned"); }
};

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string kRoot = "Assets/GameMain/Resources/";

class ResourcesTest : public EngineTest {
 protected:
  // The component types must be registered before Build, which creates them by name. The settings
  // text becomes the fields of the resource component, such as its load delays.
  void StartFramework(const std::string& settings = "{}") {
    AddFrameworkComponents();
    AddFoundationComponents();
    WriteAsset("a.txt", "A");
    WriteAsset("b.bytes", "B");
    WriteAsset("Hat.prefab", "{}");
    loader = Build(R"({"components": {"RootService": {}, "VantisResourceComponent": )" + settings +
                   R"(, "ResourceService": {}, "EventService": {}, "SceneService": {},
                        "EntityService": {}}})")
                 .Get<VantisResourceComponent>();
  }

  // Takes the list and leaves it empty, so each call shows just what has come since the one
  // before. With 0 frames it shows what was answered inside the calls themselves.
  std::vector<std::string> HeardAfter(int frames) {
    RunFrames(frames);
    return std::exchange(heard, {});
  }

  Ref<VantisResourceComponent> loader;
  std::vector<std::string> heard;
  // Turns each outcome into a text. A result that is not a SceneObject is read as a TextAsset, so
  // use it for those two kinds of asset.
  const LoadCallbacks record{
      .success =
          [this](const LoadSuccess& load) {
            heard.push_back(load.As<SceneObject>() ? "template" : load.As<TextAsset>()->text);
          },
      .failure = [this](const LoadFailure& load) { heard.push_back(load.message); },
      .progress = [this](const std::string&, float, const UserData&) { heard.push_back("waits"); }};
};

TEST_F(ResourcesTest, QueuedLoadsFinishOneInEachFrameAndAreCached) {
  StartFramework();
  // The four requests take a frame each, in order. "Hat" finds Hat.prefab without its ending.
  for (const auto name : {"a.txt", "missing.txt", "Hat", "a.txt"})
    loader->LoadAsset(kRoot + name, record);
  EXPECT_THAT(HeardAfter(0), IsEmpty());
  EXPECT_THAT(HeardAfter(1), ElementsAre("A"));
  // Changed after the first load, so the "A" that the last request and the synchronous load return
  // can come only from the cache.
  WriteAsset("a.txt", "changed");
  EXPECT_THAT(HeardAfter(1), ElementsAre("Can not load this asset from asset database."));
  EXPECT_THAT(HeardAfter(5), ElementsAre("template", "A"));

  EXPECT_EQ(loader->LoadAssetSync<TextAsset>(kRoot + "a.txt")->text, "A");
  // A cached asset of the wrong type throws, whereas a missing one gives a null reference.
  EXPECT_THROW(loader->LoadAssetSync<SceneObject>(kRoot + "a.txt"), Error);
  EXPECT_FALSE(loader->LoadAssetSync<SceneObject>(kRoot + "missing.prefab"));
}

TEST_F(ResourcesTest, ADelayedLoadReportsItsProgress) {
  // The narrow range for the random delay keeps the number of waiting reports at two.
  StartFramework(
      R"({"m_MinLoadAssetRandomDelaySeconds": 0.05, "m_MaxLoadAssetRandomDelaySeconds": 0.06})");
  loader->LoadAsset(kRoot + "a.txt", record);
  EXPECT_THAT(HeardAfter(4), ElementsAre("waits", "waits", "A"));
}

TEST_F(ResourcesTest, BytesAndBadNamesAreAnsweredInsideTheCall) {
  StartFramework();
  loader->LoadBinary(kRoot + "b.bytes", record);
  // An error thrown by the success callback is passed to the failure callback.
  loader->LoadBinary(kRoot + "b.bytes", {[](auto&) { throw Error("thrown"); }, record.failure});
  loader->LoadBinary("b.bytes", record);
  loader->LoadAsset("", record);
  // An asset id that no table knows calls neither callback, so five requests leave four entries.
  ResourceExtension::LoadAsset(Services::Get<ResourceService>(), -404, record);
  EXPECT_THAT(HeardAfter(0), ElementsAre("B", "thrown", "Binary asset name 'b.bytes' is invalid.",
                                         "Asset name is invalid."));
  EXPECT_THAT(HeardAfter(2), IsEmpty());
  EXPECT_EQ(ErrorOf([&] { loader->UpdatePrefixUri("x"); }), "UpdatePrefixUri");
}

TEST_F(ResourcesTest, ANewSceneLoadsBesideTheOldAndKeepsWhatItSpawns) {
  StartFramework();
  ComponentTypes::Add<EarlySpawner>();
  WriteAsset("Scenes/Old.vantis", R"({"children": [{"name": "Old"}]})");
  WriteAsset("Scenes/New.vantis",
             R"({"children": [{"name": "New", "components": {"EarlySpawner": {}}}]})");
  WriteAsset("Scenes/Bad.vantis", "{");
  SceneService& scenes = Services::Get<SceneService>();
  EventService& events = Services::Get<EventService>();
  events.Subscribe<SceneLoaded>(scenes,
                                [&](auto& event) { heard.push_back(event.sceneAssetName); });
  events.Subscribe<SceneFailed>(scenes, [&](auto& event) { heard.push_back(event.error); });

  // Both requests are settled within one frame; the broken file reports a failure and does not
  // hold up the other scene.
  scenes.LoadScene("Scenes/Old.vantis");
  scenes.LoadScene("Scenes/Bad.vantis");
  EXPECT_THAT(HeardAfter(1),
              ElementsAre("Scenes/Old.vantis", "Can not load this scene from asset database."));
  EXPECT_THAT(ErrorOf([&] { scenes.LoadScene("Scenes/Old.vantis"); }), HasSubstr("already"));

  scenes.LoadScene("Scenes/New.vantis");
  RunFrames(1);
  // Old is still loaded while New comes to life. The object spawned then has no parent, and it
  // must belong to New, or it would vanish with Old. Old leaves the list of names at once, but its
  // objects are checked a frame later.
  scenes.UnloadScene("Scenes/Old.vantis");
  EXPECT_THAT(scenes.LoadedSceneAssetNames(), ElementsAre("Scenes/New.vantis"));
  RunFrames(1);
  EXPECT_FALSE(Scenes::Find("Old"));
  EXPECT_TRUE(Scenes::Find("Spawned"));
}

TEST_F(ResourcesTest, AnEntityAppearsByAssetIdUnlessItIsHiddenFirst) {
  StartFramework();
  AssetTableXMLProvider table(
      "<AssetTable><AssetInfo AID='-5' NWE='Hat' RPA='Assets/GameMain/Resources'/>");
  AssetTable::RegisterProvider(table);
  EntityService& entities = Services::Get<EntityService>();
  for (const int id : {1, 2}) {
    EntityExtension::ShowEntity<Entity>(entities, "Hats", 0, {id, -5, Vec3(1, 2, 3)});
  }
  // The provider is a local object and must not stay registered. Entity 1 still appears, so the id
  // was turned into a path inside ShowEntity.
  AssetTable::UnregisterProvider(table);
  // Hidden before its load has finished, entity 2 never appears.
  entities.Hide(2);
  RunFrames(2);
  EXPECT_FALSE(entities.Find(2));
  const Ref<SceneObject> hat = entities.Object().Find("Hats/[Entity 1]");
  EXPECT_EQ(hat->Position(), Vec3(1, 2, 3));
  entities.HideAllLoaded();
  RunFrames(1);
  EXPECT_FALSE(hat);
}

}  // namespace
}  // namespace modara
