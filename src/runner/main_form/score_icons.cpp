/*
 * Throws a burst of pooled icons, each with its own random delay, size and landing point, so that
 * they don't move as one lump. `ShowAddScoreText` places an icon before it calls `DoAni`, because
 * the landing point is worked out from the icon's current position.
 */
#include "runner/main_form/score_icons.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/tween/object_tweens.h"
#include "foundation/ui/ui_extension.h"
#include "runner/pools/prefab_pool_manager.h"

namespace modara {
namespace {

constexpr int kSmileIconId = 13001;
constexpr float kLongestDelay = 0.2f;
constexpr float kHopSeconds = 0.5f;
constexpr float kHopHeight = 0.5f;
constexpr float kFlightSeconds = 0.6f;

Vec2 InsideUnitCircle() {
  const float angle = glm::radians(Random::Range(0.0f, 360.0f));
  // The square root spreads the points evenly over the disc. Half the radius covers a quarter of
  // the area, and a value of 0.25 gives just that radius, 0.5; without the root the points would
  // crowd the centre.
  return std::sqrt(Random::Value()) * Vec2(std::cos(angle), std::sin(angle));
}

void DoAni(PoolPrefabBase& icon, Vec3 target) {
  SceneObject& object = icon.Object();
  const Vec2 scatter = InsideUnitCircle();
  // The minus and the absolute value keep the landing point at or below the start, by 0.5 at most.
  const Vec3 landing = object.Position() + Vec3(scatter.x, -0.5f * std::abs(scatter.y), 0);
  const float delay = Random::Range(0.0f, kLongestDelay);
  const float size = Random::Range(0.9f, 1.1f);

  object.SetActive(false);
  // The longest run is 0.2 + 0.5 + 0.6 = 1.3 s, as the scaling and the hop share their half
  // second.
  Sequence(icon)
      .Wait(delay)
      .Call([&object] { object.SetActive(true); })
      .Then(TweenScale(object, Vec3(size, size, 1), kHopSeconds))
      .With(TweenJump(object, landing, kHopHeight, kHopSeconds).Ease(Ease::OutCubic))
      .Then(TweenMove(object, target, kFlightSeconds).Ease(Ease::InCubic))
      .OnComplete([&icon] { PrefabPoolManager::Instance->Despawn(icon); });
}

}  // namespace

void ShowAddScoreText(int score, Vec3 defaultTrans, const SceneObject& defaultTarget) {
  const Ref<UGuiForm> overlay = UIExtension::GetUIForm(UIFormType::UIFloat);
  if (!overlay) return;
  for (int i = 0; i < score; ++i) {
    PoolPrefabBase& icon = PrefabPoolManager::Instance->Spawn<PoolPrefabBase>(kSmileIconId);
    icon.Object().SetParent(overlay->Object());
    icon.Object().SetLocalScale(Vec3(1));
    icon.Object().SetPosition(defaultTrans);
    DoAni(icon, defaultTarget.Position());
  }
}

}  // namespace modara
