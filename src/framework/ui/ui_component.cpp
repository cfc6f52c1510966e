#include "framework/ui/ui_component.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/component_types.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"

namespace modara {
namespace {

using Record = UIComponent::SingleUIInfo;

const Record* FindRecord(const std::vector<Record>& records, int uiType) {
  for (const Record& record : records) {
    if (record.uiType == uiType) return &record;
  }
  return nullptr;
}

}  // namespace

void UIComponent::GroupSetting::Describe(Fields& fields) {
  fields.Required("m_Name", m_Name);
  fields.Required("m_Depth", m_Depth);
}

void UIComponent::Describe(Fields& fields) {
  fields.Required("m_InstanceRoot", m_InstanceRoot);
  fields.Required("m_UIGroups", m_UIGroups);
  fields.Required("groupHelper", groupHelper);
}

void UIComponent::OnCreate() {
  Service::OnCreate();
  for (Ref<SceneObject>& root : m_InstanceRoot) {
    if (!root) root = SceneObject::Create("UI Form Instances", Object());
    root->SetLayer(Layer::Ui());
    m_MainCanvas.push_back(root->Get<Canvas>());
  }
  if (!m_MainCanvas.empty() && m_MainCanvas[0]) m_UICamera = m_MainCanvas[0]->GetCamera();
  for (const auto& [name, depth] : m_UIGroups) {
    // The forms of a group that is missing fail to open, each with its own error.
    if (!AddUIGroup(name, depth)) {
      Log::Error("The form group '{}' is not added: there is one already, or no '{}' to hold it.",
                 name, groupHelper);
    }
  }
}

std::string UIComponent::GroupName(std::string_view uiGroupName, int rootIndex) {
  return fmt::format("{}-{}", uiGroupName, rootIndex);
}

bool UIComponent::AddUIGroup(const std::string& uiGroupName, int depth) {
  if (forms.Group(uiGroupName) || forms.Group(GroupName(uiGroupName, 0))) return false;
  for (int index = 0; index < std::ssize(m_InstanceRoot); ++index) {
    std::unique_ptr<Component> component = ComponentTypes::Make(groupHelper);
    auto* helper = dynamic_cast<UIGroupHelper*>(component.get());
    if (!helper) return false;
    const std::string name = GroupName(uiGroupName, index);
    SceneObject::Create("UI Group - " + name, m_InstanceRoot[index]).Add(std::move(component));
    forms.AddGroup(name, depth, *helper);
  }
  return true;
}

int UIComponent::OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName,
                            int priority, bool pauseCoveredUIForm, const UserData& userData,
                            int uiType) {
  AddUIInfo(uiType, userData);
  return forms.Open({uiFormAssetName, uiGroupName, pauseCoveredUIForm, userData, uiType}, priority);
}

void UIComponent::CloseUIForm(UIForm& uiForm) {
  if (!uiForm.Group()) return;
  RemoveUIInfo(uiForm.UIType());
  forms.Close(uiForm);
}

void UIComponent::CancelOpenUIForm(int uiType) {
  if (forms.Cancel(uiType)) Abandon(uiType);
}

void UIComponent::Abandon(int uiType) {
  RemoveUIInfo(uiType);
  if (onOpenAbandoned) onOpenAbandoned();
}

const Record* UIComponent::GetUIInfo(int uiType) const { return FindRecord(ShowedUIInfo, uiType); }

const Record* UIComponent::GetUIInfoFromCache(int uiType) const {
  return FindRecord(CacheUIInfo, uiType);
}

void UIComponent::AddUIInfo(int uiType, const UserData& userData) {
  if (!IsExist(uiType)) ShowedUIInfo.push_back({uiType, userData});
}

void UIComponent::RemoveUIInfo(int uiType) {
  std::erase_if(ShowedUIInfo, [uiType](const Record& record) { return record.uiType == uiType; });
}

}  // namespace modara
