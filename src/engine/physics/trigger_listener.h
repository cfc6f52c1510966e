#pragma once

namespace modara {

class Collider;

/// For a component that wants to know what the colliders of its own object touch. Two colliders
/// are in contact when they overlap after a physics step, at least one is a trigger, and at least
/// one has a `RigidBody`; both objects are told.
///
/// A listener may destroy, switch off or move anything. A contact that ends because a collider was
/// switched off or destroyed ends without a report, and begins anew if the collider comes back.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  /// In every later step for which the contact lasts.
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

}  // namespace modara
