#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace modara {

/// Unloads the assets that nothing holds, then calls back and leaves its object. The unload is
/// done on the frame after the request, so a caller never sees it finish inside its own call.
class GC final : public Component {
 public:
  void UnloadUnusedAssets(std::function<void()> callback);

 private:
  void OnFrame() override;

  bool m_Operation = false;
  std::function<void()> m_Callback;
};

}  // namespace modara
