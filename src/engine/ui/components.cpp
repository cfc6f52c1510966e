/*
 * Registers the UI's component types with `ComponentTypes`, in one call each for the basic and
 * drawn parts, the layouts, and the parts that deal with touches. `Control`, the shared base of
 * buttons and sliders, isn't listed itself.
 */
#include "engine/ui/components.h"

#include "engine/scene/component_types.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/list_view.h"
#include "engine/ui/controls/scratch_layer.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/input/touch_blocker.h"
#include "engine/ui/layout/layout_item.h"
#include "engine/ui/layout/layouts.h"
#include "engine/ui/layout/size_fitter.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "engine/ui/world_cover.h"

namespace modara {

// A new UI component has to join one of these lists to be registered here, and needs its header
// included above.
void AddUiComponents() {
  ComponentTypes::Add<UiRect, Canvas, CanvasScaler, CanvasGroup, Mask, UiImage, Text, WorldCover>();
  ComponentTypes::Add<RowLayout, ColumnLayout, GridLayout, LayoutItem, SizeFitter>();
  ComponentTypes::Add<TouchBlocker, Button, Toggle, Slider, TextField, ScrollView, ListView,
                      ScratchLayer>();
}

}  // namespace modara
