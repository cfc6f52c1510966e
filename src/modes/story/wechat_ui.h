#pragma once

#include <string>
#include <vector>

#include "foundation/ui/ugui_form.h"
#include "foundation/util/slot_list.h"
#include "modes/story/dialog_node.h"
#include "modes/story/dialog_script.h"
#include "modes/story/wechat_node.h"

namespace modara {

class Text;

/// The group chat of the player and her three friends. The bubbles of the chat theme come one
/// after the other by themselves; at a row of several replies it waits for her pick, which is
/// posted as her own bubble. It closes itself after the last row.
class WeChatUI final : public UGuiForm {
 public:
  static constexpr float kNextBubbleDelay = 1;
  static constexpr float kAfterReplyDelay = 1.2f;

  void Describe(Fields& fields) override;

  void OnClickNode(const std::string& message);
  /// The chat goes on by itself, so a tap on the cover does nothing.
  void OnClickNext() {}

  const std::vector<WechatData>& Bubbles() const { return WechatDatas; }

 protected:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

 private:
  void PlayRow();
  void Post(WechatData data, float delay);
  void RefreshChat(float delay);

  Ref<Text> m_groupName;
  Ref<SceneObject> m_NodeParent;
  Ref<DialogNode> m_NodeTemp;
  Ref<SceneObject> m_WechatNodeParent;
  Ref<WechatNode> m_WechatNodeTemp;
  Ref<SceneObject> m_screen;

  DialogScript m_ExecuteDialog;
  SlotList<DialogNode> m_nodeSlotList;
  SlotList<WechatNode> m_wechatNodeSlotList;
  std::vector<WechatData> WechatDatas;
  Timer nextRow;
};

}  // namespace modara
