#pragma once

#include <cstdint>

namespace modara {

class Component;
class SceneObject;

enum class FrameHook : uint8_t { PhysicsStep, Frame, LateFrame };

/// Calls the components' hooks; the engine's own business. Whatever a hook does to any object, each
/// component sees its hooks in a sound order, since every call first checks the present state.
class Lifecycle {
 public:
  /// Calls the hooks that bring components in line with their own and their objects' flags.
  static void Sync(Component& component);
  static void SyncTree(SceneObject& root);

  static void RunStarts();
  static void Run(FrameHook hook);
  static void MarkUnused(Component& component, FrameHook hook);

  static void NotifyPause(bool paused);
  static void NotifyFocus(bool focused);
  static void NotifyQuit();

  /// Marks for the next `DestroyDoomed`.
  static void Doom(SceneObject& object);
  static void Doom(Component& component);
  static void DestroyDoomed();

  static void Clear();

 private:
  static void Create(Component& component);
  static void List(Component& component);
  static void End(Component& component);
  static void EndTree(SceneObject& root);
};

}  // namespace modara
