#pragma once

#include <map>
#include <string>

#include "engine/base/user_data.h"
#include "framework/service.h"

namespace modara {

/// The behaviour of an object that the `EntityService` shows.
class EntityLogic : public Component {
 protected:
  friend class EntityService;

  virtual void OnInit(const UserData&) {}
  virtual void OnShow(const UserData&) {}
  virtual void OnHide() {}
};

/// Shows copies of templates under ids of the caller's choosing. Each group is a child object.
class EntityService : public Service {
 public:
  struct Request {
    int id = 0;
    /// Gives the copy its logic.
    EntityLogic& (*addLogic)(SceneObject&) = nullptr;
    std::string assetName;
    std::string group;
    int priority = 0;
    UserData userData;
  };

  /// The entity appears on a later frame. Throws for an id that is in use.
  void Show(const Request& request);
  /// Null until it has appeared.
  Ref<EntityLogic> Find(int id) const;
  /// Makes one entity's object a child of another's.
  void Attach(int childId, int parentId);

  /// Destroys an entity, or cancels its load.
  void Hide(int id);
  void HideAllLoading() { loading.clear(); }
  void HideAllLoaded();

 private:
  void Appear(const Request& request, const SceneObject& original);

  /// For each id, the serial of the load that is wanted.
  std::map<int, int> loading;
  std::map<int, Ref<EntityLogic>> shown;
  int lastSerial = 0;
};

}  // namespace modara
