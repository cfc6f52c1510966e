/*
 * Builds a panel of tests, in which each row holds one button per test group. Panel and rows work
 * alike: they hide a prototype and make an active copy of it for each entry. A click travels from
 * the button to its row, which works out the new override, recolours its buttons and stores the
 * value in ABTestManager.
 */
#include "screens/debug/debug_ab_test_panel.h"

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace modara {
namespace {

constexpr Color kSelectedColor{1, 0.85f, 0.2f, 1};

/// Copies are named after what they stand for, so that a touch can find each.
template <class T>
T& CopyUnder(const T& original, const Ref<SceneObject>& parent) {
  T& copy = Instantiate(original, parent);
  // Init switches the prototype off before copying, so the copy has to be switched on.
  copy.Object().SetActive(true);
  return copy;
}

}  // namespace

void DebugABTestButton::Describe(Fields& fields) {
  fields.Required("groupText", groupText);
  fields.Required("btn", btn);
  fields.Required("btnImage", btnImage);
}

void DebugABTestButton::Init(int index, bool selected,
                             std::function<void(int index, bool wasSelected)> onClick) {
  abtestIndex = index;
  groupText->SetText(index == 0 ? std::string("对照组") : fmt::format("实验组{}", index));
  SetSelected(selected);
  // The selection is read at the time of the click, before OnClickExp changes it, so the callback
  // learns the earlier state.
  btn->Clicked().Listen(*this,
                        [this, onClick = std::move(onClick)] { onClick(abtestIndex, isSelected); });
}

void DebugABTestButton::SetSelected(bool selected) {
  isSelected = selected;
  btnImage->SetColor(selected ? kSelectedColor : kWhite);
}

void DebugABTestGroup::Describe(Fields& fields) {
  fields.Required("debugABTestButtonPrefabs", debugABTestButtonPrefabs);
  fields.Required("titleText", titleText);
  fields.Required("contentRoot", contentRoot);
}

void DebugABTestGroup::Init(const std::string& testKey, const ABTestManager::ABData& data) {
  key = testKey;
  abData = data;
  titleText->SetText(abData.name);
  debugABTestButtonPrefabs->Object().SetActive(false);
  const int current = ABTestManager::GetDebugABTEST(key);
  // The bound is inclusive because group 0 is the control group and isn't counted: an
  // expGroupCount of 2 makes buttons 0, 1 and 2.
  for (int index = 0; index <= abData.expGroupCount; ++index) {
    DebugABTestButton& button = CopyUnder(*debugABTestButtonPrefabs, contentRoot);
    button.Object().SetName(fmt::format("{}_{}", key, index));
    button.Init(index, index == current,
                [this](int clicked, bool wasSelected) { OnClickExp(clicked, wasSelected); });
    debugABTestButtons.emplace_back(&button);
  }
}

void DebugABTestGroup::OnClickExp(int index, bool wasSelected) {
  // A click on the selected button takes the override away. With group 1 selected, a click on 2
  // stores 2, and another click on 2 stores kNoOverride.
  const int value = wasSelected ? ABTestManager::kNoOverride : index;
  for (const Ref<DebugABTestButton>& button : debugABTestButtons) {
    // Each button is set anew, so the one selected before is cleared in the same pass.
    button->SetSelected(button->Index() == value);
  }
  ABTestManager::SetDebugABTEST(key, value);
}

void DebugABTestPanel::Describe(Fields& fields) {
  fields.Required("debugABTestGroupPrefabs", debugABTestGroupPrefabs);
  fields.Required("contentRoot", contentRoot);
}

void DebugABTestPanel::Init() {
  // Rows from an earlier Init are destroyed first, or the tests would appear twice.
  for (const Ref<DebugABTestGroup>& group : debugABTestGroups) {
    if (group) group->Object().Destroy();
  }
  debugABTestGroups.clear();
  debugABTestGroupPrefabs->Object().SetActive(false);
  for (const ABTestManager::ABData& test : ABTestManager::abMap()) {
    DebugABTestGroup& group = CopyUnder(*debugABTestGroupPrefabs, contentRoot);
    group.Object().SetName(test.diversion);
    group.Init(test.diversion, test);
    debugABTestGroups.emplace_back(&group);
  }
}

}  // namespace modara
