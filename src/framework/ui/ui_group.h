#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/ui_form.h"

namespace modara {

/// The component on a group's object, below which its forms are placed.
class UIGroupHelper : public Component {
 public:
  virtual void SetDepth(int depth) = 0;
};

/// A stack of open forms. Each is covered by those above it, and paused if one of them asks for it.
class UIGroup : public Tracked {
 public:
  UIGroup(std::string name, int depth, UIGroupHelper& helper);

  const std::string& Name() const { return name; }
  int Depth() const { return depth; }
  UIGroupHelper& Helper() const { return *helper; }

  int FormCount() const { return static_cast<int>(forms.size()); }
  /// From back to front.
  const std::vector<Ref<UIForm>>& Forms() const { return forms; }
  /// The foremost form of that asset, or null.
  Ref<UIForm> Find(std::string_view assetName) const;

 private:
  friend class FormManager;

  void PutInFront(UIForm& form);
  void Remove(UIForm& form);
  /// Tells each form of a change in its depth, its cover or its pause.
  void Refresh();

  std::string name;
  int depth;
  Ref<UIGroupHelper> helper;
  std::vector<Ref<UIForm>> forms;
};

}  // namespace modara
