#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bridge/services/ab_test_manager.h"
#include "engine/scene/component.h"

namespace modara {

class Button;
class Text;
class UiImage;

/// One group of an A/B test: "对照组" for the control group 0, "实验组N" for the others.
class DebugABTestButton final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// `onClick` receives the index and whether the button was selected before the click.
  void Init(int index, bool selected, std::function<void(int index, bool wasSelected)> onClick);
  void SetSelected(bool selected);
  bool IsSelected() const { return isSelected; }
  int Index() const { return abtestIndex; }

 private:
  Ref<Text> groupText;
  Ref<Button> btn;
  Ref<UiImage> btnImage;
  int abtestIndex = 0;
  bool isSelected = false;
};

/// One row of the panel: a test's name and a button for each of its groups. At most one is
/// selected, and that one is the stored override.
class DebugABTestGroup final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Init(const std::string& testKey, const ABTestManager::ABData& data);

 private:
  void OnClickExp(int index, bool wasSelected);

  Ref<DebugABTestButton> debugABTestButtonPrefabs;
  Ref<Text> titleText;
  Ref<SceneObject> contentRoot;
  ABTestManager::ABData abData;
  std::string key;
  std::vector<Ref<DebugABTestButton>> debugABTestButtons;
};

/// The overrides of every A/B test, one row each, rebuilt on each `Init`.
class DebugABTestPanel final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Init();

 private:
  Ref<DebugABTestGroup> debugABTestGroupPrefabs;
  Ref<SceneObject> contentRoot;
  std::vector<Ref<DebugABTestGroup>> debugABTestGroups;
};

}  // namespace modara
