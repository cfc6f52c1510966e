#pragma once

#include "engine/scene/component.h"

namespace modara {

class PrefabPoolManager;

/// The base of every pooled object; it sits on the root of its template. One that is handed out
/// goes back to its pool by itself when the scene or form that holds it is destroyed.
class PoolPrefabBase : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Once for each copy, before it is first handed out.
  virtual void OnInit(PrefabPoolManager&) {}
  virtual void OnSpawn(PrefabPoolManager&) {}
  virtual void OnDeSpawn(PrefabPoolManager&) {}

  /// The key of its pool. A template that leaves it out gets the id in its file name.
  int AssetId = 0;
  /// A note for authors; the pool's own count decides.
  int PoolCount = 1;

 protected:
  void OnAncestorDestroying() override;
};

/// A pooled object that is active exactly while it is handed out. Overrides call these hooks too.
class ActivatablePoolPrefabBase : public PoolPrefabBase {
 public:
  void OnInit(PrefabPoolManager& ppm) override;
  void OnSpawn(PrefabPoolManager& ppm) override;
  void OnDeSpawn(PrefabPoolManager& ppm) override;

  SceneObject& CachedTransform() const { return Object(); }
};

}  // namespace modara
