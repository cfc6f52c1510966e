/*
 * Plays a scripted dialogue line by line. `DoDialog` takes the next line and either speaks it or
 * offers it as choices; the end of the typing, a choice or the next button brings control back to
 * it. When the script is over, the panel goes and the stored callback gets `SelectIndex`, which
 * stays 0 if nothing was chosen.
 */
#include "runner/main_form/main_ui_dialog.h"

#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "foundation/ui/widgets/typewriter.h"

namespace modara {

void MainUIDialog::Describe(Fields& fields) {
  fields.Required("dialogPnl", dialogPnl);
  fields.Required("nodePnl", nodePnl);
  fields.Required("msgText", msgText);
  fields.Required("nodeTemp", nodeTemp);
  fields.Handler("OnClickNext", &MainUIDialog::OnClickNext);
}

void MainUIDialog::Execute(std::function<void(int)> finishCallback) {
  m_OnFinish = std::move(finishCallback);
  Object().SetActive(true);
  m_nodeSlotList.Init(nodeTemp, nodePnl, /*hideTemplate=*/false);
  dialogPnl->SetActive(false);
  nodePnl->SetActive(false);
  script = DialogScript(DialogTheme::kFirstLevel);
  DoDialog();
}

void MainUIDialog::OnNodeClick(const DialogNode& select) {
  SelectIndex = select.Index();
  OnClickNext();
}

void MainUIDialog::OnClickNext() {
  // A line that is still being written would go on a second time when it ends.
  msgText->ShowText(spokenLine, {}, /*animation=*/false);
  DoDialog();
}

void MainUIDialog::DoDialog() {
  if (script.IsOver()) {
    Object().SetActive(false);
    // The member is emptied before the call, so the callback runs once, and one that it might set
    // by calling `Execute` again isn't wiped.
    if (const auto finish = std::exchange(m_OnFinish, {})) finish(SelectIndex);
    return;
  }
  const DialogScript::Line line = script.Next();
  if (line.IsPlayersTurn()) {
    OfferChoices(line.pieces);
  } else {
    Speak(line.pieces.front());
  }
}

void MainUIDialog::OfferChoices(const std::vector<std::string>& choices) {
  nodePnl->SetActive(true);
  DialogNode::Offer(m_nodeSlotList, choices, *this,
                    [this](DialogNode& node) { OnNodeClick(node); });
  // The buttons may still be disabled from the last `Speak`.
  EnableChoices(true);
}

void MainUIDialog::EnableChoices(bool enable) {
  for (int i = 0; i < m_nodeSlotList.Count(); ++i) {
    m_nodeSlotList.GetSlot(i)->NodeBtn->SetInteractable(enable);
  }
}

void MainUIDialog::Speak(const std::string& line) {
  // The last choices stay on screen, but they answer nothing now.
  EnableChoices(false);
  dialogPnl->SetActive(true);
  // Kept so that `OnClickNext` can show the whole line at once.
  spokenLine = line;
  msgText->ShowText(
      line, [this] { DoDialog(); }, /*animation=*/true);
}

}  // namespace modara
