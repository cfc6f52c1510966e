/*
 * A physics step reads the objects, drops the bodies whose colliders have gone, lets Bullet move
 * the rest, writes their poses back and only then reports triggers. Bodies are kept in rising
 * order of presence, on which the binary search in UpToDate relies. Contacts are pairs of those
 * numbers, not pointers, so they can outlast their bodies. Comparing the last step's pairs with
 * the current ones tells enter, stay and exit apart.
 */
#include "engine/physics/physics_system.h"

#include <algorithm>

#include "engine/base/guard.h"
#include "engine/physics/simulation.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/scene_object.h"

namespace modara {
namespace {

using Report = void (TriggerListener::*)(Collider&);

void Tell(const Collider& own, Report report, Collider& other) {
  for (const Ref<TriggerListener>& listener : own.Object().GetAll<TriggerListener>()) {
    // Asked again for each listener, since the one before may have switched the object off.
    if (own.Object().IsActive()) Guarded([&] { ((*listener).*report)(other); });
  }
}

}  // namespace

PhysicsSystem::PhysicsSystem() : simulation(std::make_unique<Simulation>()) {}
// Bodies are destroyed before the simulation, being declared after it, so they can still leave its
// world.
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::Add(Collider& collider) {
  // Presence numbers only grow, so appending keeps the list sorted.
  bodies.push_back(std::make_unique<CollisionBody>(collider, *simulation));
}

void PhysicsSystem::Run(Phase phase) {
  if (phase != Phase::PhysicsStep) return;
  ReadObjects();
  // Follows the reading, which may switch a collider off, and precedes WriteObject, which needs
  // its collider to exist.
  std::erase_if(bodies, [](const auto& body) { return !body->IsPresent(); });
  simulation->Step();
  for (const auto& body : bodies) body->WriteObject();
  ReportContacts();
}

void PhysicsSystem::ReadObjects() {
  for (const auto& body : bodies) {
    if (body->IsPresent()) body->ReadObject();
  }
}

std::vector<PhysicsSystem::Contact> PhysicsSystem::PossibleContacts() const {
  // Starting from the last step's pairs lets those that have since parted be looked at once more
  // and get their exit.
  std::vector<Contact> possible = contacts;
  for (const auto& mover : bodies) {
    if (!mover->HasRigidBody()) continue;
    for (const auto& other : bodies) {
      if (mover->MayTrigger(*other) && &mover->Source()->Object() != &other->Source()->Object()) {
        // Putting the lower number first makes a pair found from both sides identical: 7 with 3
        // and 3 with 7 both become (3, 7), and one is erased below.
        possible.emplace_back(std::minmax({mover->Presence(), other->Presence()}));
      }
    }
  }
  std::ranges::sort(possible);
  possible.erase(std::unique(possible.begin(), possible.end()), possible.end());
  return possible;
}

void PhysicsSystem::ReportContacts() {
  std::vector<Contact> lasting;
  for (const Contact& contact : PossibleContacts()) {
    // Each pair is looked at afresh, since the reports before it may have changed anything.
    const CollisionBody* first = UpToDate(contact.first);
    const CollisionBody* second = UpToDate(contact.second);
    if (!first || !second) continue;
    // The search needs sorted contacts, which they are: they were picked in order from a sorted
    // list.
    const bool touched = std::ranges::binary_search(contacts, contact);
    // The cheap test of the boxes spares most pairs the exact one. It also fails once neither is a
    // trigger any more, which ends the contact.
    const bool touches = first->MayTrigger(*second) && first->Overlaps(*second);
    if (touches) lasting.push_back(contact);
    if (!touches && !touched) continue;

    const Report report = !touched  ? &TriggerListener::OnTriggerEnter
                          : touches ? &TriggerListener::OnTriggerStay
                                    : &TriggerListener::OnTriggerExit;
    Tell(*first->Source(), report, *second->Source());
    Tell(*second->Source(), report, *first->Source());
  }
  contacts = std::move(lasting);
}

CollisionBody* PhysicsSystem::UpToDate(uint64_t presence) const {
  const auto found = std::ranges::lower_bound(bodies, presence, {}, &CollisionBody::Presence);
  if (found == bodies.end() || (*found)->Presence() != presence) return nullptr;
  CollisionBody& body = **found;
  if (body.IsPresent()) body.ReadObject();
  // Asked a second time because ReadObject switches off a collider whose shape can't be made.
  return body.IsPresent() ? &body : nullptr;
}

std::optional<RayHit> PhysicsSystem::CastRay(const Ray& ray, LayerMask layers, float maxDistance) {
  ReadObjects();
  std::optional<RayHit> nearest;
  for (const auto& body : bodies) {
    if (!body->IsPresent() || !layers.Contains(body->Source()->Object().GetLayer())) continue;
    const std::optional<float> distance = body->EntryDistance(ray);
    if (!distance || *distance >= maxDistance) continue;
    // Each hit lowers the limit for the rest: with hits at 5, 3 and 4, the last is refused. On a
    // tie the collider enabled earlier wins.
    maxDistance = *distance;
    nearest = {body->Source(), ray.At(*distance), *distance};
  }
  return nearest;
}

}  // namespace modara
