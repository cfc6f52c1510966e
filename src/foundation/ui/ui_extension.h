#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"
#include "foundation/game_entry.h"
#include "foundation/resources/resource_extension.h"
#include "foundation/ui/ugui_form.h"

namespace modara {

class CanvasGroup;
class ScrollView;
class Slider;
struct DialogParams;

/// Opens, finds and closes forms by their `UIFormType` id, through the entry's UI component; and a
/// few helpers that forms share.
class UIExtension {
 public:
  /// What `OpenUIForm` answers for a request that waits behind a mutually exclusive form.
  static constexpr int kHeldBack = -1;

  /// Asks for a form, which opens once its template has loaded and never inside this call. Answers
  /// the serial id, `kHeldBack`, or nothing: the form has no row or no asset, or allows one
  /// instance and is open or loading already.
  static std::optional<int> OpenUIForm(int formId, const UserData& userData = {},
                                       bool isEnQueue = true);

  /// Loads the template of a form that is sure to open soon, and reads its pictures ahead, so
  /// that its first frame needn't wait for them. A form with no row or no asset is left alone.
  static void PrepareUIForm(int formId);
  /// The same at once: the template is loaded in this call, where it isn't already, rather than
  /// after the loads queued before it, which suits a frame that does little else.
  static void PrepareUIFormNow(int formId);

  /// The open form of that id, in the named group or in any; null when it is no `Form`.
  template <class Form = UGuiForm>
  static Ref<Form> GetUIForm(int formId, std::string_view uiGroupName = {}) {
    return FindLogic(formId, uiGroupName).As<Form>();
  }
  static bool HasUIForm(int uiFormId, std::string_view uiGroupName = {});

  /// Closes the open form of that id at once, or cancels the request if it is still loading.
  static void CloseUIForm(int uiFormId);
  static void CloseUIForm(UGuiForm& uiForm);

  /// Whether a mutually exclusive form is open or loading.
  static bool HasMutexUI();
  /// Lets the queue of held-back forms move on by one, unless `HasMutexUI`.
  static void OpenOldestHeldBackForm();

  /// Goes to `OpenNativeDialog` while the current procedure uses it, and otherwise nowhere.
  static void OpenDialog(const DialogParams& dialogParams);
  /// Shows nothing, and confirms at once.
  static void OpenNativeDialog(const DialogParams& dialogParams);

  /// The asset of that id, loaded now; null when there is none. A template is asked for as a
  /// `SceneObject`, or as a component of its root.
  template <class T>
  static auto LoadAssetSync(int assetId) {
    if constexpr (std::derived_from<T, Component>) {
      const Ref<SceneObject> root =
          ResourceExtension::LoadAssetSync<SceneObject>(*GameEntry::Resource, assetId);
      return root ? root->Get<T>() : nullptr;
    } else {
      return ResourceExtension::LoadAssetSync<T>(*GameEntry::Resource, assetId);
    }
  }

  /// Linear, on the scaled clock.
  static Routine FadeToAlpha(Ref<CanvasGroup> canvasGroup, float alpha, float duration);
  static Routine SmoothValue(Ref<Slider> slider, float value, float duration);

  /// The content position that brings `child` to the view's origin, along the axes that scroll.
  static Vec2 SnapToPosition(const ScrollView& scroller, const SceneObject& child);
  static void SnapTo(ScrollView& scroller, const SceneObject& child);
  static void SnapToFixedPosition(ScrollView& scroller, float fixValue, bool isVertical);

  /// Runs `action` on the `T` of `object` and of every rectangle below it, parents first.
  template <class T>
  static void DoWithChildren(const SceneObject& object, const std::function<void(T&)>& action) {
    if (const Ref<T> component = object.Get<T>()) action(*component);
    for (const Ref<SceneObject>& child : object.Children()) {
      if (child->Get<UiRect>()) DoWithChildren(*child, action);
    }
  }

 private:
  static Ref<UIFormLogic> FindLogic(int formId, std::string_view uiGroupName);
};

}  // namespace modara
