/*
 * Opens real UI forms and checks their life from request to reuse: hooks, stacking order,
 * animations, payloads and the queue of mutually exclusive forms. The fixture adds a Probe to the
 * shared form template, so forms made from it record their hooks in one static list. OpenTemplate
 * goes straight to the UI component under a freely chosen id, while UIExtension opens forms by the
 * ids of the UIForm table. Loads need frames to finish, so a form can be cancelled between its
 * request and its opening.
 */
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/component_types.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input/pointer.h"
#include "engine/ui/text.h"
#include "foundation/data/proxies/proxy_manager.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/support/foundation_test.h"
#include "foundation/ui/base_dialog.h"
#include "foundation/ui/inner_form.h"
#include "foundation/ui/payloads/common_dialog_data.h"
#include "foundation/ui/payloads/fade_in_out_ui_data.h"
#include "foundation/ui/sprite_atlas_manager.h"
#include "foundation/ui/ui_extension.h"
#include "framework/events/event_service.h"
#include "framework/ui/ui_component.h"
#include "support/matchers.h"

namespace modara {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kToast = UIFormType::GlobalToast;
constexpr int kSpinner = UIFormType::LoadingUI;
constexpr int kFloat = UIFormType::UIFloat;
constexpr int kFade = UIFormType::FacdeInOut;

/// Writes its hooks down under the form id.
class Probe : public BaseDialog {
 public:
  // Shared by all probes, so the order of hooks across forms can be compared. It keeps its entries
  // until TakeHooks empties it.
  static inline std::vector<std::string> hooks;
  // Runs as the last step of OnClose. Nothing clears it, so it stays set when the form object is
  // reused.
  std::function<void()> whenClosed;

 protected:
  void OnInit(const UserData& data) override {
    BaseDialog::OnInit(data);
    Note("init");
  }
  void OnOpen(const UserData& data) override {
    BaseDialog::OnOpen(data);
    Note("open");
  }
  void OnRecycle() override {
    BaseDialog::OnRecycle();
    Note("recycle");
  }
  void OnPause() override {
    BaseDialog::OnPause();
    Note("pause");
  }
  void OnResume() override {
    BaseDialog::OnResume();
    Note("resume");
  }
  void OnCover() override { Note("cover"); }
  void OnReveal() override { Note("reveal"); }
  void OnClose(bool isShutdown, const UserData& data) override {
    BaseDialog::OnClose(isShutdown, data);
    Note(isShutdown ? "shutdown" : "close");
    if (whenClosed) whenClosed();
  }

 private:
  void Note(const char* hook) { hooks.push_back(fmt::format("{} {}", hook, Form().UIType())); }
};

class FormsTest : public FoundationTest {
 protected:
  explicit FormsTest(const TableTexts& tables = {}) : FoundationTest(Start::FrameworkOnly) {
    LoadGameData(tables);
    // The probe is added to the loaded template itself, not to a copy, so this has to happen
    // before the first form is made from it. The sorting orders 5 and 7 show up again as the last
    // digit of the depths that the tests expect. The nested canvas is inactive and must be sorted
    // all the same.
    ComponentTypes::Add<Probe>();
    SceneObject& probe = Templates::Load("Prefabs/UI/Kit/Form");
    probe.Add<Probe>();
    probe.Get<Canvas>()->SetSortingOrder(5);
    Build(R"({"name": "nested", "active": false, "components": {"Canvas": {"sortingOrder": 7}}})",
          probe);
    Build(R"({"components": {"InnerFormLoader": {"innerformId": 10910}}})", probe);
  }

  template <class Form = UGuiForm>
  Form& OpenTemplate(const std::string& name, int id, const UserData& data = {},
                     bool pauses = false) {
    const std::string path = "Assets/GameMain/Resources/Prefabs/UI/" + name + ".prefab";
    // Opened by path, so several forms with different ids can come from one prefab. When more than
    // one is open, the tests rely on Find giving the one opened last.
    GameEntry::UI->OpenUIForm(path, "Default-0", 0, pauses, data, id);
    RunFrames(1);
    return *GameEntry::UI->Forms().Find(path)->Logic().As<Form>();
  }
  Probe& OpenProbe(int id, bool pauses = false) {
    return OpenTemplate<Probe>("Kit/Form", id, {}, pauses);
  }

  /// Once every request has had the time to load.
  std::vector<int> OpenIds() {
    RunFrames(4);
    std::vector<int> ids;
    for (const Ref<UIForm>& form : GameEntry::UI->Forms().OpenForms())
      ids.push_back(form->UIType());
    return ids;
  }

