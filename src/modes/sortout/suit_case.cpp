/*
 * Keeps pooled suitcases and clothing pieces fit for reuse by resetting them on spawn and
 * unlinking them on despawn. A piece and its slot point at each other, and the despawn of either
 * the piece or the case empties the slot. The case also animates its lid.
 */
#include "modes/sortout/suit_case.h"

#include "engine/base/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/object_tweens.h"

namespace modara {
namespace {

constexpr Vec3 kOpenLid{0, -180, 0};
constexpr float kLidSeconds = 0.5f;

}  // namespace

void SuitcastClothes::Describe(Fields& fields) {
  ActivatablePoolPrefabBase::Describe(fields);
  fields.Optional("ClothesColor", ClothesColor);
  fields.Optional("looks", looks);
}

void SuitcastClothes::OnSpawn(PrefabPoolManager& ppm) {
  ActivatablePoolPrefabBase::OnSpawn(ppm);
  if (looks.empty()) return;
  const int worn = Random::Range(0, static_cast<int>(looks.size()));
  // Exactly one look ends up active, whatever the last use left: with three looks and worn 1, only
  // looks[1] shows.
  for (int i = 0; i < static_cast<int>(looks.size()); ++i) looks[i]->SetActive(i == worn);
}

void SuitcastClothes::OnDeSpawn(PrefabPoolManager& ppm) {
  ActivatablePoolPrefabBase::OnDeSpawn(ppm);
  // The slot is cleared only if it still holds this piece, so another piece's link survives.
  if (Parent && Parent->Clothes == this) Parent->Clothes = nullptr;
  Parent = nullptr;
}

void SuitCase::Describe(Fields& fields) {
  ActivatablePoolPrefabBase::Describe(fields);
  fields.Optional("SuitColor", SuitColor);
  fields.Required("top", top);
  fields.Required("down", down);
  fields.Required("handle", handle);
}

void SuitCase::OnInit(PrefabPoolManager& ppm) {
  ActivatablePoolPrefabBase::OnInit(ppm);
  allSuitcastPos = Object().GetAllInChildren<SuitcastPosition>(Inactive::Include);
}

void SuitCase::OnSpawn(PrefabPoolManager& ppm) {
  ActivatablePoolPrefabBase::OnSpawn(ppm);
  // A lid tween still running from the last use would otherwise keep turning the lid after the
  // reset.
  StopTweens(*top);
  top->SetLocalEuler(Vec3(0));
  isClose = true;
}

void SuitCase::OnDeSpawn(PrefabPoolManager& ppm) {
  ActivatablePoolPrefabBase::OnDeSpawn(ppm);
  for (const Ref<SuitcastPosition>& slot : allSuitcastPos) slot->Clothes = nullptr;
}

void SuitCase::OpenCase() {
  TweenLocalRotate(*top, kOpenLid, kLidSeconds);
  // Flips at once, while the lid takes half a second to turn.
  isClose = false;
}

void SuitCase::CloseCase() {
  TweenLocalRotate(*top, Vec3(0), kLidSeconds);
  isClose = true;
}

}  // namespace modara
