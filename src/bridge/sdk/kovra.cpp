/*
 * Builds the bridge root once, and reaches each SDK module through a static Java method that has
 * the module's name.
 */
#include "bridge/sdk/kovra.h"

#include "bridge/sdk/vantis_main_thread_dispatcher.h"
#include "engine/scene/scene_object.h"

namespace modara {

const Kovra& Kovra::Instance() {
  static const Kovra instance = [] {
    getNativeCore();
    SceneObject::Create("").Add<VantisMainThreadDispatcher>();
    // Constructs the members, whose constructors may call the static functions here but not
    // Instance(), which is still initializing its static at this point.
    return Kovra();
  }();
  return instance;
}

const JavaObject& Kovra::getNativeCore() {
  static const JavaObject vorda = JavaObject::Class("com.veltra.business.VordaCore");
  return vorda;
}

JavaObject Kovra::OpenModule(std::string_view name) {
  return getNativeCore().CallStatic<JavaObject>("modules").CallStatic<JavaObject>(name);
}

}  // namespace modara
