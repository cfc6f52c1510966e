#pragma once

#include "engine/base/signal.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/scene_object.h"
#include "runner/pools/pool_prefab_base.h"

namespace modara {

class Player;

/// The base of every level piece: a pooled object that hears its own trigger's contacts and the
/// frame through virtual hooks, and says once per spawn, through `OnRecycle`, that it is done.
class TUnit : public ActivatablePoolPrefabBase, public TriggerListener {
 public:
  void OnSpawn(PrefabPoolManager& ppm) override;

  /// The scaled frame time.
  virtual void OnUpdate(float /*delta*/) {}
  virtual void TriggerEnter(Collider& /*collision*/) {}
  virtual void TriggerExit(Collider& /*collision*/) {}
  virtual void TriggerStay(Collider& /*collision*/) {}
  /// A `RoadChildTrigger` below the piece was entered.
  virtual void OnChildTriggerEnter(Collider& /*collision*/) {}
  /// Tells the listeners, once for each spawn.
  void DoRecycle();

  int Index() const { return index; }
  void SetIndex(int value) { index = value; }
  bool Recyled() const { return recyled; }

  Signal<TUnit&> OnRecycle;

  /// The girl whose collider this is, when it is one of the column's.
  static Ref<Player> ActorOf(const Collider& collision);
  /// The column's leader, when the collider is hers.
  static Ref<Player> LeaderOf(const Collider& collision);

 protected:
  void OnTriggerEnter(Collider& other) override { TriggerEnter(other); }
  void OnTriggerStay(Collider& other) override { TriggerStay(other); }
  void OnTriggerExit(Collider& other) override { TriggerExit(other); }

 private:
  void OnFrame() override;

  bool recyled = false;
  int index = 0;
};

}  // namespace modara
