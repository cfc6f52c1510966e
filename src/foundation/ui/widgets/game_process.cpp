/*
 * Fills a bar to a given share, at once or by a short tween, with both ways ending in Show.
 */
#include "foundation/ui/widgets/game_process.h"

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace modara {
namespace {

constexpr float kAnimationSeconds = 0.2f;

}  // namespace

void GameProcess::Describe(Fields& fields) {
  fields.Required("playerCursor", playerCursor);
  fields.Optional("progressText", progressText);
}

void GameProcess::SetUpPlayerProcess(float percentage, bool ani) {
  // Yields the previous request, not what is on screen: asking for 0.8 midway from 0.2 to 0.5
  // starts at 0.5.
  const float start = std::exchange(currentProgress, percentage);
  animation.Stop();
  if (!ani) return Show(percentage);
  animation = TweenValue(*this, start, percentage, kAnimationSeconds,
                         [this](float progress) { Show(progress); });
}

void GameProcess::Show(float progress) {
  playerCursor->SetFillAmount(progress);
  // 0.456 reads "46%".
  if (progressText) progressText->SetText(fmt::format("{}%", std::lround(progress * 100)));
}

}  // namespace modara
