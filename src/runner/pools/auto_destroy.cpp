/*
 * Adds up frame time until the delay has passed, then ends the object either at once or through a
 * fade routine. Whether a pooled component was found in OnCreate decides the ending.
 */
#include "runner/pools/auto_destroy.h"

#include "engine/base/time.h"
#include "engine/render/mesh_visual.h"
#include "engine/scene/fields.h"
#include "runner/pools/prefab_pool_manager.h"

namespace modara {
namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

void AutoDestroy::Describe(Fields& fields) {
  fields.Required("delayTime", delayTime);
  fields.Optional("fadout", fadout);
}

void AutoDestroy::OnCreate() {
  prefabPool = Object().Get<PoolPrefabBase>();
  mMeshFilter = Object().Get<MeshVisual>();
  if (mMeshFilter && mMeshFilter->SharedMesh()) mVertexColors = mMeshFilter->SharedMesh()->Colors();
}

void AutoDestroy::OnFrame() {
  time += Time::Delta();
  // Time stays past the delay during a fade, so without the second check each frame would start
  // another one.
  if (time < delayTime || fade.IsRunning()) return;
  if (fadout && !mVertexColors.empty()) {
    fade = StartRoutine(FadoutAndDestroy());
  } else {
    GiveBackOrDestroy();
  }
}

// One that its owner gives back early must not begin its next life already old.
void AutoDestroy::OnDisable() {
  if (prefabPool) time = 0;
}

Routine AutoDestroy::FadoutAndDestroy() {
  // With frames of 0.25 s the alpha runs 1, 0.75, 0.5, 0.25, and then the object ends.
  for (float faded = 0; faded < kFadeSeconds; faded += Time::Delta()) {
    SetAlpha(1 - faded / kFadeSeconds);
    co_await NextFrame();
  }
  GiveBackOrDestroy();
}

void AutoDestroy::SetAlpha(float alpha) {
  for (Color& color : mVertexColors) color.a = alpha;
  mMeshFilter->EditMesh().SetColors(mVertexColors);
}

void AutoDestroy::GiveBackOrDestroy() {
  if (!prefabPool) return Object().Destroy();
  // A plain PoolPrefabBase isn't switched off when given back, so OnDisable alone can't be relied
  // on for this reset.
  time = 0;
  PrefabPoolManager::Instance->Despawn(prefabPool);
}

}  // namespace modara
