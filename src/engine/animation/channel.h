#pragma once

#include "engine/animation/clip.h"
#include "engine/base/ref.h"

namespace modara {

class Component;

/// The live value that a track's target names. Writing to one that has gone does nothing.
class Channel {
 public:
  /// Throws a `ContentError` when `root` has no such object, component or field.
  Channel(SceneObject& root, TrackTarget target);

  const TrackTarget& Target() const { return target; }
  /// Its value when the channel was made.
  Vec4 Rest() const { return rest; }
  void Write(Vec4 value) const;

 private:
  void BindField();

  TrackTarget target;
  Ref<SceneObject> object;
  Vec4 rest{0};
  /// For a field: the floats that it consists of.
  Ref<Component> component;
  void* field = nullptr;
  size_t fieldBytes = 0;
};

}  // namespace modara
