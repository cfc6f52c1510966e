/*
 * Plays plots from the real content and follows the girl, the boss and the props by the clock,
 * which the tests move on themselves with RunFrames and RunSeconds. A plot loads and stands still
 * until OnClickNext is called on its form, then its events run on to the continue button. The
 * scene outlives that form: it goes when the success form closes, and the girl returns to her
 * pool.
 */
#include <gmock/gmock.h>

#include <string>

#include "app/components.h"
#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/support/foundation_test.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/util/event_manager.h"
#include "host/host.h"
#include "modes/story/special_plot_manager.h"
#include "modes/story/special_plot_ui.h"
#include "runner/actors/player.h"
#include "runner/pools/prefab_pool_manager.h"

namespace modara {
namespace {

constexpr int kPlotForm = UIFormType::SpecialPlotUI;

/// A plot scene from the real content, with no runner level under it.
class PlotSceneTest : public FoundationTest {
 protected:
  PlotSceneTest() {
    AddAllComponents();
    host = Host::Start({}, {.lockstep = true, .journal = true});
    Build(R"({"components": {"PrefabPoolManager": {"pools": {"Prefabs/Actors/Girl": 1}}}})");
    // Comes after Build, which creates the pool component that Instance refers to. The pool is set
    // up with one girl, and its used count tells at the end whether she was given back.
    PrefabPoolManager::Instance->Init();
  }

  SpecialPlotManager& OpenPlot(const std::string& name) {
    SpecialPlotManager::OpenSpecialScene(name);
    // Gives the scene some frames to load before Instance is used.
    RunFrames(3);
    return *SpecialPlotManager::Instance;
  }

  static Ref<SpecialPlotUI> Form() { return UIExtension::GetUIForm<SpecialPlotUI>(kPlotForm); }

  static bool Shows(std::string_view name) {
    // Needs an open form; an object that is not found counts as hidden.
    const Ref<SceneObject> object = Form()->Object().FindDescendant(name);
    return object && object->IsActive();
  }

  Ref<Host> host;
};

TEST_F(PlotSceneTest, TheHikeStandsUntilNextThenPlaysItsEventsToTheContinueButton) {
  SpecialPlotManager& plot = OpenPlot("Hike");
  const Ref<Player> girl = plot.Girl();
  ASSERT_TRUE(girl);
  EXPECT_FALSE(girl->UseGravity());
  // Placed at once, by the events that are due at the start, and standing there.
  EXPECT_EQ(girl->Object().LocalPosition(), Vec3(0));
  EXPECT_NEAR(girl->Object().LocalEuler().y, 208, 0.01);
  RunSeconds(3);
  // Three seconds have passed, yet the plot's own clock has not started.
  EXPECT_EQ(plot.During(), 0);
  EXPECT_EQ(girl->Object().LocalPosition(), Vec3(0));
  ASSERT_TRUE(Form());
  EXPECT_TRUE(Shows("m_btnNext"));
  EXPECT_FALSE(Shows("m_continue"));

  const Ref<SceneObject> peel = Scenes::Find("Peel");
  ASSERT_TRUE(peel);
  const Vec3 peelAt = peel->LocalPosition();
  Form()->OnClickNext();
  EXPECT_FALSE(Shows("m_btnNext"));
  RunSeconds(1.6);
  EXPECT_NEAR(girl->Object().LocalPosition().y, 0.45, 0.01) << "she has climbed the steps";
  RunSeconds(1.2);
  EXPECT_NE(peel->LocalPosition(), peelAt) << "she kicked the peel away";
  EXPECT_EQ(girl->CurrentMotion(), PlayerMotion::plot);
  EXPECT_FALSE(Shows("m_continue"));
  // Ends 1.6 + 1.2 + 6 = 8.8 s after Next; the button was still hidden at 2.8 s.
  RunSeconds(6);
  EXPECT_TRUE(Shows("m_continue"));
  EXPECT_NEAR(plot.BossObject().LocalEuler().y, 90, 0.01) << "Leo came back along his path";

  // The success form that follows the plot takes it away when it closes, whatever came between.
  UIExtension::CloseUIForm(kPlotForm);
  // The close of an unrelated form must not unload the scene, so it is reported first.
  EventManager::Instance().NotifyEvent(Constant::Event::UGUIFormClose, {int{UIFormType::MapUI}});
  RunFrames(2);
  EXPECT_TRUE(Scenes::IsLoaded("Scenes/Plots/Hike"));
  EventManager::Instance().NotifyEvent(Constant::Event::UGUIFormClose,
                                       {int{UIFormType::SuccessDialog}});
  RunFrames(2);
  EXPECT_FALSE(Scenes::IsLoaded("Scenes/Plots/Hike"));
  EXPECT_FALSE(SpecialPlotManager::IsOpen);
  EXPECT_EQ(PrefabPoolManager::Instance->GetUsedCount(), 0) << "the girl is back in her pool";
}

TEST_F(PlotSceneTest, ThePeelLetsAnythingButTheGirlPass) {
  OpenPlot("Hike");
  const Ref<SceneObject> peel = Scenes::Find("Peel");
  const Vec3 peelAt = peel->LocalPosition();
  // It has the player's layer and a body, so the test shows that these alone do not set the peel
  // off.
  SceneObject& ball = Build(R"({"layer": "Player", "components": {
      "BoxCollider": {"size": 0.3}, "RigidBody": {"kinematic": true}}})");
  ball.SetPosition(peel->Position());
  RunSeconds(0.5);
  EXPECT_EQ(peel->LocalPosition(), peelAt);
}

TEST_F(PlotSceneTest, OnTheBeachTheBottleWaitsUntilLeoPutsItDown) {
  SpecialPlotManager& plot = OpenPlot("Beach");
  const Ref<SceneObject> bottle = plot.AniTrans.at(0);
  const Ref<SceneObject> held = plot.BossObject().FindDescendant("Sunscreen");
  EXPECT_FALSE(bottle->IsActiveSelf());
  EXPECT_TRUE(held->IsActiveSelf());
  Form()->OnClickNext();
  // He starts rubbing at 2.7 s, and puts the bottle down 3.7 s later.
  RunSeconds(6.2);
  EXPECT_FALSE(bottle->IsActiveSelf());
  // Reaches 6.2 + 0.4 = 6.6 s, just past 2.7 + 3.7 = 6.4 s; the check before it fell just short.
  RunSeconds(0.4);
  EXPECT_TRUE(bottle->IsActiveSelf());
  EXPECT_FALSE(held->IsActiveSelf());
}

}  // namespace
}  // namespace modara
