/*
 * Each object owns its children and components, and points back to its parent; only the root of
 * all has no parent, so many methods use it unchecked. The cached flag `active` is true when the
 * object and all its ancestors are switched on. SetActive and MoveUnder bring it up to date
 * through RefreshActive, which settles the flags of the whole subtree before Lifecycle calls any
 * hooks. Destroy merely marks an object, and Free later takes it out of the tree and deletes it.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <deque>

#include "engine/base/error.h"
#include "engine/base/guard.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/step_smoothing.h"

namespace modara {
namespace {

// Containers count too: a fresh world with its shelf and persistent scene makes 3.
int liveObjects = 0;

}  // namespace

SceneObject::SceneObject(std::string objectName, SceneObject* parentObject)
    : name(std::move(objectName)), parent(parentObject) {
  // Inherited once, at creation; a later SetLayer on the parent doesn't reach existing children.
  if (parent) layer = parent->layer;
  ++liveObjects;
}

SceneObject::~SceneObject() { --liveObjects; }

int SceneObject::LiveCount() { return liveObjects; }

SceneObject& SceneObject::AddDormantChild(std::string childName) {
  return *children.emplace_back(new SceneObject(std::move(childName), this));
}

SceneObject& SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  SceneObject& object = (parent ? *parent : Scenes::ActiveRoot()).AddDormantChild(std::move(name));
  object.SetActive(true);
  return object;
}

void SceneObject::Destroy() {
  // The exchange makes a repeated Destroy harmless: the object is handed to Lifecycle once.
  if (!std::exchange(doomed, true)) Lifecycle::Doom(*this);
}

void SceneObject::Free() {
  // Fetched first, because the next line deletes this object and its members with it.
  SceneObject& formerParent = *parent;
  Detach().reset();
  formerParent.NotifyChildrenChanged();
}

std::string SceneObject::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

void SceneObject::SetActive(bool on) {
  if (std::exchange(activeSelf, on) == on) return;
  RefreshActive();
  parent->NotifyChildrenChanged();
}

void SceneObject::RefreshActive() {
  // Switching on a child of an inactive parent ends here: its own flag is on, but `active` stays
  // false.
  if (active == (activeSelf && parent->active)) return;
  SpreadActive();
  Lifecycle::SyncTree(*this);
}

void SceneObject::SpreadActive() {
  active = activeSelf && parent->active;
  StepSmoothing::Exempt(*this);
  if (!active) {
    for (const auto& component : components) component->StopRoutines();
  }
  for (const auto& child : children) {
    // A child that is switched off and already inactive can't change, nor can anything below it.
    if (child->activeSelf || child->active) child->SpreadActive();
  }
}

SceneObject& SceneObject::Container() { return isContainer ? *this : parent->Container(); }

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
  MoveUnder(newParent ? *newParent : Container(), keep);
}

void SceneObject::MoveUnder(SceneObject& newParent, Keep keep) {
  if (&newParent == parent) return;
  if (newParent.IsWithin(*this)) throw Error("'{}' can't become a child of itself.", Path());

  // Read before the move, since these values are worked out through the old parent.
  const Pose worldPose{Position(), Rotation(), WorldScale()};
  SceneObject& formerParent = *parent;
  // Detach looks the object up through `parent`, so that pointer may change only afterwards.
  newParent.children.push_back(Detach());
  parent = &newParent;
  StepSmoothing::Exempt(*this);
  // Needed even with a kept world pose, as SetLocalPose returns early when the local values come
  // out the same.
  InvalidateWorld();
  if (keep == Keep::WorldPose) {
    const Vec3 above = newParent.WorldScale();
    // World scale 4 under a parent of scale 2 gives local scale 2. On an axis where the parent's
    // scale is 0 the old local scale stays, as the division has no usable result.
    const Vec3 scale = glm::mix(worldPose.scale / above, local.scale, glm::equal(above, Vec3(0)));
    SetLocalPose({newParent.WorldToLocal(worldPose.position),
                  glm::inverse(newParent.Rotation()) * worldPose.rotation, scale});
  }

  // Loops by index, because a hook may add components and so reallocate the list.
  for (size_t i = 0; i < components.size(); ++i) {
    Guarded([&] { components[i]->OnParentChanged(keep == Keep::WorldPose); });
  }
  RefreshActive();
  formerParent.NotifyChildrenChanged();
  newParent.NotifyChildrenChanged();
}

// Leaves `parent` pointing at the former parent; SetSiblingIndex relies on that, and MoveUnder
// replaces it.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*place);
  parent->children.erase(place);
  return self;
}

void SceneObject::NotifyChildrenChanged() {
  for (size_t i = 0; i < components.size(); ++i) {
    Guarded([&] { components[i]->OnChildrenChanged(); });
  }
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> refs;
  refs.reserve(children.size());
  for (const auto& child : children) refs.emplace_back(*child);
  return refs;
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = parent->children;
  const auto isThis = [this](const auto& sibling) { return sibling.get() == this; };
  return static_cast<int>(std::ranges::find_if(siblings, isThis) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  std::unique_ptr<SceneObject> self = Detach();
  // The count no longer includes this object: among 3 siblings it is 2, so index 5 becomes 2, the
  // last place.
  parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()),
                          std::move(self));
  parent->NotifyChildrenChanged();
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children) {
    if (child->name != path.substr(0, slash)) continue;
    // "Player/Body" looks for "Body" in the first child named "Player"; a second "Player" is not
    // tried.
    return slash == std::string_view::npos ? Ref(*child) : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view wanted) const {
  // The queue searches level by level, which is what makes the match the nearest one.
  for (std::deque<const SceneObject*> open{this}; !open.empty(); open.pop_front()) {
    for (const auto& child : open.front()->children) {
      if (child->name == wanted) return *child;
      open.push_back(child.get());
    }
  }
  return nullptr;
}

Component& SceneObject::Add(std::unique_ptr<Component> component) {
  Component& added = *components.emplace_back(std::move(component));
  // The owner must be set before Sync, which may run hooks at once.
  added.ownerObject = this;
  Lifecycle::Sync(added);
  return added;
}

void SceneObject::FreeComponent(const Component& component) {
  std::erase_if(components, [&](const auto& owned) { return owned.get() == &component; });
}

}  // namespace modara
