/*
 * Loads templates by asset name and shows copies of them under the callers' ids. An id waits in
 * the loading map until its asset arrives, then moves to the shown map as the copy gets its logic.
 * Hiding removes it from both.
 */
#include "framework/entities/entity_service.h"

#include "framework/resources/resource_service.h"

namespace modara {

void EntityService::Show(const Request& request) {
  if (loading.contains(request.id) || Find(request.id)) {
    throw Error("Entity {} is already shown.", request.id);
  }
  // The serial tells apart two loads for one id. Show 7 gets serial 1, Hide drops it, and a new
  // Show 7 gets serial 2. When the first load ends it finds 2 instead of 1 and does nothing.
  const int serial = loading[request.id] = ++lastSerial;
  const auto finish = [self = Ref(*this), request, serial](Ref<SceneObject> original) {
    const auto wanted = self->loading.find(request.id);
    if (wanted == self->loading.end() || wanted->second != serial) return;
    // Erased on failure as well, which frees the id for another Show.
    self->loading.erase(wanted);
    if (original) self->Appear(request, *original);
  };
  Services::Get<ResourceService>().LoadAsset(
      request.assetName,
      {.success = [finish](const LoadSuccess& loaded) { finish(loaded.As<SceneObject>()); },
       .failure = [finish](const LoadFailure&) { finish(nullptr); }},
      {.priority = request.priority});
}

void EntityService::Appear(const Request& request, const SceneObject& original) {
  Ref<SceneObject> group = Object().Find(request.group);
  if (!group) group = SceneObject::Create(request.group, Object());
  EntityLogic& logic = request.addLogic(Instantiate(original, group));
  // Stored before the hooks run, so that OnInit and OnShow can already find the entity by its id.
  shown[request.id] = logic;
  logic.OnInit(request.userData);
  logic.OnShow(request.userData);
}

Ref<EntityLogic> EntityService::Find(int id) const {
  const auto found = shown.find(id);
  return found == shown.end() ? nullptr : found->second;
}

void EntityService::Attach(int childId, int parentId) {
  Find(childId)->Object().SetParent(Find(parentId)->Object());
}

void EntityService::Hide(int id) {
  const Ref<EntityLogic> logic = Find(id);
  // A load still under way isn't stopped; its callback finds no entry and returns.
  loading.erase(id);
  shown.erase(id);
  if (!logic) return;
  logic->Object().Destroy();
  logic->OnHide();
}

void EntityService::HideAllLoaded() {
  while (!shown.empty()) Hide(shown.begin()->first);
}

}  // namespace modara
