#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace modara {

class MeshVisual;
class PoolPrefabBase;

/// Ends its object after a while of scaled time: a pooled one goes back to its pool, any other is
/// destroyed. With `fadout` the object's mesh first fades for a second.
class AutoDestroy : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  Routine FadoutAndDestroy();
  void SetAlpha(float alpha);
  void GiveBackOrDestroy();

  float delayTime = 1;
  bool fadout = false;
  float time = 0;
  RoutineHandle fade;
  std::vector<Color> mVertexColors;
  Ref<MeshVisual> mMeshFilter;
  Ref<PoolPrefabBase> prefabPool;
};

}  // namespace modara
