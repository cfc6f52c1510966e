/*
 * Copies the framework's services from the `Services` lookup into the static slots of `GameEntry`.
 * Calling it again overwrites those slots with what the lookup finds then.
 */
#include "foundation/game_entry.h"

#include "framework/config/config_service.h"
#include "framework/entities/entity_service.h"
#include "framework/idle_services.h"
#include "framework/localization/localization_service.h"
#include "framework/procedures/procedure_service.h"
#include "framework/resources/resource_service.h"
#include "framework/root_service.h"
#include "framework/scenes/scene_service.h"
#include "framework/settings/setting_service.h"
#include "framework/sound/sound_service.h"
#include "framework/tables/table_service.h"
#include "framework/ui/ui_component.h"

namespace modara {
namespace {

// The slot's declared type picks the service, not its name: `Fill(Fsm)` looks up
// `StateMachineService`, and `Fill(DataTable)` looks up `TableService`.
template <class T>
void Fill(Ref<T>& slot) {
  slot = Services::Find<T>();
}

}  // namespace

void GameEntry::InitBuiltinComponents() {
  Fill(Base);
  Fill(Config);
  Fill(DataNode);
  Fill(DataTable);
  Fill(Debugger);
  Fill(Download);
  Fill(Entity);
  Fill(Event);
  Fill(Fsm);
  Fill(Localization);
  Fill(Network);
  Fill(ObjectPool);
  Fill(Procedure);
  Fill(Resource);
  Fill(Scene);
  Fill(Setting);
  Fill(Sound);
  Fill(UI);
  Fill(WebRequest);
}

}  // namespace modara
