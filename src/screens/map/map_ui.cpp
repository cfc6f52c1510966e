/*
 * Shows the level path and, on closing, hands over to the success dialog. OnOpen refreshes the
 * nodes before it scrolls to the stored level, and keeps the boolean it was given, because OnClose
 * needs it to choose the reward. An opening without a boolean counts as false.
 */
#include "screens/map/map_ui.h"

#include <algorithm>

#include "bridge/services/tlog.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "flow/level_manager.h"
#include "foundation/ui/payloads/success_data.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/util/game_util.h"
#include "screens/common/level_end.h"
#include "screens/map/map_item_ui.h"

namespace modara {
namespace {

constexpr float kStoryCoins = 100;

}  // namespace

void MapUI::Describe(Fields& fields) {
  BaseDialog::Describe(fields);
  fields.Required("mapItemUIs", mapItemUIs);
  fields.Required("m_rect", m_rect);
  fields.Handler("OnClickClose", &MapUI::OnClickClose);
}

void MapUI::OnOpen(const UserData& userData) {
  BaseDialog::OnOpen(userData);
  TLog::Add("path_pnl_show", {{"level", LevelEnd::EntryId()}});
  fromDialogUI = userData.Or(false);
  for (int i = 0; i < std::ssize(mapItemUIs); ++i) mapItemUIs[i]->Refresh(i + 1);
  SnapTo();
}

void MapUI::SnapTo() {
  if (mapItemUIs.empty()) return;
  // The check for an empty list has to come first, since clamp needs an upper bound of at least 1.
  // A level beyond the last node snaps to the last node.
  const int k = std::clamp(LevelEnd::StoredLevel(), 1, static_cast<int>(mapItemUIs.size()));
  // From the rectangles as the template sets them, since the layout may not have run yet: the
  // nodes hang from the top of the content, which scrolls up as its y grows.
  const float nodeDepth = -UiRect::Of(mapItemUIs[k - 1]->Object()).AnchoredPosition().y;
  const float viewHeight = UiRect::Of(m_rect->Object()).Size().y;
  UiRect& content = m_rect->Content();
  const float deepest = std::max(0.0f, content.Size().y - viewHeight);
  m_rect->StopMovement();
  // With a view of 1000 and content of 2400, a node 1500 deep gives an offset of 1000, which
  // centres it. A node 300 deep would give -200 and is held at 0, and the far end is held at 1400.
  content.SetAnchoredPosition(
      {content.AnchoredPosition().x, std::clamp(nodeDepth - viewHeight / 2, 0.0f, deepest)});
}

void MapUI::OnClickClose() {
  TLog::Add("path_continue_btn_click", {{"level", LevelEnd::EntryId()}});
  Close();
}

void MapUI::OnClose(bool isShutdown, const UserData& userData) {
  BaseDialog::OnClose(isShutdown, userData);
  // No new form is opened while the application is going down.
  if (isShutdown || GameUtil::IsApplicationQuiting()) return;
  UIExtension::OpenUIForm(UIFormType::SuccessDialog,
                          fromDialogUI ? SuccessData::Create(kStoryCoins)
                                       : LevelManager::Instance().CurrentSuccessData);
}

}  // namespace modara
