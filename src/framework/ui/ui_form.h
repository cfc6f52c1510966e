#pragma once

#include <string>

#include "framework/ui/ui_form_logic.h"

namespace modara {

class UIGroup;

/// What is asked of the form manager.
struct FormRequest {
  std::string assetName;
  std::string groupName;
  bool pauseCoveredUIForm = false;
  UserData userData;
  int uiType = 0;
};

/// The form manager's side of one form instance, added beside its logic. It keeps the state from
/// which the hooks follow, and an exception in one of them ends only that hook.
class UIForm final : public Component {
 public:
  /// Identifies this opening; the instance gets a new one each time.
  int SerialId() const { return serialId; }
  /// The form id that the request gave.
  int UIType() const { return uiType; }
  const std::string& AssetName() const { return assetName; }
  Ref<UIFormLogic> Logic() const { return logic; }
  /// Null while the form is closed.
  Ref<UIGroup> Group() const { return group; }
  /// From 1 for the hindmost form of the group.
  int DepthInUIGroup() const { return depth; }

 private:
  friend class FormManager;
  friend class UIGroup;

  void Open(int newSerialId, const FormRequest& request, UIGroup& newGroup);
  void Close(bool isShutdown, const UserData& userData);
  void Recycle();
  void Refocus(const UserData& userData);
  void Update();
  void SetDepth(int groupDepth, int newDepth);
  void SetCovered(bool nowCovered);
  void SetPaused(bool nowPaused);

  Ref<UIFormLogic> logic;
  Ref<UIGroup> group;
  std::string assetName;
  int serialId = 0;
  int uiType = 0;
  int depth = 0;
  bool pausesCovered = false;
  bool covered = false;
  bool paused = false;
  bool recycled = false;
};

}  // namespace modara