  // Reads the first Text found below the form, which for a probe is the inner coin counter.
  static std::string LabelOf(const UGuiForm& form) {
    return form.Object().GetInChildren<Text>()->GetText();
  }
  static std::vector<std::string> TakeHooks() { return std::exchange(Probe::hooks, {}); }
  // Looks at the middle of the screen only.
  bool BlocksTouches() const { return !UiObjectsAt(Vec2(engine->ScreenSize()) / 2.f).empty(); }
};

/// The toast, the spinner and the fade exclude each other, and the fade's group does not exist.
class FormQueueTest : public FormsTest {
 protected:
  // These rows replace the whole UIForm table. The last column is true for the three forms that
  // exclude each other and false for the float, which may open beside them.
  FormQueueTest()
      : FormsTest({{"UIForm",
                    "|10004||Toast|0|false|false|true\n|10010||Overlay|0|false|false|true\n"
                    "|10202||Nowhere|0|false|false|true\n|10997||Float|0|false|false|false"}}) {}
};

TEST_F(FormsTest, FormsCoverPauseSortAndAreReused) {
  Probe& lower = OpenProbe(1);
  Probe& upper = OpenProbe(2, /*pauses=*/true);
  EXPECT_THAT(TakeHooks(),
              ElementsAre("init 1", "open 1", "init 2", "open 2", "cover 1", "pause 1"));
  EXPECT_FALSE(lower.Visible());
  // The second form in the group sits at 10200 plus its own 5, and its nested canvas at 10200 plus
  // 7. When the lower form closes, both drop by 100.
  EXPECT_EQ(upper.Depth(), 10205);
  EXPECT_EQ(upper.Object().Find("nested")->Get<Canvas>()->SortingOrder(), 10207);

  upper.Close();
  // Closing again has no effect, as the hooks list "close 2" once.
  upper.Close();
  // The closed form is recycled and the same object returns under id 3, with "open" but no second
  // "init". Form 1 is covered but not paused this time, because this form was opened without
  // pausing.
  EXPECT_EQ(&OpenProbe(3), &upper);
  EXPECT_THAT(TakeHooks(),
              ElementsAre("close 2", "reveal 1", "resume 1", "recycle 2", "open 3", "cover 1"));
  lower.Close();
  EXPECT_EQ(upper.Object().Find("nested")->Get<Canvas>()->SortingOrder(), 10107);
  engine.reset();
  EXPECT_THAT(TakeHooks(), ElementsAre("close 1", "shutdown 3"));
}

TEST_F(FormsTest, AGroupThatCannotBeAddedIsRefusedAndTheRestStand) {
  const auto groups = [](std::string_view helper) -> UIComponent& {
    return *Build(fmt::format(R"({{"components": {{"UIComponent": {{
        "m_InstanceRoot": ["root"], "groupHelper": "{}",
        "m_UIGroups": [{{"m_Name": "Extra", "m_Depth": 1}}, {{"m_Name": "Extra", "m_Depth": 2}}]}}}},
      "children": [{{"name": "root"}}]}})",
                              helper))
                .Get<UIComponent>();
  };
  UIComponent& twice = groups("UGuiGroupHelper");
  // AddUIGroup takes the bare name, while the lookup needs the ending -0. A repeated name is
  // refused and the first group stays.
  EXPECT_TRUE(twice.GetUIGroup("Extra-0"));
  EXPECT_FALSE(twice.AddUIGroup("Extra", 3));
  EXPECT_TRUE(twice.AddUIGroup("Other", 3));

  // With an unknown helper type no group can be made, neither from the settings nor later.
  UIComponent& helpless = groups("Nothing");
  EXPECT_FALSE(helpless.GetUIGroup("Extra-0"));
  EXPECT_FALSE(helpless.AddUIGroup("Other", 3));
}

TEST_F(FormsTest, ACloseHookMayOpenAndCloseForms) {
  Probe& first = OpenProbe(1);
  Probe& second = OpenProbe(2);
  Probe& third = OpenProbe(3);
  // The hook closes its own form again, which must not recurse, closes another form and opens a
  // third while the first Close is still running. Form 2 then becomes the lowest, at 10100 plus 5.
  third.whenClosed = [&] {
    third.Close();
    first.Close();
    UIExtension::OpenUIForm(kFloat);
  };
  third.Close();
  EXPECT_THAT(OpenIds(), ElementsAre(2, kFloat));
  EXPECT_EQ(second.Depth(), 10105);
}

