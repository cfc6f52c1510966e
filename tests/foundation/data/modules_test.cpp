/*
 * Checks the life of data modules: the order in which they load and shut down, how a component
 * adds them by class name, and when a module counts as preloaded. The modules of the first test
 * append to one shared string, which then shows the whole sequence.
 */
#include "foundation/data/config/config_extension.h"
#include "foundation/data/modules/data_base.h"
#include "foundation/data/modules/data_component.h"
#include "foundation/support/foundation_test.h"
#include "framework/class_registry.h"
#include "support/matchers.h"

namespace modara {

struct ConfigModule : DataBase {
  void OnPreload() override { LoadConfig("GlobalConfig"); }
};

namespace {

std::string steps;

// Each letter makes a distinct type, which is needed because the manager holds one module per
// type.
template <char name>
struct Module : DataBase {
  void OnLoad() override { steps += name; }
  void OnShutdown() override { steps += {'~', name}; }
};

class DataModulesTest : public FoundationTest {
 protected:
  DataModulesTest() : FoundationTest(Start::FrameworkOnly) {}
};

TEST_F(DataModulesTest, RunByPriorityAndShutDownInReverse) {
  DataManager& manager = Systems::Get<DataManager>();
  manager.AddData<Module<'a'>>();
  manager.AddData<Module<'b'>>(5);
  manager.AddData<Module<'c'>>(5);
  manager.AddData<Module<'d'>>(10);
  EXPECT_THAT(ErrorOf([&] { manager.AddData<Module<'a'>>(); }),
              testing::EndsWith("already exist."));
  Module<'a'> stranger;
  // The type is known, but the object is not the registered one, so removal by reference is
  // refused.
  EXPECT_THAT(ErrorOf([&] { manager.RemoveData(stranger); }), testing::EndsWith("same instance."));

  manager.LoadAllData();
  manager.RemoveData<Module<'b'>>();
  engine.reset();
  // Higher priorities load first and ties keep the order of adding: d (10), b and c (5), a (0).
  // Removing b shuts it down at once; the engine's end then runs the rest backwards.
  EXPECT_EQ(steps, "dbca~b~a~c~d");
}

TEST_F(DataModulesTest, AListedModuleIsReadyOnceItsOwnLoadHasArrived) {
  ClassRegistry<Data>::Add<ConfigModule>();
  Build(R"({"components": {"DataComponent": {"dataItems": ["ConfigModule", "Unknown"]}}})");
  RunFrames(1);
  DataManager& manager = Systems::Get<DataManager>();
  // One unknown name keeps the entire list out, including the valid ConfigModule.
  EXPECT_EQ(manager.DataCount(), 0);

  Build(R"({"components": {"DataComponent": {"dataItems": ["ConfigModule"]}}})");
  RunFrames(1);
  manager.PreLoadAllData();
  DataBase& module = manager.GetData<ConfigModule>();
  // The module has already asked for this configuration in OnPreload. This second load names it as
  // listener too, and it must still become ready once a frame has delivered the results.
  ConfigExtension::LoadConfig(*GameEntry::Config, "GlobalConfig", false, Ref(module));
  EXPECT_FALSE(module.IsPreloadReady());
  RunFrames(1);
  EXPECT_TRUE(module.IsPreloadReady());
}

}  // namespace
}  // namespace modara
