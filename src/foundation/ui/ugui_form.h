#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/text/fonts.h"
#include "foundation/ui/ui_form_type.h"
#include "foundation/util/event_manager.h"
#include "framework/ui/ui_form.h"

namespace modara {

class Canvas;
class CanvasGroup;
class InnerForm;

/// The base of every form of the game. It fills its group, sorts by its depth, drives the inner
/// forms below it, and announces its opening and closing on the game event bus.
///
/// A closed instance is kept and opened again, so `OnOpen` must undo whatever the last opening
/// changed. Closing stops the form's routines, but not its timers and tweens.
class UGuiForm : public UIFormLogic {
 public:
  /// The sorting orders between two forms of a group.
  static constexpr int DepthFactor = 100;
  static constexpr float FadeTime = 0.3f;

  /// Declares the handlers "Close", "OpenUIForm(id)" and "PlayUISound(id)". An override that wants
  /// them calls this too.
  void Describe(Fields& fields) override;

  /// The sorting order of the form's canvas.
  int Depth() const;
  /// The sorting order that the canvas has in the template.
  int OriginalDepth() const { return originalDepth; }
  void SetOriginalDepth(int depth) { originalDepth = depth; }

  /// Closes at once: the close hook has run when this returns. Does nothing to a closed form.
  void Close() { Close(true); }
  /// With false, the form first fades out over `FadeTime`.
  void Close(bool ignoreFade);

  void PlayUISound(int uiSoundId);
  /// Opens another form, with no user data.
  void OpenUIForm(int formType);

  static void SetMainFont(std::optional<FontWeight> mainFont);

  /// Listens to a game event until the form closes, in place of an earlier listener with that id
  /// and key.
  void AddEventListener(int eventId, const EventManager::EventDelegate& func,
                        const std::string& key = "");
  void RemoveEventListener(int eventId, const std::string& key = "");
  void RemoveAllEventListeners();

 protected:
  void OnInit(const UserData& userData) override;
  void OnRecycle() override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;
  void OnResume() override;
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

 private:
  Routine CloseCo(float duration);

  static inline std::optional<FontWeight> s_MainFont;

  Ref<Canvas> m_CachedCanvas;
  Ref<CanvasGroup> m_CanvasGroup;
  std::vector<Ref<InnerForm>> m_InnerForm;
  int originalDepth = 0;
  std::map<std::pair<int, std::string>, EventManager::EventDelegate> eventHash;
};

}  // namespace modara