TEST_F(FormsTest, ADialogPopsInFadesOutAndTakesItsListenersAlong) {
  Probe& form = OpenProbe(1);
  RunSeconds(0.17);
  // The pop-in overshoots full size on its way to 1.
  EXPECT_NEAR(form.Object().LocalScale().x, 1.08f, 0.01f);
  std::vector<std::string> heard;
  form.AddEventListener(Constant::Event::UGUIFormOpen,
                        {form, [&] { heard.push_back("replaced"); }});
  // A second listener of the same form for the same event takes the place of the first, so
  // "replaced" is never heard.
  form.AddEventListener(Constant::Event::UGUIFormOpen, {form, [&] { heard.push_back("kept"); }});
  UIExtension::OpenUIForm(kFloat);

  form.Close(false);
  RunSeconds(0.25);
  // With false the form fades before it closes: after 0.25 seconds it is nearly transparent but
  // still open. The reused form must start at full alpha again.
  EXPECT_TRUE(form.Visible());
  EXPECT_LT(form.Object().Get<CanvasGroup>()->Alpha(), 0.2f);
  EXPECT_THAT(OpenIds(), ElementsAre(kFloat));
  EXPECT_EQ(OpenProbe(1).Object().Get<CanvasGroup>()->Alpha(), 1);
  EXPECT_THAT(heard, ElementsAre("kept"));
}

TEST_F(FormsTest, TheInnerCoinCounterCountsToTheNewBalance) {
  const Probe& form = OpenProbe(1);
  EXPECT_TRUE(form.Object().GetInChildren<InnerForm>()->Inited());
  RunFrames(1);
  const int coins = ProxyManager::UserProxy()->Coin();
  EXPECT_EQ(LabelOf(form), std::to_string(coins));
  ProxyManager::UserProxy()->AddCoin(60);
  RunSeconds(0.15);
  // Shortly after the change the label lies strictly between the old and the new balance, so it
  // counts up instead of jumping.
  EXPECT_THAT(std::stoi(LabelOf(form)) - coins, testing::AllOf(testing::Gt(0), testing::Lt(60)));
  RunSeconds(0.2);
  EXPECT_EQ(LabelOf(form), std::to_string(coins + 60));
}

TEST_F(FormsTest, AToastLetsTouchesPassAndLastsItsOwnTwoSeconds) {
  UIExtension::OpenUIForm(kFloat);
  UIExtension::OpenUIForm(kToast, "first");
  RunSeconds(1);
  UIExtension::CloseUIForm(kToast);
  UIExtension::OpenUIForm(kToast, "second");
  // The second toast is now 1.9 seconds old. A timer left over from the first, closed after one
  // second, would have ended it by now; 0.2 seconds later its own time is up.
  RunSeconds(1.9);
  EXPECT_EQ(LabelOf(*UIExtension::GetUIForm(kToast, "Toast-0")), "second");
  EXPECT_FALSE(UIExtension::HasUIForm(kToast, "Default-0"));
  EXPECT_FALSE(BlocksTouches());
  RunSeconds(0.2);
  EXPECT_THAT(OpenIds(), ElementsAre(kFloat));
}

TEST_F(FormsTest, TheSpinnerBlocksAndTurnsWhileTimeStandsUnlessCancelled) {
  // With the scale at 0, scaled time stands still, so the spinner can turn only on unscaled time.
  Time::SetScale(0);
  EXPECT_TRUE(UIExtension::OpenUIForm(kSpinner));
  // A second request is refused while the first is still loading. The close that follows cancels
  // that load, so no form appears.
  EXPECT_FALSE(UIExtension::OpenUIForm(kSpinner));
  UIExtension::CloseUIForm(kSpinner);
  EXPECT_THAT(OpenIds(), IsEmpty());
  EXPECT_FALSE(GameEntry::UI->IsExist(kSpinner));

  UIExtension::OpenUIForm(kSpinner);
  RunSeconds(1.25);
  EXPECT_TRUE(BlocksTouches());
  EXPECT_NEAR(UIExtension::GetUIForm(kSpinner)->Object().Find("loading")->Euler().z, 270, 4);
}

TEST_F(FormsTest, TheFadeCallsBackOnTimeAndReturnsItsPayload) {
  // The second round repeats the fade after the first form and payload have been given back, and
  // must show the same times.
  for (int round = 0; round < 2; ++round) {
    const double start = Time::Scaled();
    std::vector<double> times;
    const auto note = [&] { times.push_back(Time::Scaled() - start); };
    const auto payload = FadeInOutUIData::Create(note, note);
    UIExtension::OpenUIForm(kFade, payload);
    RunSeconds(1.2);
    EXPECT_THAT(times,
                ElementsAre(testing::DoubleNear(0.5, 0.05), testing::DoubleNear(1.15, 0.05)));
    // The payload's callbacks are cleared once the fade is over.
    EXPECT_FALSE(payload->CloseCallback);
    EXPECT_THAT(OpenIds(), IsEmpty());
  }
}

