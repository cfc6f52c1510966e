#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "foundation/ui/ugui_form.h"
#include "foundation/util/slot_list.h"
#include "modes/story/dialog_data.h"
#include "modes/story/dialog_node.h"
#include "modes/story/dialog_script.h"

namespace modara {

class Typewriter;

/// Plays one dialogue theme, a row at a time: a spoken line writes itself out and goes on half a
/// second later; a row of the player's waits for her choice. Opened with a `DialogData`; without
/// one it logs an error and closes.
class DialogUI final : public UGuiForm {
 public:
  static constexpr float kNextRowDelay = 0.5f;

  void Describe(Fields& fields) override;

  void OnClickNext();
  void OnClickNode(const DialogNode& node);

 protected:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

 private:
  void DoDialog();
  void OfferChoices(const std::vector<std::string>& pieces);
  void Speak(const std::string& line);
  void AfterLine();

  Ref<SceneObject> m_DialogPnl;
  Ref<SceneObject> m_NodeParent;
  Ref<DialogNode> m_NodeTemp;
  Ref<Typewriter> m_txtMsg;
  Ref<SceneObject> m_screen;
  Ref<SceneObject> continueText;

  DialogScript m_ExecuteDialog;
  SlotList<DialogNode> m_nodeSlotList;
  std::optional<DialogData> m_dialogData;
  bool CanNext = true;
  bool preShow = false;
  Tween continuePulse;
  Timer nextRow;
};

}  // namespace modara
