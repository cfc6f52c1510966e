#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/service.h"
#include "framework/ui/form_manager.h"

namespace modara {

class Camera;
class Canvas;

/// The form manager as a service: it sets up the groups under the scene's canvases, and records
/// which form ids are shown and which are held back. The game goes through `UIExtension`.
class UIComponent : public Service {
 public:
  struct SingleUIInfo {
    int uiType = 0;
    UserData userData;
  };

  void Describe(Fields& fields) override;

  /// Each configured group exists once under each instance root, as "Default-0" and so on.
  static std::string GroupName(std::string_view uiGroupName, int rootIndex);
  /// Adds the group under every root; false when it exists or no helper can be made.
  bool AddUIGroup(const std::string& uiGroupName, int depth);
  Ref<UIGroup> GetUIGroup(std::string_view fullName) { return forms.Group(fullName); }

  /// One for each UI resolution index.
  const std::vector<Ref<SceneObject>>& InstanceRoots() const { return m_InstanceRoot; }
  const std::vector<Ref<Canvas>>& MainCanvas() const { return m_MainCanvas; }
  Ref<Camera> UICamera() const { return m_UICamera; }

  /// Closing a form through the manager itself leaves its record in place.
  FormManager& Forms() { return forms; }

  /// Records the form id as shown and asks for the form; a failure drops the record again.
  /// Answers the serial id.
  int OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, int priority,
                 bool pauseCoveredUIForm, const UserData& userData, int uiType);
  /// Drops the form's record and closes it. Does nothing to a closed form.
  void CloseUIForm(UIForm& uiForm);
  /// Drops a request that is still loading, with its record.
  void CancelOpenUIForm(int uiType);

  /// Null when there is none; valid until the list changes.
  const SingleUIInfo* GetUIInfo(int uiType) const;
  const SingleUIInfo* GetUIInfoFromCache(int uiType) const;
  bool IsExist(int uiType) const { return GetUIInfo(uiType) != nullptr; }
  void AddUIInfo(int uiType, const UserData& userData);
  void RemoveUIInfo(int uiType);

  /// One record for each form id that is open or loading, in the order asked for.
  std::vector<SingleUIInfo> ShowedUIInfo;
  /// The mutually exclusive forms that wait their turn, oldest first.
  std::vector<SingleUIInfo> CacheUIInfo;
  /// Called when a shown record has gone although no form closed, so that the queue can move on.
  std::function<void()> onOpenAbandoned;

 protected:
  void OnCreate() override;
  void OnAppQuit() override { forms.CloseAll(); }

 private:
  struct GroupSetting {
    void Describe(Fields& fields);

    std::string m_Name;
    int m_Depth = 0;
  };

  void OnFrame() override { forms.Update(); }
  void Abandon(int uiType);

  std::vector<Ref<SceneObject>> m_InstanceRoot;
  std::vector<GroupSetting> m_UIGroups;
  /// The name of a component type derived from `UIGroupHelper`.
  std::string groupHelper;
  std::vector<Ref<Canvas>> m_MainCanvas;
  Ref<Camera> m_UICamera;
  FormManager forms{[this](int uiType) { Abandon(uiType); }};
};

}  // namespace modara
