/*
 * Lays out one chat row as a friend's text, the player's text or a photo, and tells its caller
 * when the row has been shown. SetMessage chooses between ShowText and ShowPhoto, and both switch
 * all three parts on or off and set the height, so a row can be reused for another kind of
 * message. The end callback is run by the typewriter for text and by a timer for a photo.
 */
#include "modes/story/wechat_node.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/core/assets.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "foundation/data/dialog_theme.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/ui/widgets/typewriter.h"

namespace modara {

void WechatNode::Describe(Fields& fields) {
  fields.Required("m_left", m_left);
  fields.Required("m_right", m_right);
  fields.Required("m_leftName", m_leftName);
  fields.Required("m_leftText", m_leftText);
  fields.Required("m_rightText", m_rightText);
  fields.Required("m_rightPhoto", m_rightPhoto);
  fields.Required("m_photo", m_photo);
  fields.Optional("m_leftAvatar", m_leftAvatar);
}

void WechatNode::OnCreate() { Rect = Object().Get<UiRect>(); }

void WechatNode::SetMessage(const WechatData& data, std::function<void()> endCallBack) {
  // A refreshed chat sets its rows again, and a timer left from an earlier photo would still run
  // its old callback.
  photoShown.Cancel();
  if (data.IsPhoto()) {
    ShowPhoto(data, std::move(endCallBack));
  } else {
    ShowText(data, std::move(endCallBack));
  }
}

void WechatNode::ShowText(const WechatData& data, std::function<void()> endCallBack) {
  const bool mine = data.PlayerIdx == kPlayerSpeaker;
  m_right->SetActive(mine);
  m_left->SetActive(!mine);
  m_rightPhoto->Object().SetActive(false);
  Rect->SetSize({kWidth, mine ? kPlayerHeight : kFriendHeight});
  if (!mine) {
    // A name is typed in by the player, so it is shown as written.
    m_leftName->SetRich(false);
    m_leftName->SetText(ProxyManager::UserProxy()->GetPlayerName(data.PlayerIdx));
    const std::string portrait = fmt::format("{}{}", kPortraits, data.PlayerIdx);
    // Without a portrait file the avatar keeps the picture that it had.
    if (m_leftAvatar && Assets::Exists(portrait, ".png"))
      m_leftAvatar->SetTexture(Assets::Load<Texture>(portrait));
  }
  // Read before the callback is moved from in the call below.
  const bool animate = static_cast<bool>(endCallBack);
  (mine ? m_rightText : m_leftText)->ShowText(data.Msg, std::move(endCallBack), animate);
}

void WechatNode::ShowPhoto(const WechatData& data, std::function<void()> endCallBack) {
  m_left->SetActive(false);
  m_right->SetActive(false);
  m_rightPhoto->Object().SetActive(true);
  Rect->SetSize({kWidth, kPhotoHeight});
  if (const auto picture = UIExtension::LoadAssetSync<Texture>(data.PhotoAssetId)) {
    m_photo->SetTexture(picture);
  } else {
    // A missing picture is only logged; the callback below still runs, so the chat goes on.
    Log::Warning("The chat's photo {} is missing.", data.PhotoAssetId);
  }
  if (endCallBack) photoShown = After(kPhotoSeconds, std::move(endCallBack));
}

}  // namespace modara
