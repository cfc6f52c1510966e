#pragma once

#include "engine/base/type_name.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace modara {

/// The base of a component with one instance, made on first use on an object that is named after it
/// and survives scene changes. If that object is destroyed, the next use makes a fresh one.
template <class T>
class MonoSingleton : public Component {
 public:
  static T& Instance() { return CreateInstance(); }

  static T& CreateInstance() {
    if (mInstance) return *mInstance;
    // Switched off at first, so that the component can use `Instance` as it comes to life.
    SceneObject& holder = SceneObject::Create(TypeName<T>());
    holder.SetActive(false);
    Scenes::MakePersistent(holder);
    T& instance = holder.Add<T>();
    mInstance = instance;
    holder.SetActive(true);
    return instance;
  }

  static void DestoryInstance() {
    if (mInstance) mInstance->Object().Destroy();
    mInstance = nullptr;
  }

  /// For code that runs while the app is taken down, and must not make a new one.
  static bool HasInstance() { return static_cast<bool>(mInstance); }

 private:
  static inline Ref<T> mInstance;
};

}  // namespace modara
