#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "screens/debug/debug_status_data.h"

namespace modara {

class Button;
class Text;
class UiImage;

/// A developer command's button: its label is the command's name.
class DebugButton final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// `onSend` receives the command when the button is clicked.
  void Init(const std::string& command, std::function<void(const std::string&)> onSend);

 private:
  Ref<Text> text;
  Ref<Button> actionBtn;
  std::string cmd;
};

/// A button that shows and flips one stored developer flag.
class DebugStatusButton final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Init(DebugStatusData data, std::function<void(const DebugStatusData&)> onClick);
  /// Reads the flag again.
  void Refresh();

 private:
  Ref<Text> groupText;
  Ref<Button> btn;
  Ref<UiImage> btnImage;
  bool isSelected = false;
  DebugStatusData statusData;
};

}  // namespace modara
