#pragma once

#include "engine/base/enum_names.h"
#include "engine/scene/component.h"

namespace modara {

/// Which of a body's movements the simulation leaves alone.
enum class Frozen { Nothing, Rotation, All };

constexpr auto NamesOf(Frozen) {
  return std::to_array<EnumName<Frozen>>(
      {{Frozen::Nothing, "nothing"}, {Frozen::Rotation, "rotation"}, {Frozen::All, "all"}});
}

/// Lets the first collider of its object fall, bump into solid colliders and set off triggers. Code
/// may still move the object at any time; the body goes on from there at the speed that it had.
/// Changing a setting brings it to rest, and it stays put while that collider is off.
class RigidBody final : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsSet() override { NoteChange(); }

  bool UsesGravity() const { return gravity; }
  void SetUsesGravity(bool on) { Change(gravity, on); }
  /// How fast it loses speed: by the factor e in 1 / drag seconds.
  float Drag() const { return drag; }
  void SetDrag(float newDrag) { Change(drag, newDrag); }
  /// A kinematic body is moved by code alone.
  bool IsKinematic() const { return kinematic; }
  void SetKinematic(bool on) { Change(kinematic, on); }
  Frozen GetFrozen() const { return frozen; }
  void SetFrozen(Frozen movements) { Change(frozen, movements); }

 private:
  void OnEnable() override { NoteChange(); }
  void OnDisable() override { NoteChange(); }
  void NoteChange();

  template <class T>
  void Change(T& setting, T value) {
    if (setting == value) return;
    setting = value;
    NoteChange();
  }

  bool gravity = true;
  float drag = 0;
  bool kinematic = false;
  Frozen frozen = Frozen::Nothing;
};

}  // namespace modara
