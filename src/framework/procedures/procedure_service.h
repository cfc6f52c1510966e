#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/user_data.h"
#include "framework/procedures/procedure.h"
#include "framework/service.h"

namespace modara {

/// The state machine of procedures. The scene lists their classes in "procedures" and names the
/// "entrance", which is entered at the end of the first frame. A hook that throws ends alone.
class ProcedureService : public Service {
 public:
  void Describe(Fields& fields) override;

  /// Null before the entrance and after the quit.
  Ref<Procedure> Current() const { return current; }

  /// The procedure of that class, which must be listed.
  template <std::derived_from<Procedure> T>
  T& Get() const {
    return static_cast<T&>(Get(typeid(T)));
  }

  /// The current procedure's leave and the next one's entry run inside this call.
  template <std::derived_from<Procedure> T>
  void ChangeTo() {
    ChangeTo(Get(typeid(T)));
  }

  /// Values that procedures leave for each other; one that was never set is empty.
  void SetData(const std::string& name, UserData value) { data[name] = std::move(value); }
  UserData Data(const std::string& name) const;

 protected:
  void OnStart() override;
  void OnAppQuit() override;

 private:
  void OnFrame() override;
  void OnPhysicsStep() override;

  Routine EnterAtEndOfFrame();
  Procedure& Get(const std::type_info& type) const;
  void ChangeTo(Procedure& next);

  std::vector<std::string> procedureNames;
  std::string entrance;
  std::vector<std::unique_ptr<Procedure>> procedures;
  Ref<Procedure> current;
  std::map<std::string, UserData> data;
};

}  // namespace modara
