#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/events/notice.h"
#include "framework/ui/ui_group.h"

namespace modara {

/// Posted when a form's open hook has run. The form may have closed again by the time it arrives.
struct FormOpened : Notice {
  Ref<UIForm> form;
};

/// Posted when a request has come to nothing.
struct FormFailed : Notice {
  int uiType = 0;
  std::string assetName;
  std::string error;
};

/// Loads forms into their groups, and keeps closed instances to open them again. Forms open in the
/// order in which they were asked for. Once the app is quitting, none opens.
class FormManager : public Tracked {
 public:
  /// `onFailure` is told of each request that fails, with its form id.
  explicit FormManager(std::function<void(int uiType)> onFailure)
      : onFailure(std::move(onFailure)) {}

  /// False when the name is taken.
  bool AddGroup(const std::string& name, int depth, UIGroupHelper& helper);
  Ref<UIGroup> Group(std::string_view name);

  /// Answers the serial id. The form opens when its template has loaded, never inside this call.
  int Open(const FormRequest& request, int priority);
  bool IsLoading(std::string_view assetName) const;
  /// Drops the requests for that form id that are still loading; false when there is none.
  bool Cancel(int uiType);

  /// The foremost open form of that asset, in one group or in any.
  Ref<UIForm> Find(std::string_view assetName, std::string_view groupName = {}) const;
  /// From back to front.
  std::vector<Ref<UIForm>> OpenForms() const;

  /// Runs the close hook inside this call. Does nothing to a closed form.
  void Close(UIForm& form, const UserData& userData = {});
  void CloseAll();
  /// Brings an open form to the front of its group.
  void Refocus(UIForm& form, const UserData& userData = {});

  /// Once a frame: takes back the closed instances and runs the update hooks.
  void Update();

 private:
  void Finish(int serialId, Ref<SceneObject> original, const std::string& loadError);
  void Fail(const FormRequest& request, const std::string& error);
  UIForm& TakeInstance(const std::string& assetName, const SceneObject& original, UIGroup& group);

  std::function<void(int uiType)> onFailure;
  std::map<std::string, UIGroup, std::less<>> groups;
  std::map<int, FormRequest> loading;
  std::vector<Ref<UIForm>> closed;
  int lastSerialId = 0;
};

}  // namespace modara
