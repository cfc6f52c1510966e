/*
 * Decides when the hooks of components run and when doomed objects are freed. `Sync` compares what
 * a component's state should be with `running` and calls a hook on a change. A component that
 * starts to run waits for `RunStarts`, which moves it to the lists that `Run` goes through. `Doom`
 * only queues, and `DestroyDoomed` does the work later. The lists hold `Ref`s, which are tested
 * before use because their components may be gone by then.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/base/guard.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace modara {
namespace {

using Components = std::vector<Ref<Component>>;

constexpr std::array kFrameHooks{FrameHook::PhysicsStep, FrameHook::Frame, FrameHook::LateFrame};

Components awaitingStart;
std::array<Components, kFrameHooks.size()> hookLists;
std::vector<Ref<SceneObject>> doomedObjects;
Components doomedComponents;

uint8_t Bit(FrameHook hook) { return 1 << static_cast<int>(hook); }
Components& ListOf(FrameHook hook) { return hookLists[static_cast<size_t>(hook)]; }

template <class Function>
void ForEachActiveComponent(Function function) {
  for (const Ref<SceneObject>& root : Scenes::Roots()) {
    for (const Ref<Component>& component : root->GetAllInChildren<Component>()) {
      Guarded([&] { function(*component); });
    }
  }
}

}  // namespace

void Lifecycle::Create(Component& component) {
  Component::LifeState& state = component.lifeState;
  if (state.created || state.ended || !component.Object().IsActive()) return;
  // Set before the hook, so that an `OnCreate` which calls `SetEnabled` doesn't lead to a second
  // `OnCreate`.
  state.created = true;
  Guarded([&] { component.OnCreate(); });
}

void Lifecycle::Sync(Component& component) {
  Create(component);
  Component::LifeState& state = component.lifeState;
  const bool shouldRun = state.enabled && !state.ended && component.Object().IsActive();
  // `running` changes before the hook is called, so a nested `Sync` sees the new state and doesn't
  // repeat the hook.
  if (std::exchange(state.running, shouldRun) == shouldRun) return;
  if (shouldRun) List(component);
  Guarded([&] { shouldRun ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::SyncTree(SceneObject& root) {
  // Gathered once for both passes, so components that a hook adds are not visited here.
  const Components components = root.GetAllInChildren<Component>(Inactive::Include);
  for (const Ref<Component>& component : components) Create(*component);
  for (const Ref<Component>& component : components) Sync(*component);
}

void Lifecycle::List(Component& component) {
  Component::LifeState& state = component.lifeState;
  if (!state.started) {
    awaitingStart.emplace_back(component);
    return;
  }
  for (const FrameHook hook : kFrameHooks) {
    // A component that was disabled and enabled again between two runs is still in the list. Its
    // bit keeps it from being added, and so called, twice.
    if ((state.listedHooks | state.unusedHooks) & Bit(hook)) continue;
    state.listedHooks |= Bit(hook);
    ListOf(hook).emplace_back(component);
  }
}

void Lifecycle::RunStarts() {
  // An `OnStart` can bring more components to life. They land in the emptied list, and the loop
  // repeats until none are left.
  while (!awaitingStart.empty()) {
    for (const Ref<Component>& component : std::exchange(awaitingStart, {})) {
      // A component that was switched off and on before its start is queued twice; `started` makes
      // the second entry do nothing.
      if (!component || !component->lifeState.running || component->lifeState.started) continue;
      // Must come before `List`, which would otherwise put the component back into
      // `awaitingStart`.
      component->lifeState.started = true;
      List(*component);
      Guarded([&] { component->OnStart(); });
    }
  }
}

void Lifecycle::Run(FrameHook hook) {
  Components& list = ListOf(hook);
  // Hooks may add to this list while it is walked. Those entries wait for the next run, and the
  // index stays good when the vector moves its storage.
  const size_t listedBefore = list.size();
  for (size_t i = 0; i < listedBefore; ++i) {
    Component* component = list[i].Get();
    if (!component || !component->lifeState.running) continue;
    Guarded([&] {
      switch (hook) {
        case FrameHook::PhysicsStep: return component->OnPhysicsStep();
        case FrameHook::Frame: return component->OnFrame();
        case FrameHook::LateFrame: return component->OnLateFrame();
      }
    });
  }
  // Removal waits until the walk is over, so that no index shifts during it.
  std::erase_if(list, [hook](const Ref<Component>& component) {
    if (!component) return true;
    Component::LifeState& state = component->lifeState;
    if (state.running && !(state.unusedHooks & Bit(hook))) return false;
    // With the bit cleared, `List` can add the component again when it next runs, unless the hook
    // is marked unused.
    state.listedHooks &= ~Bit(hook);
    return true;
  });
}

void Lifecycle::MarkUnused(Component& component, FrameHook hook) {
  component.lifeState.unusedHooks |= Bit(hook);
}

void Lifecycle::NotifyPause(bool paused) {
  ForEachActiveComponent([paused](Component& component) { component.OnAppPause(paused); });
}

void Lifecycle::NotifyFocus(bool focused) {
  ForEachActiveComponent([focused](Component& component) { component.OnAppFocus(focused); });
}

void Lifecycle::NotifyQuit() {
  ForEachActiveComponent([](Component& component) { component.OnAppQuit(); });
}

void Lifecycle::Doom(SceneObject& object) { doomedObjects.emplace_back(object); }
void Lifecycle::Doom(Component& component) { doomedComponents.emplace_back(component); }

void Lifecycle::End(Component& component) {
  // An object may be doomed twice, or a component along with its object; the flag lets `OnDestroy`
  // run only once. Being set before `Sync`, it also makes that call switch the component off.
  if (std::exchange(component.lifeState.ended, true)) return;
  component.StopRoutines();
  Sync(component);
  if (component.lifeState.created) Guarded([&] { component.OnDestroy(); });
}

void Lifecycle::EndTree(SceneObject& root) {
  // Each hook may move objects out of the tree, which spares them.
  const auto goesDown = [&](const Component& component) {
    return component.Object().IsWithin(root);
  };
  for (const Ref<Component>& component : root.GetAllInChildren<Component>(Inactive::Include)) {
    // The root's own components are left out, since it is their own object that goes and not an
    // ancestor.
    if (&component->Object() != &root && component->lifeState.created && goesDown(*component)) {
      Guarded([&] { component->OnAncestorDestroying(); });
    }
  }
  root.SetActive(false);
  // Gathered anew, as the hooks so far may have changed the tree. `goesDown` is asked again before
  // each `End`, because an earlier `OnDestroy` can still move objects out.
  for (const Ref<Component>& component : root.GetAllInChildren<Component>(Inactive::Include)) {
    if (goesDown(*component)) End(*component);
  }
}

void Lifecycle::DestroyDoomed() {
  // Nothing is freed until every hook has run, the hooks of what those hooks doom included.
  for (size_t objects = 0, components = 0;
       objects < doomedObjects.size() || components < doomedComponents.size();) {
    // One entry is handled each turn, with objects first. If a component's `OnDestroy` dooms an
    // object, that object's tree is ended before the next doomed component.
    if (objects < doomedObjects.size()) {
      if (SceneObject* object = doomedObjects[objects++].Get()) EndTree(*object);
    } else if (Component* component = doomedComponents[components++].Get()) {
      End(*component);
    }
  }
  for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
    if (component) component->Object().FreeComponent(*component);
  }
  // The queue is emptied before anything in it is freed. An object that was queued twice is freed
  // at its first entry, and the second one then tests false.
  for (const Ref<SceneObject>& object : std::exchange(doomedObjects, {})) {
    if (object) object->Free();
  }
}

// Forgets all that is queued or listed without calling a hook or freeing an object.
void Lifecycle::Clear() {
  awaitingStart.clear();
  hookLists = {};
  doomedObjects.clear();
  doomedComponents.clear();
}

}  // namespace modara
