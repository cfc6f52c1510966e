/*
 * Plays the chat script as a chain that drives itself. PlayRow takes the next row and either posts
 * a bubble or offers replies; Post adds the bubble to WechatDatas, and RefreshChat lays the rows
 * out again from that list. When the newest bubble is whole, its callback starts nextRow, which
 * leads back to PlayRow. At replies the chain rests until OnClickNode posts the pick.
 */
#include "modes/story/wechat_ui.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/data/rows/level_rows.h"

namespace modara {
namespace {

// Slots 2 to 4 give the three names that the title's placeholders take, so the range and the title
// must change together.
constexpr int kFirstFriend = 2;
constexpr int kLastFriend = 4;
constexpr char kChatTitle[] = "{0},{1},{2} 和你";

}  // namespace

void WeChatUI::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  fields.Required("m_groupName", m_groupName);
  fields.Required("m_NodeParent", m_NodeParent);
  fields.Required("m_NodeTemp", m_NodeTemp);
  fields.Required("m_WechatNodeParent", m_WechatNodeParent);
  fields.Required("m_WechatNodeTemp", m_WechatNodeTemp);
  fields.Required("m_screen", m_screen);
  fields.Handler("OnClickNext", &WeChatUI::OnClickNext);
}

void WeChatUI::OnInit(const UserData& userData) {
  UGuiForm::OnInit(userData);
  m_nodeSlotList.Init(m_NodeTemp, m_NodeParent, /*hideTemplate=*/true);
  m_wechatNodeSlotList.Init(m_WechatNodeTemp, m_WechatNodeParent, /*hideTemplate=*/true);
}

void WeChatUI::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  WechatDatas.clear();
  m_NodeParent->SetActive(true);
  m_nodeSlotList.SetCount(0);
  m_ExecuteDialog = DialogScript(DialogTheme::kChat);
  // Tested here so that an empty theme is logged; PlayRow would close the form without a word.
  if (m_ExecuteDialog.IsOver()) {
    Log::Warning("The group chat has no rows.");
    return Close();
  }
  std::vector<std::string> friends;
  for (int slot = kFirstFriend; slot <= kLastFriend; ++slot)
    friends.push_back(ProxyManager::UserProxy()->GetPlayerName(slot));
  m_groupName->SetRich(false);
  m_groupName->SetText(fmt::format(kChatTitle, friends[0], friends[1], friends[2]));
  PlayRow();
}

void WeChatUI::OnClose(bool isShutdown, const UserData& userData) {
  // A timer still running would call PlayRow on the closed form.
  nextRow.Cancel();
  UGuiForm::OnClose(isShutdown, userData);
  m_nodeSlotList.SetCount(0);
  m_wechatNodeSlotList.SetCount(0);
}

void WeChatUI::PlayRow() {
  if (m_ExecuteDialog.IsOver()) return Close();
  const DialogScript::Line line = m_ExecuteDialog.Next();
  const DRDialog& row = line.row;
  // A player's row with a single piece leaves nothing to choose, so it is posted like a friend's.
  if (!line.IsPlayersTurn() || line.pieces.size() == 1) {
    WechatData bubble{.PlayerIdx = row.PlayerIdx};
    if (row.ImageMessage > 0) {
      bubble.PhotoAssetId = row.ImageMessage;
    } else {
      bubble.Msg = line.pieces.front();
    }
    Post(std::move(bubble), kNextBubbleDelay);
    m_screen->SetActive(true);
  }
  if (line.pieces.size() > 1) {
    DialogNode::Offer(m_nodeSlotList, line.pieces, *this,
                      [this](const DialogNode& node) { OnClickNode(node.Info()); });
    m_NodeParent->SetActive(true);
    m_screen->SetActive(false);
  }
}

void WeChatUI::OnClickNode(const std::string& message) {
  Post({.PlayerIdx = kPlayerSpeaker, .Msg = message}, kAfterReplyDelay);
  // Hidden at once, so that one row can't be answered twice.
  m_NodeParent->SetActive(false);
}

void WeChatUI::Post(WechatData data, float delay) {
  WechatDatas.push_back(std::move(data));
  RefreshChat(delay);
}

void WeChatUI::RefreshChat(float delay) {
  const int count = static_cast<int>(WechatDatas.size());
  m_wechatNodeSlotList.SetCount(count);
  // Older rows get an empty callback and stand at once: with three bubbles, rows 0 and 1 are whole
  // and row 2 writes itself out. Otherwise each new bubble would retype the whole chat.
  for (int i = 0; i + 1 < count; ++i)
    m_wechatNodeSlotList.GetSlot(i)->SetMessage(WechatDatas[i], {});
  m_wechatNodeSlotList.GetSlot(count - 1)->SetMessage(WechatDatas.back(), [this, delay] {
    // Two pending timers would play two rows.
    nextRow.Cancel();
    nextRow = After(delay, [this] { PlayRow(); });
  });
}

}  // namespace modara
