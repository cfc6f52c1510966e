/*
 * Checks that a native ad drawn by the phone lies exactly over its slot in a game form, and that
 * hiding it leaves nothing behind. The fixture loads an ad first, then builds a form with one slot
 * under the UI root. The tests show and hide the ad and look at the calls to the phone, the slot's
 * frame and the scene object that stands for the ad.
 */
#include "bridge/ads/ugui_form_with_ad.h"

#include "bridge/ads/ad_manager.h"
#include "bridge/sdk/vl_ad_manager.h"
#include "bridge/support/bridge_test.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_rect.h"
#include "foundation/ui/ui_root.h"

namespace modara {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::MatchesRegex;

/// A form outside the form manager, whose slot the test sets by hand.
struct AdForm : UGuiFormWithAd {
  using UGuiFormWithAd::m_infoFlow;
};

class UGuiFormWithAdTest : public BridgeTest {
 protected:
  UGuiFormWithAdTest() {
    AdManager::Instance().Init();
    VLAdManager::loadNativeAd(AdConfig::TU_Native_Common, {}, nullptr);
    // The ad must be cached before a test asks the form to show it.
    RunSeconds(1);
    SceneObject& object = Build(R"({"base": "Prefabs/UI/Kit/Form", "children": [
        {"name": "slot", "base": "Prefabs/UI/Kit/AdSlot", "components": {
          "UiRect": {"anchor": "topLeft", "pivot": [0, 1], "pos": [25, -100], "size": [300, 50]}}}]})",
                                UIRoot::Instance()->Object());
    form = object.Add<AdForm>();
    form->m_infoFlow = object.GetInChildren<AdInfoFlow>();
    frame = object.FindDescendant("adBorderVew");
  }

  Ref<AdForm> form;
  Ref<SceneObject> frame;
};

TEST_F(UGuiFormWithAdTest, ThePhoneDrawsTheAdWhereTheSlotIsUntilItIsHidden) {
  form->ShowNativeAd();
  RunFrames(2);
  // The slot's 25, 100, 300 and 50 reach the phone multiplied by 1.44, as 36, 144, 432 and 72. The
  // first argument is an id that differs from show to show, so only its form is matched.
  EXPECT_THAT(
      TakeCalls({"showNativeAd"}),
      ElementsAre(MatchesRegex(R"(showNativeAd\["[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}",)"
                               R"(893038,.*,"layout_infoflow_bigimage",36,144,432,72,.*)")));
  EXPECT_TRUE(frame->IsActive());
  const Rect drawn = UiRect::Of(*Scenes::Find("nativeAd")).ScreenArea();
  // The phone counts y from the top and the screen area from the bottom, so y is 1170 - 144 - 72 =
  // 954.
  EXPECT_THAT(UGuiFormWithAd::ToRectInt(drawn), FieldsAre(36, 1170 - 144 - 72, 432, 72));

  form->HideNativeAd();
  // A second hide must not reach the phone again.
  form->HideNativeAd();
  RunFrames(2);
  EXPECT_EQ(TakeCalls({"onNativeAdViewHidden"}).size(), 1);
  EXPECT_FALSE(frame->IsActiveSelf());
  EXPECT_FALSE(Scenes::Find("nativeAd"));
}

TEST_F(UGuiFormWithAdTest, TheNoticeOfAnAdThatWasHiddenMeanwhileLeavesNoFrame) {
  form->ShowNativeAd();
  // No frame runs between show and hide, so the notice that the ad is shown arrives after the hide
  // and must not switch the frame on.
  form->HideNativeAd();
  RunFrames(3);
  EXPECT_FALSE(frame->IsActiveSelf());
}

TEST(UGuiFormWithAd, HalfPixelsRoundToEven) {
  // 10.5 goes down to 10 and 11.5 up to 12; rounding halves up would give 11 for the first.
  EXPECT_THAT(UGuiFormWithAd::ToRectInt({10.5f, 11.5f, 0.4f, 0.6f}), FieldsAre(10, 12, 0, 1));
}

}  // namespace
}  // namespace modara
