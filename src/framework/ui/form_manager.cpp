#include "framework/ui/form_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "framework/events/event_service.h"
#include "framework/resources/resource_service.h"

namespace modara {

bool FormManager::AddGroup(const std::string& name, int depth, UIGroupHelper& helper) {
  return groups.try_emplace(name, name, depth, helper).second;
}

Ref<UIGroup> FormManager::Group(std::string_view name) {
  const auto found = groups.find(name);
  return found == groups.end() ? nullptr : &found->second;
}

int FormManager::Open(const FormRequest& request, int priority) {
  const int serialId = ++lastSerialId;
  if (Engine::Current().IsShuttingDown()) return serialId;
  loading[serialId] = request;
  const Ref self(*this);
  const auto loaded = [self, serialId](const LoadSuccess& success) {
    self->Finish(serialId, success.As<SceneObject>(), "It is not a template.");
  };
  const auto failed = [self, serialId](const LoadFailure& failure) {
    self->Finish(serialId, nullptr, failure.message);
  };
  Services::Get<ResourceService>().LoadAsset(request.assetName, {loaded, failed},
                                             {.priority = priority});
  return serialId;
}

void FormManager::Finish(int serialId, Ref<SceneObject> original, const std::string& loadError) {
  const auto entry = loading.extract(serialId);
  if (!entry) return;
  const FormRequest& request = entry.mapped();
  const Ref<UIGroup> group = Group(request.groupName);
  if (!original) return Fail(request, loadError);
  if (!original->Get<UIFormLogic>()) return Fail(request, "Its root has no form logic.");
  if (!group) return Fail(request, fmt::format("There is no group '{}'.", request.groupName));

  UIForm& form = TakeInstance(request.assetName, *original, *group);
  group->PutInFront(form);
  form.Open(serialId, request, *group);
  group->Refresh();
  Services::Get<EventService>().Post(FormOpened{{request.userData}, form});
}

void FormManager::Fail(const FormRequest& request, const std::string& error) {
  Log::Alert(LogType::Error,
             fmt::format("Cannot open the form '{}'. {}", request.assetName, error));
  Services::Get<EventService>().Post(
      FormFailed{{request.userData}, request.uiType, request.assetName, error});
  onFailure(request.uiType);
}

UIForm& FormManager::TakeInstance(const std::string& assetName, const SceneObject& original,
                                  UIGroup& group) {
  SceneObject& parent = group.Helper().Object();
  const auto spare = std::find_if(closed.begin(), closed.end(), [&](const Ref<UIForm>& form) {
    return form->AssetName() == assetName;
  });
  if (spare == closed.end()) return Instantiate(original, parent).Add<UIForm>();

  UIForm& form = **spare;
  closed.erase(spare);
  form.Recycle();
  form.Object().SetParent(parent, Keep::LocalPose);
  return form;
}

bool FormManager::IsLoading(std::string_view assetName) const {
  return std::any_of(loading.begin(), loading.end(),
                     [&](const auto& entry) { return entry.second.assetName == assetName; });
}

bool FormManager::Cancel(int uiType) {
  return std::erase_if(loading, [&](const auto& entry) { return entry.second.uiType == uiType; });
}

Ref<UIForm> FormManager::Find(std::string_view assetName, std::string_view groupName) const {
  for (const auto& [name, group] : groups) {
    if (!groupName.empty() && name != groupName) continue;
    if (const Ref<UIForm> form = group.Find(assetName)) return form;
  }
  return nullptr;
}

std::vector<Ref<UIForm>> FormManager::OpenForms() const {
  std::vector<const UIGroup*> byDepth;
  for (const auto& [name, group] : groups) byDepth.push_back(&group);
  std::stable_sort(byDepth.begin(), byDepth.end(),
                   [](const UIGroup* a, const UIGroup* b) { return a->Depth() < b->Depth(); });
  std::vector<Ref<UIForm>> forms;
  for (const UIGroup* group : byDepth) {
    forms.insert(forms.end(), group->Forms().begin(), group->Forms().end());
  }
  return forms;
}

void FormManager::Close(UIForm& form, const UserData& userData) {
  const Ref<UIGroup> group = form.Group();
  if (!group) return;
  group->Remove(form);
  form.Close(Engine::Current().IsShuttingDown(), userData);
  group->Refresh();
  closed.emplace_back(form);
}

void FormManager::CloseAll() {
  loading.clear();
  const std::vector<Ref<UIForm>> forms = OpenForms();
  for (auto form = forms.rbegin(); form != forms.rend(); ++form) Close(**form);
}

void FormManager::Refocus(UIForm& form, const UserData& userData) {
  const Ref<UIGroup> group = form.Group();
  if (!group) return;
  group->PutInFront(form);
  group->Refresh();
  form.Refocus(userData);
}

void FormManager::Update() {
  // By index, since a hook may close another form.
  for (size_t i = 0; i < closed.size(); ++i) closed[i]->Recycle();
  for (const Ref<UIForm>& form : OpenForms()) form->Update();
}

}  // namespace modara
