#pragma once

#include <functional>
#include <string>

#include "engine/ui/input/pointer.h"
#include "engine/ui/ui_element.h"

namespace modara {

class Camera;

/// Reports clicks on the `<link=id>` parts of the label beside it.
class TextLinkClickListener final : public UiElement, public PressListener {
 public:
  /// `action` is given the link's id. With no camera, that of the UI root serves.
  void Init(std::function<void(const std::string&)> action, Ref<Camera> camera = nullptr);

  void OnPointerClick(const PointerEvent& event) override;

 private:
  std::function<void(const std::string&)> mClickCallback;
  Ref<Camera> mCamera;
};

}  // namespace modara