TEST_F(FormsTest, TheCommonDialogIsConfirmedByATap) {
  int confirmed = 0;
  const auto payload = CommonDialogData::Create("Sure?", "Yes", [&] { ++confirmed; });
  const SceneObject& dialog = OpenTemplate("UICommonDialog", 1, payload).Object();
  // Lets the dialog finish its opening animation, so the button's position is read where the tap
  // will land.
  RunSeconds(0.5);
  EXPECT_FALSE(dialog.FindDescendant("m_CancelGo")->IsActive());
  const Vec2 button = dialog.FindDescendant("m_ConfirmGo")->Get<UiRect>()->ScreenArea().Center();
  // A tap needs its beginning and its end in separate frames.
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    Input::PushTouch(phase, button);
    RunFrames(1);
  }
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(payload->Context, "");

  // With no payload it closes from inside its own open hook.
  GameEntry::UI->OpenUIForm(dialog.Get<UIForm>()->AssetName(), "Default-0", 0, false, {}, 1);
  EXPECT_THAT(OpenIds(), IsEmpty());
}

TEST_F(FormsTest, SpritesComeByAtlasId) {
  EXPECT_TRUE(SpriteAtlasManager::Instance().GetSprite(AtlasID::Main, "emoji11"));
  // An unknown sprite name or atlas id gives null and does not throw.
  EXPECT_FALSE(SpriteAtlasManager::Instance().GetSprite(AtlasID::Main, "nothing"));
  EXPECT_FALSE(SpriteAtlasManager::Instance().GetSprite(-5, "emoji11"));
}

TEST_F(FormQueueTest, ExclusiveFormsTakeTurnsOldestFirst) {
  UIExtension::OpenUIForm(kSpinner);
  // The spinner blocks the toast even before it has loaded. The float is not exclusive and opens
  // at once.
  EXPECT_EQ(UIExtension::OpenUIForm(kToast, "first"), UIExtension::kHeldBack);
  EXPECT_EQ(UIExtension::OpenUIForm(kToast, "second"), UIExtension::kHeldBack);
  EXPECT_EQ(UIExtension::OpenUIForm(kSpinner), UIExtension::kHeldBack);
  UIExtension::OpenUIForm(kFloat);
  EXPECT_THAT(OpenIds(), ElementsAre(kFloat, kSpinner));

  // Closing a form that is not exclusive does not move the queue on.
  UIExtension::CloseUIForm(kFloat);
  EXPECT_THAT(OpenIds(), ElementsAre(kSpinner));
  UIExtension::CloseUIForm(kSpinner);
  EXPECT_THAT(OpenIds(), ElementsAre(kToast));
  // The two held-back toasts get a single turn, with the text of the older request; the spinner
  // asked for later comes next.
  EXPECT_EQ(LabelOf(*UIExtension::GetUIForm(kToast)), "first");
  UIExtension::CloseUIForm(kToast);
  EXPECT_THAT(OpenIds(), ElementsAre(kSpinner));
}

TEST_F(FormQueueTest, AFailedOrCancelledOpenLetsTheQueueGoOn) {
  Tracked listener;
  std::vector<int> failed;
  GameEntry::Event->Subscribe<FormFailed>(listener,
                                          [&](const FormFailed& e) { failed.push_back(e.uiType); });
  // The fade and the toast are held back behind the spinner. Cancelling the spinner gives the fade
  // its turn; it fails for want of a group, and that failure must pass the turn on to the toast.
  for (const int id : {kSpinner, kFade, kToast}) UIExtension::OpenUIForm(id);
  UIExtension::CloseUIForm(kSpinner);
  EXPECT_THAT(OpenIds(), ElementsAre(kToast));
  EXPECT_THAT(failed, ElementsAre(kFade));
}

TEST_F(FormQueueTest, AtShutdownTheQueueStands) {
  UIExtension::OpenUIForm(kSpinner);
  UIExtension::OpenUIForm(kToast);
  RunFrames(1);
  size_t waiting = 0;
  // The queue has to be counted inside the hook, while the UI component still exists. The toast is
  // still waiting there: forms that close at shutdown do not let the next one open.
  OpenProbe(1).whenClosed = [&] { waiting = GameEntry::UI->CacheUIInfo.size(); };
  engine.reset();
  EXPECT_EQ(waiting, 1u);
}

}  // namespace
}  // namespace modara
