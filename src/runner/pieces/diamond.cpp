/*
 * Turns an actor's touch into diamonds, a sound and a sparkle, and gives the gem back to its pool.
 * The spin runs from `OnSpawn` to `OnDeSpawn`.
 */
#include "runner/pieces/diamond.h"

#include "foundation/resources/sound_extension.h"
#include "runner/actors/effect_base.h"
#include "runner/level/game_manager.h"
#include "runner/pieces/flat_clothes.h"
#include "runner/pieces/unit_creator.h"

namespace modara {
namespace {

constexpr int kSound = 2005;
constexpr int kSparkle = 12003;

}  // namespace

void Diamond::OnSpawn(PrefabPoolManager& ppm) {
  TUnit::OnSpawn(ppm);
  Tweener = SpinForever(Object());
}

void Diamond::OnDeSpawn(PrefabPoolManager& ppm) {
  TUnit::OnDeSpawn(ppm);
  Tweener.Stop();
}

void Diamond::OnTriggerEnter(Collider& other) {
  // Several girls can touch the gem at nearly the same time; the second test keeps it from paying
  // twice.
  if (!ActorOf(other) || Recyled()) return;
  // Read before recycling, as the object belongs to the pool afterwards.
  const Vec3 at = Object().Position();
  DoRecycle();
  if (const Ref<GameManager> manager = GameManager::Instance) manager->AddDiamonds(kWorth);
  SoundExtension::PlaySound(kSound);
  EffectBase& sparkle = UnitCreator::Instance().CreateEffect(kSparkle, nullptr);
  sparkle.Object().SetPosition(at);
  sparkle.Play();
}

}  // namespace modara
