/*
 * Handles the garments of the pair mode and the box that swallows them. A garment has a root,
 * which is placed and animated, and a child with the mesh, collider and rigid body, which falls
 * and is dragged. The child therefore drifts away from its root, and SetToPairPoint brings the two
 * together again. SetAsPairClothes has to run before a copy is selected or placed, since it
 * supplies the rigid body.
 */
#include "modes/pair/pair_clothes.h"

#include "engine/base/error.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_visual.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tween.h"

namespace modara {
namespace {

constexpr float kFallingDrag = 1;
constexpr float kDoorSeconds = 0.5f;
/// How far below the box's opening a swallowed garment sinks, besides its own height.
constexpr float kSwallowDepth = 0.5f;

}  // namespace

void SingleClothes::Describe(Fields& fields) {
  fields.Required("clothesTransform", clothesTransform);
}

void PairClothes::OnCreate() {
  singleClothes = Object().Get<SingleClothes>();
  if (!singleClothes) throw Error("The garment {} has no SingleClothes.", Object().Name());
}

SceneObject& PairClothes::ClothesObject() const { return *singleClothes->clothesTransform; }

void PairClothes::SetAsPairClothes(bool isLeftCopy, int pid) {
  id = pid;
  left = isLeftCopy;
  SceneObject& clothes = ClothesObject();
  // The second copy is mirrored across x, which makes it the counterpart of the first.
  if (!left) clothes.SetLocalScale({-1, 1, 1});
  meshCollider = clothes.Get<HullCollider>();
  cRigidbody = clothes.GetOrAdd<RigidBody>();
  cRigidbody->SetDrag(kFallingDrag);
}

void PairClothes::SetAsSelected(bool selected) {
  // With its collider off, a held copy can't stop the pointer's ray. Being kinematic, it also
  // stays where the drag or a tween puts it.
  if (meshCollider) meshCollider->SetEnabled(!selected);
  cRigidbody->SetKinematic(selected);
}

void PairClothes::SetToPairPoint(Vec3 point) {
  SetAsSelected(true);
  SceneObject& clothes = ClothesObject();
  // Lifts the mesh by half its height above the root: a garment 2 high sits 1 above the slot's
  // point.
  clothes.SetLocalPosition({0, 0.5f * meshSizeY(), 0});
  clothes.SetLocalEuler(Vec3(0));
  Object().SetPosition(point);
  Object().SetLocalEuler(Vec3(0));
}

bool PairClothes::IsFree() const {
  // A swallowed copy is inactive, and a held or placed one is kinematic. Before SetAsPairClothes
  // there is no body, and the answer is false.
  return Object().IsActive() && cRigidbody && !cRigidbody->IsKinematic();
}

float PairClothes::meshSizeY() const {
  const Ref<MeshVisual> visual = ClothesObject().Get<MeshVisual>();
  // Measured in the mesh's own space, without the object's scale; 0 when there is no mesh.
  return visual && visual->SharedMesh() ? visual->SharedMesh()->LocalBounds().Size().y : 0;
}

Vec3 PairClothes::guidePoint() const {
  // The offset follows the garment's own axes, however it lies: for a height of 2 the point is 0.5
  // down its local y.
  return ClothesObject().LocalToWorld({0, -0.25f * meshSizeY(), 0});
}

void PairBox::Describe(Fields& fields) {
  fields.Required("doorL", doorL);
  fields.Required("doorR", doorR);
}

void PairBox::DoPairCorrectAni(PairClothes& leftPair, PairClothes& rightPair,
                               std::function<void()> complete) {
  const Ref<PairClothes> first = leftPair, second = rightPair;
  // Three steps of 0.5 seconds each make up the 1.5 of kSeconds. The sequence belongs to the box,
  // so PairManager::ClearLevel can end it by stopping the box's tweens.
  Sequence(*this)
      .Then(TweenScale(*doorL, Axis::X, 0, kDoorSeconds))
      .With(TweenScale(*doorR, Axis::X, 0, kDoorSeconds))
      .Then(TweenMove(rightPair.Object(), Axis::Y, -kSwallowDepth - leftPair.meshSizeY(),
                      kDoorSeconds))
      .With(TweenMove(leftPair.Object(), Axis::Y, -kSwallowDepth - rightPair.meshSizeY(),
                      kDoorSeconds))
      .Then(TweenScale(*doorL, Axis::X, 1, kDoorSeconds))
      .With(TweenScale(*doorR, Axis::X, 1, kDoorSeconds))
      .OnComplete([first, second, complete = std::move(complete)] {
        // The references are tested because a copy may have been destroyed since the sequence
        // began.
        if (first) first->Object().SetActive(false);
        if (second) second->Object().SetActive(false);
        if (complete) complete();
      });
}

}  // namespace modara
