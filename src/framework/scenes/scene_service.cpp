/*
 * Tracks scenes by name in two lists, loading and loaded, and turns the loader's callbacks into
 * events. A name enters the first list when asked for, and moves to the second or drops out when
 * the load ends; the lists are updated before the event is posted.
 */
#include "framework/scenes/scene_service.h"

#include <algorithm>

#include "framework/events/event_service.h"
#include "framework/resources/resource_service.h"

namespace modara {
namespace {

template <class Event, class... Details>
void Post(const std::string& name, const UserData& userData, Details... details) {
  // The innermost braces fill the `Notice`, the next add the scene's name, and the details fill
  // the event's own fields, such as `progress` or `error`.
  Services::Get<EventService>().Post(Event{{{userData}, name}, details...});
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void SceneService::LoadScene(const std::string& sceneAssetName, int priority, UserData userData) {
  if (Contains(loading, sceneAssetName) || Contains(loaded, sceneAssetName)) {
    throw Error("Scene '{}' is already loaded.", sceneAssetName);
  }
  // Recorded before the loader is asked, so a second request throws even while the first is under
  // way.
  loading.push_back(sceneAssetName);

  LoadCallbacks callbacks;
  callbacks.success = [self = Ref(*this)](const LoadSuccess& scene) {
    std::erase(self->loading, scene.name);
    self->loaded.push_back(scene.name);
    Post<SceneLoaded>(scene.name, scene.userData);
  };
  callbacks.failure = [self = Ref(*this)](const LoadFailure& scene) {
    // With the name gone from `loading`, the scene can be asked for again after a failure.
    std::erase(self->loading, scene.name);
    Post<SceneFailed>(scene.name, scene.userData, scene.message);
  };
  callbacks.progress = [](const std::string& name, float progress, const UserData& data) {
    Post<SceneLoadProgress>(name, data, progress);
  };
  Services::Get<ResourceService>().Loader().LoadScene(sceneAssetName, std::move(callbacks),
                                                      {priority, std::move(userData)});
}

void SceneService::UnloadScene(const std::string& sceneAssetName, const UserData& userData) {
  LoadCallbacks callbacks;
  // A plain `this` is enough here, as the unload finishes inside the call.
  callbacks.success = [this](const LoadSuccess& scene) {
    std::erase(loaded, scene.name);
    Post<SceneUnloaded>(scene.name, scene.userData);
  };
  callbacks.failure = [](const LoadFailure& scene) {
    Post<SceneFailed>(scene.name, scene.userData, scene.message);
  };
  Services::Get<ResourceService>().Loader().UnloadScene(sceneAssetName, callbacks, userData);
}

}  // namespace modara
