#pragma once

#include "engine/scene/component.h"

namespace modara {

/// Greys out the active images on and below its object.
class UIGray final : public Component {
 public:
  bool IsGray() const { return isGray; }
  /// Acts only on a change.
  void SetIsGray(bool gray);
  void SetGray(bool gray);

 private:
  bool isGray = false;
};

}  // namespace modara
