#pragma once

#include <vector>

#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"
#include "runner/pools/pool_prefab_base.h"

namespace modara {

struct Material;

/// Scales a piece's texture with the piece, so that a stretched road keeps its stripes.
class AutoTileMaterialByScale final : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetupMaterialTiles();

  int m_CusomizeX = 1;
  int m_CusomizeY = 1;

 protected:
  void OnCreate() override { SetupMaterialTiles(); }
};

/// Scrolls the texture of its object's mesh.
class AnimationUV final : public Component {
 public:
  void Describe(Fields& fields) override;

  float offx = 0;
  float offy = 0;
  bool moveX = false;
  float speedX = 0.1f;
  bool moveY = false;
  float speedY = 0.1f;

 protected:
  void OnCreate() override;

 private:
  void OnFrame() override;
};

/// Keeps its object and all below it hidden for a while after it first comes to life.
class Delay final : public Component {
 public:
  void Describe(Fields& fields) override;

  float delayTime = 1;

 protected:
  void OnCreate() override;
};

/// A marker on a piece's template; a girl passing it changes nothing.
class AdsPoint final : public Component, public TriggerListener {
 public:
  void Describe(Fields& fields) override;

  int CheckPointType = 0;
};

/// Marks an object that groups pieces.
class UnitGroup final : public Component {};

/// The column's own path turn: the mover follows `points` and turns a quarter.
class TurningTrigger final : public Component, public TriggerListener {
 public:
  void Describe(Fields& fields) override;

  std::vector<Ref<SceneObject>> points;
  bool left = false;

 protected:
  void OnTriggerEnter(Collider& other) override;
};

/// The icon that the main form throws towards the leaderboard.
class SmileIcon final : public ActivatablePoolPrefabBase {};

/// The engine's clock, as level pieces once read it.
struct TTime {
  static float timeScale();
  static void SetTimeScale(float scale);
  static void ResumeTimeScale() { SetTimeScale(1); }
  static double unscaledTime();
  static double realtimeSinceStartup();
  static bool PasueTime() { return pause; }
  static void SetPasueTime(bool value) { pause = value; }

 private:
  static inline bool pause = false;
};

}  // namespace modara
