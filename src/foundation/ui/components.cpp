/*
 * Hands the UI's component classes to the engine's `ComponentTypes`, all from a single function.
 * The calls are split by area: forms, service forms, sorting, theme and widgets. A new component
 * needs its header included here and its name in one of the lists. Nothing is derived from the
 * includes, so a header alone adds no type.
 */
#include "foundation/ui/components.h"

#include "engine/scene/component_types.h"
#include "foundation/ui/base_dialog.h"
#include "foundation/ui/inner_form.h"
#include "foundation/ui/service_forms/facde_in_out_ui.h"
#include "foundation/ui/service_forms/global_toast.h"
#include "foundation/ui/service_forms/iris_image.h"
#include "foundation/ui/service_forms/loading_ui.h"
#include "foundation/ui/service_forms/ui_common_dialog.h"
#include "foundation/ui/service_forms/ui_float_form.h"
#include "foundation/ui/sorting/ui_depth.h"
#include "foundation/ui/sorting/ui_effect_depth.h"
#include "foundation/ui/sorting/ui_effect_loader.h"
#include "foundation/ui/sorting/ui_particle_scale.h"
#include "foundation/ui/theme/localized_widgets.h"
#include "foundation/ui/theme/themed_widgets.h"
#include "foundation/ui/ugui_group_helper.h"
#include "foundation/ui/ui_root.h"
#include "foundation/ui/widgets/click_widgets.h"
#include "foundation/ui/widgets/currency.h"
#include "foundation/ui/widgets/game_process.h"
#include "foundation/ui/widgets/hyperlink_text.h"
#include "foundation/ui/widgets/mesh_effects.h"
#include "foundation/ui/widgets/motion_widgets.h"
#include "foundation/ui/widgets/page_view.h"
#include "foundation/ui/widgets/rebuild_layout_on_enable.h"
#include "foundation/ui/widgets/text_link_click_listener.h"
#include "foundation/ui/widgets/typewriter.h"
#include "foundation/ui/widgets/ui_gray.h"

namespace modara {

void AddFormComponents() {
  // `InnerForm` is a base for other parts and still has an entry of its own, as does `BaseDialog`
  // beside `UGuiForm`.
  ComponentTypes::Add<UGuiForm, BaseDialog, InnerForm, InnerFormLoader, UGuiGroupHelper, UIRoot>();
  // `UIFloatForm` adds no members to `UGuiForm`, but it is a distinct type and so is named too.
  ComponentTypes::Add<FacdeInOutUI, GlobalToast, IrisImage, LoadingUI, UICommonDialog,
                      UIFloatForm>();
  // `RenderOrderCtrl` comes with `UIDepth` from ui_depth.h.
  ComponentTypes::Add<RenderOrderCtrl, UIDepth, UIEffectDepth, UIEffectLoader, UIParticleScale>();
  // The three localization types share localized_widgets.h.
  ComponentTypes::Add<LocalizationForUndeal, LocalizationText, ThemeImage, ThemeText,
                      UIImageLocalization>();
  ComponentTypes::Add<ClickSound, CommonButton, CurrencyCell, CurrencyGroup, GameProcess, Gradient,
                      HyperlinkText, IdleMotion, PageView, PopIn, RebuildLayoutOnEnable,
                      TextLinkClickListener, Typewriter, UGUIEventListener, UIGray,
                      UITouchPenetrate, Underline>();
}

}  // namespace modara
