/*
 * Names the framework's service classes and the UI component to the engine's list of component
 * types, through one function. It creates no objects; the classes are passed as template
 * arguments, so each must be a complete type here, and a new service has to be added to a list
 * below to be registered by this call.
 */
#include "framework/components.h"

#include "engine/scene/component_types.h"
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

void AddFrameworkComponents() {
  ComponentTypes::Add<RootService, ConfigService, EntityService, EventService, LocalizationService,
                      ProcedureService, ResourceService, SceneService, SettingService, SoundService,
                      TableService, UIComponent>();
  // These classes add nothing to Service, so as components they have just the behaviour of that
  // base.
  ComponentTypes::Add<DataNodeService, DebuggerService, DownloadService, StateMachineService,
                      NetworkService, PoolService, WebService>();
}

}  // namespace modara
