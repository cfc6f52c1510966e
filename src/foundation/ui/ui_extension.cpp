/*
 * Turns form ids into requests to the UI component: the form's table row supplies the rules and
 * the asset table the path. Mutually exclusive forms share one queue, CacheUIInfo, which
 * OpenUIForm fills at the back and OpenOldestHeldBackForm empties from the front. The remaining
 * helpers move a value over several frames or work out scroll positions.
 */
#include "foundation/ui/ui_extension.h"

#include "engine/base/time.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/layout/layout_controller.h"
#include "engine/ui/ui_image.h"
#include "foundation/constant.h"
#include "foundation/data/assets/asset_table.h"
#include "foundation/data/rows/app_rows.h"
#include "foundation/data/tables/tables.h"
#include "foundation/game_entry.h"
#include "foundation/ui/payloads/dialog_params.h"
#include "framework/procedures/procedure_service.h"
#include "framework/ui/ui_component.h"

namespace modara {
namespace {

/// Nothing when the form has no row or no asset.
std::optional<std::string> AssetNameOf(int formId) {
  const auto asset = AssetTable::AssetInfoByAssetID(formId);
  if (!asset || !TableOf<DRUIForm>().Find(formId)) return std::nullopt;
  return asset->ProjectPath();
}

// Time is added before the value is set, so the first step already moves: with 0.3 seconds and
// frames of 0.1 it lands a third of the way. The last call sets the exact target, and a duration
// of zero goes straight to it.
Routine Approach(float from, float to, float duration, std::function<void(float)> set) {
  for (float time = 0; time < duration;) {
    time += Time::Delta();
    set(Lerp(from, to, time / duration));
    co_await EndOfFrame();
  }
  set(to);
}

Vec2 PlaceIn(const ScrollView& scroller, const SceneObject& object) {
  // Positions are read only after the layout is up to date, or they could be those from before a
  // recent change.
  UpdateLayout();
  return scroller.Object().WorldToLocal(object.Position());
}

}  // namespace

std::optional<int> UIExtension::OpenUIForm(int formId, const UserData& userData, bool isEnQueue) {
  UIComponent& ui = *GameEntry::UI;
  const DRUIForm* row = TableOf<DRUIForm>().Find(formId);
  if (!row) return std::nullopt;
  // This comes before the asset and instance checks, so a queued form may still turn out unable to
  // open when its turn comes.
  if (row->Mutex && isEnQueue && HasMutexUI()) {
    // An id that already waits isn't added again, and the user data of the later request is
    // dropped.
    if (!ui.GetUIInfoFromCache(formId)) ui.CacheUIInfo.push_back({formId, userData});
    // A form whose opening is abandoned has no close to move the queue on, so this hook does it.
    ui.onOpenAbandoned = OpenOldestHeldBackForm;
    return kHeldBack;
  }
  const auto path = AssetNameOf(formId);
  if (!path) return std::nullopt;
  // A form still loading counts too, because two requests made before the template arrives would
  // otherwise open it twice.
  if (!row->AllowMultiInstance && (ui.Forms().IsLoading(*path) || ui.Forms().Find(*path))) {
    return std::nullopt;
  }
  return ui.OpenUIForm(*path, UIComponent::GroupName(row->UIGroupName, row->UIResolution),
                       Constant::AssetPriority::UIFormAsset, row->PauseCoveredUIForm, userData,
                       formId);
}

Ref<UIFormLogic> UIExtension::FindLogic(int formId, std::string_view uiGroupName) {
  const auto path = AssetNameOf(formId);
  const Ref<UIForm> form = path ? GameEntry::UI->Forms().Find(*path, uiGroupName) : nullptr;
  return form ? form->Logic() : nullptr;
}

void UIExtension::PrepareUIForm(int formId) {
  const auto path = AssetNameOf(formId);
  if (!path) return;
  // The pictures are found by walking the template, so reading ahead can only start once it has
  // loaded.
  const auto loaded = [](const LoadSuccess& success) {
    if (const Ref<SceneObject> root = success.As<SceneObject>()) {
      Texture::ReadAhead(TexturesShownUnder(*root));
    }
  };
  GameEntry::Resource->LoadAsset(*path, {.success = loaded},
                                 {.priority = Constant::AssetPriority::UIFormAsset});
}

void UIExtension::PrepareUIFormNow(int formId) {
  const auto path = AssetNameOf(formId);
  if (!path) return;
  if (const Ref<SceneObject> root = GameEntry::Resource->LoadAssetSync<SceneObject>(*path)) {
    Texture::ReadAhead(TexturesShownUnder(*root));
  }
}

bool UIExtension::HasUIForm(int uiFormId, std::string_view uiGroupName) {
  return static_cast<bool>(FindLogic(uiFormId, uiGroupName));
}

void UIExtension::CloseUIForm(int uiFormId) {
  if (const Ref<UGuiForm> form = GetUIForm(uiFormId)) {
    CloseUIForm(*form);
  } else {
    GameEntry::UI->CancelOpenUIForm(uiFormId);
  }
}

void UIExtension::CloseUIForm(UGuiForm& uiForm) { GameEntry::UI->CloseUIForm(uiForm.Form()); }

bool UIExtension::HasMutexUI() {
  for (const UIComponent::SingleUIInfo& shown : GameEntry::UI->ShowedUIInfo) {
    const DRUIForm* row = TableOf<DRUIForm>().Find(shown.uiType);
    // An id without a row counts as not exclusive.
    if (row && row->Mutex) return true;
  }
  return false;
}

void UIExtension::OpenOldestHeldBackForm() {
  auto& queue = GameEntry::UI->CacheUIInfo;
  // A form that cannot open will never close, so the next in line takes its turn.
  while (!queue.empty() && !HasMutexUI()) {
    // A copy, because the entry is erased before its user data is passed on.
    const UIComponent::SingleUIInfo oldest = queue.front();
    queue.erase(queue.begin());
    // With false the form can't be queued again, so the answer is either a serial id, which ends
    // the turn, or nothing, which tries the next entry.
    if (OpenUIForm(oldest.uiType, oldest.userData, false)) return;
  }
}

void UIExtension::OpenDialog(const DialogParams& dialogParams) {
  const auto policy = GameEntry::Procedure->Current().As<DialogPolicy>();
  if (policy && policy->UseNativeDialog()) OpenNativeDialog(dialogParams);
}

void UIExtension::OpenNativeDialog(const DialogParams& dialogParams) {
  if (dialogParams.OnClickConfirm) dialogParams.OnClickConfirm(dialogParams.UserData);
}

Routine UIExtension::FadeToAlpha(Ref<CanvasGroup> canvasGroup, float alpha, float duration) {
  // The fade starts from the present alpha, so one that follows an interrupted fade goes on
  // without a jump, though it takes the full duration. The callback holds its own Ref, as it runs
  // over many frames.
  Routine fade = Approach(canvasGroup->Alpha(), alpha, duration,
                          [canvasGroup](float value) { canvasGroup->SetAlpha(value); });
  co_await fade;
}

Routine UIExtension::SmoothValue(Ref<Slider> slider, float value, float duration) {
  Routine slide =
      Approach(slider->Value(), value, duration, [slider](float now) { slider->SetValue(now); });
  co_await slide;
}

Vec2 UIExtension::SnapToPosition(const ScrollView& scroller, const SceneObject& child) {
  // The flags become 1 or 0 and cancel the axis that doesn't scroll. In a vertical view with the
  // content at (0, 0) and the child at (40, -300), the result is (0, 300): the content moves up
  // and keeps its x.
  const Vec2 axes(scroller.ScrollsHorizontally(), scroller.ScrollsVertically());
  return PlaceIn(scroller, scroller.Content().Object()) - PlaceIn(scroller, child) * axes;
}

void UIExtension::SnapTo(ScrollView& scroller, const SceneObject& child) {
  scroller.Content().SetAnchoredPosition(SnapToPosition(scroller, child));
}

void UIExtension::SnapToFixedPosition(ScrollView& scroller, float fixValue, bool isVertical) {
  // Starts from the present place, so the other axis stays as it is.
  Vec2 position = PlaceIn(scroller, scroller.Content().Object());
  (isVertical ? position.y : position.x) = fixValue;
  scroller.Content().SetAnchoredPosition(position);
}

}  // namespace modara
