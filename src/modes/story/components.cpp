/*
 * Registers the story mode's component types with the engine in one call.
 */
#include "modes/story/components.h"

#include "engine/scene/component_types.h"
#include "modes/story/banana_for_special.h"
#include "modes/story/boss.h"
#include "modes/story/dialog_manager.h"
#include "modes/story/dialog_node.h"
#include "modes/story/dialog_ui.h"
#include "modes/story/special_plot_manager.h"
#include "modes/story/special_plot_ui.h"
#include "modes/story/wechat_node.h"
#include "modes/story/wechat_ui.h"

namespace modara {

// A new component of this mode needs its header included above and an Add line here; Add takes the
// type as a template argument, so the list is fixed at compile time.
void AddStoryComponents() {
  ComponentTypes::Add<DialogNode>();
  ComponentTypes::Add<DialogManager>();
  ComponentTypes::Add<DialogUI>();
  ComponentTypes::Add<WechatNode>();
  ComponentTypes::Add<WeChatUI>();
  ComponentTypes::Add<Boss>();
  ComponentTypes::Add<BananaForSpecial>();
  ComponentTypes::Add<SpecialPlotManager>();
  ComponentTypes::Add<SpecialPlotUI>();
}

}  // namespace modara
