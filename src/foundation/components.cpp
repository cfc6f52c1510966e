/*
 * Registers the foundation's component types in one call: four of them directly with
 * ComponentTypes, and those of the forms through AddFormComponents.
 */
#include "foundation/components.h"

#include "engine/scene/component_types.h"
#include "foundation/data/config/csv_config_helper.h"
#include "foundation/data/localization/csv_localization_helper.h"
#include "foundation/data/modules/data_component.h"
#include "foundation/resources/vantis_resource_component.h"
#include "foundation/ui/components.h"

namespace modara {

void AddFoundationComponents() {
  ComponentTypes::Add<CsvConfigHelper, CsvLocalizationHelper, DataComponent,
                      VantisResourceComponent>();
  AddFormComponents();
}

}  // namespace modara
