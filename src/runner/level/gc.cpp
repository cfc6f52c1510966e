/*
 * Puts off the asset unload to OnFrame, which removes the component and makes the callback last.
 */
#include "runner/level/gc.h"

#include "engine/core/assets.h"

namespace modara {

void GC::UnloadUnusedAssets(std::function<void()> callback) {
  m_Callback = std::move(callback);
  m_Operation = true;
}

void GC::OnFrame() {
  if (!m_Operation) return;
  m_Operation = false;
  Assets::UnloadUnused();
  // Moved to a local because the member must not be needed after Remove.
  auto callback = std::exchange(m_Callback, nullptr);
  Remove();
  if (callback) callback();
}

}  // namespace modara
