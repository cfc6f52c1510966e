/*
 * Reads the running game's interface and user data into plain values for a playtest. Nothing is
 * kept between calls: each list is surveyed anew and describes the moment of its call. Labels and
 * controls are tied to their forms through FormOf, and FindTouchable searches a fresh Touchables
 * list.
 */
#include "playtest/sight.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_survey.h"
#include "flow/main_controller.h"
#include "foundation/data/proxies/proxy_manager.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/game_entry.h"
#include "framework/ui/ui_component.h"

namespace modara::playtest {
namespace {

int FormOf(const SceneObject& object) {
  const Ref<UIForm> form = object.GetInParents<UIForm>();
  return form ? form->UIType() : 0;
}

}  // namespace

std::vector<int> OpenForms() {
  std::vector<int> ids;
  // With no UI the list stays empty, so IsOpen answers false for any form.
  if (!GameEntry::UI) return ids;
  for (const Ref<UIForm>& form : GameEntry::UI->Forms().OpenForms()) ids.push_back(form->UIType());
  return ids;
}

bool IsOpen(int form) { return std::ranges::count(OpenForms(), form) > 0; }

std::vector<Label> Labels() {
  std::vector<Label> labels;
  for (const SeenLabel& seen : VisibleLabels()) labels.push_back({FormOf(*seen.object), seen.text});
  return labels;
}

std::vector<Touchable> Touchables() {
  std::vector<Touchable> controls;
  for (const SeenControl& seen : ReachableControls()) {
    controls.push_back({FormOf(*seen.object), seen.object->Name(), seen.handler, seen.area});
  }
  return controls;
}

std::optional<Touchable> FindTouchable(int form, std::string_view name) {
  for (const Touchable& control : Touchables()) {
    // Returns a copy, since the surveyed list ends with the loop.
    if (control.Is(form, name)) return control;
  }
  return std::nullopt;
}

Progress ReadProgress() {
  // Without a user the scene is 0 as well, whatever scene type the controller holds.
  const Ref<UserProxy> user = ProxyManager::UserProxy();
  if (!user) return {};
  return {user->Level(), user->Coin(), user->Cash(),
          static_cast<int>(MainController::CurSceneType)};
}

}  // namespace modara::playtest
