/*
 * Pops a randomly picked face up over a scene object and returns it to the pool when its animation
 * ends. OnInit fetches the rectangle and image that SetImage fills, and the late frame keeps the
 * face over its target meanwhile.
 */
#include "runner/actors/face_hud.h"

#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "foundation/ui/sprite_atlas_manager.h"
#include "runner/pools/prefab_pool_manager.h"

namespace modara {
namespace {

constexpr float kStartScale = 0.3f;
constexpr float kFullScale = 0.8f;
// Growing, holding and shrinking take 0.3 + 1 + 0.2 = 1.5 seconds, which kLifeSeconds in the
// header must match.
constexpr float kGrowSeconds = 0.3f;
constexpr float kHoldSeconds = 1;
constexpr float kShrinkSeconds = 0.2f;

template <size_t N>
std::string_view Pick(const std::array<std::string_view, N>& names) {
  return names[Random::Range(0, static_cast<int>(N))];
}

}  // namespace

void FaceHud::OnInit(PrefabPoolManager& ppm) {
  ActivatablePoolPrefabBase::OnInit(ppm);
  follower.rectTrans = UiRect::Of(Object());
  image = Object().Get<UiImage>();
}

void FaceHud::SetImage(int type) {
  const std::string_view name = type == 1   ? Pick(normalFaces)
                                : type == 0 ? Pick(goodFaces)
                                            : Pick(badFaces);
  const Sprite sprite = SpriteAtlasManager::Instance().GetSprite(AtlasID::Main, name);
  image->SetSprite(sprite);
  follower.rectTrans->SetSizeDelta(sprite.size / 2.0f);
}

void FaceHud::PlayAni() {
  // SetTarget sets the scale to 1, so it has to be called before PlayAni.
  Object().SetLocalScale(Vec3(kStartScale));
  // Two sequences would fight over the scale.
  sequenceAni.Stop();
  const Ref<FaceHud> self(this);
  sequenceAni = Sequence(*this)
                    .Then(TweenScale(Object(), kFullScale, kGrowSeconds))
                    .Wait(kHoldSeconds)
                    .Then(TweenScale(Object(), 0, kShrinkSeconds))
                    .OnComplete([self] {
                      // The face may be gone by the time the sequence ends.
                      if (self) PrefabPoolManager::Instance->Despawn(self);
                    });
}

}  // namespace modara
