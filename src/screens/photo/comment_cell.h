#pragma once

#include <functional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace modara {

class Text;
class UiImage;
class UiRect;
struct DRComment;

/// A speech bubble of the photo screen: pops up at an anchor with a comment and an avatar, stays a
/// moment, and hides again.
class CommentCell final : public Component {
 public:
  using HideCallback = std::function<void(CommentCell&)>;

  void Describe(Fields& fields) override;

  /// Shows the bubble at `parent`; `onHide` is told once it has gone.
  void Show(SceneObject& parent, HideCallback onHide, const DRComment& comment);

 private:
  Ref<Text> m_CommentText;
  Ref<UiImage> m_Icon;
  Ref<UiRect> rectTrans;
  Vec2 sourcePosition{0};
  bool hasSourcePosition = false;
};

}  // namespace modara
