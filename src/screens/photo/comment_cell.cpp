/*
 * Plays one showing of a comment bubble: it is hung on the given anchor with a random avatar and a
 * small random shift, grows, waits, and is hidden about 2.5 seconds after it started. The callback
 * then tells the owner that the bubble is free to be shown again.
 */
#include "screens/photo/comment_cell.h"

#include "engine/base/random.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "foundation/data/localization/localization_extension.h"
#include "foundation/data/rows/photo_rows.h"
#include "foundation/ui/ui_extension.h"

namespace modara {
namespace {

constexpr int kFirstAvatarId = 50001;
constexpr int kAvatarIdEnd = 50011;
constexpr float kGrowSeconds = 0.6f;
constexpr float kStaySeconds = 1.5f;
constexpr float kSettleSeconds = 0.4f;

}  // namespace

void CommentCell::Describe(Fields& fields) {
  fields.Required("m_CommentText", m_CommentText);
  fields.Required("m_Icon", m_Icon);
  fields.Required("rectTrans", rectTrans);
}

void CommentCell::Show(SceneObject& parent, HideCallback onHide, const DRComment& comment) {
  SceneObject& bubble = Object();
  bubble.SetParent(Ref<SceneObject>(&parent), Keep::LocalPose);
  bubble.SetLocalPosition(Vec3(0));
  bubble.SetLocalScale(Vec3(0));
  bubble.SetActive(true);
  // The position is taken on the first showing only. Later ones add their shift to it, so the
  // shifts do not pile up.
  if (!std::exchange(hasSourcePosition, true)) sourcePosition = rectTrans->AnchoredPosition();

  m_CommentText->SetText(UiText(comment.Content));
  const int avatarId = Random::Range(kFirstAvatarId, kAvatarIdEnd);
  // If the avatar does not load, the bubble keeps the picture it had.
  if (const Asset<Texture> avatar = UIExtension::LoadAssetSync<Texture>(avatarId)) {
    m_Icon->SetTexture(avatar);
  }
  rectTrans->SetAnchoredPosition(sourcePosition +
                                 Vec2(Random::Range(-3.0f, 5.0f), Random::Range(-7.0f, 7.0f)));

  StopTweens(bubble);
  Sequence(bubble)
      .Then(TweenScale(bubble, 1, kGrowSeconds))
      .Wait(kStaySeconds)
      .Then(TweenScale(bubble, 1, kSettleSeconds))
      .OnComplete([this, onHide] {
        // The bubble is hidden before the callback runs, so a callback that shows it again is not
        // undone.
        Object().SetActive(false);
        onHide(*this);
      });
}

}  // namespace modara
