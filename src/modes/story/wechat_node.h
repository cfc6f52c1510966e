#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace modara {

class Text;
class Typewriter;
class UiImage;
class UiRect;

/// One bubble of the group chat.
struct WechatData {
  int PlayerIdx = 0;
  std::string Msg;
  int PhotoAssetId = 0;

  bool IsPhoto() const { return PhotoAssetId > 0; }
};

/// One row of the group chat: a friend's bubble on the left, the player's on the right, or a photo.
class WechatNode final : public Component {
 public:
  /// Row heights; every row spans the canvas.
  static constexpr float kWidth = 375;
  static constexpr float kPlayerHeight = 78;
  static constexpr float kFriendHeight = 100;
  static constexpr float kPhotoHeight = 157;
  static constexpr float kPhotoSeconds = 0.3f;
  static constexpr std::string_view kPortraits = "Textures/Story/Portraits/Friend";

  void Describe(Fields& fields) override;

  /// Lays the row out for `data`. With an `endCallBack` the text writes itself out and the callback
  /// runs once the bubble is whole; without one the text stands at once.
  void SetMessage(const WechatData& data, std::function<void()> endCallBack);

 protected:
  void OnCreate() override;

 private:
  void ShowText(const WechatData& data, std::function<void()> endCallBack);
  void ShowPhoto(const WechatData& data, std::function<void()> endCallBack);

  Ref<SceneObject> m_left;
  Ref<SceneObject> m_right;
  Ref<Text> m_leftName;
  Ref<Typewriter> m_leftText;
  Ref<Typewriter> m_rightText;
  Ref<UiRect> m_rightPhoto;
  Ref<UiImage> m_photo;
  /// Shows `kPortraits` followed by the speaker's slot, when there is such a picture.
  Ref<UiImage> m_leftAvatar;
  Ref<UiRect> Rect;
  Timer photoShown;
};

}  // namespace modara
