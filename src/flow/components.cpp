/*
 * Registers the flow's component types and procedures in their two registries, with one call for
 * both.
 */
#include "flow/components.h"

#include "engine/scene/component_types.h"
#include "flow/builtin_data_component.h"
#include "flow/game_entry_component.h"
#include "flow/launch_page.h"
#include "flow/procedures/procedure_change_scene.h"
#include "flow/procedures/procedure_launch.h"
#include "flow/procedures/procedure_modara.h"
#include "flow/procedures/procedure_preload.h"
#include "framework/class_registry.h"

namespace modara {

// A new component type or procedure of the flow needs its entry here. Of the scene routes'
// targets, this adds ProcedureModara.
void AddFlowComponents() {
  ComponentTypes::Add<BuiltinDataComponent, GameEntryComponent, LaunchPage>();
  ClassRegistry<Procedure>::Add<ProcedureLaunch, ProcedurePreload, ProcedureChangeScene,
                                ProcedureModara>();
}

}  // namespace modara
