/*
 * Steps through a dialogue script, one row for each DoDialog call that finds CanNext set. A spoken
 * row clears CanNext until the typewriter reports that it is done, and a timer then calls for the
 * next row; a row of the player's puts up reply buttons instead, and a tap on one moves on. A call
 * that finds no row left closes the form, and the finish callback of the dialogue data runs on the
 * way out.
 */
#include "modes/story/dialog_ui.h"

#include "bridge/services/tlog.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/controls/button.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/data/rows/level_rows.h"
#include "foundation/ui/widgets/typewriter.h"

namespace modara {
namespace {

constexpr float kContinuePulseScale = 1.1f;
constexpr float kContinuePulseSeconds = 1.5f;

}  // namespace

void DialogUI::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  fields.Required("m_DialogPnl", m_DialogPnl);
  fields.Required("m_NodeParent", m_NodeParent);
  fields.Required("m_NodeTemp", m_NodeTemp);
  fields.Required("m_txtMsg", m_txtMsg);
  fields.Required("m_screen", m_screen);
  fields.Required("continueText", continueText);
  fields.Handler("OnClickNext", &DialogUI::OnClickNext);
}

void DialogUI::OnInit(const UserData& userData) {
  UGuiForm::OnInit(userData);
  m_nodeSlotList.Init(m_NodeTemp, m_NodeParent, /*hideTemplate=*/true);
}

void DialogUI::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  CanNext = true;
  preShow = false;
  // Cleared first, so that OnClose finds no callback from an earlier opening when this one brings
  // no data.
  m_dialogData.reset();
  if (const DialogData* data = userData.Find<DialogData>()) m_dialogData = *data;
  if (!m_dialogData) {
    Log::Error("The dialogue form was opened without the dialogue to play.");
    return Close();
  }
  m_ExecuteDialog = DialogScript(m_dialogData->dialogId);
  if (m_ExecuteDialog.IsOver()) {
    Log::Warning("Dialogue theme {} has no rows.", m_dialogData->dialogId);
    return Close();
  }
  m_screen->SetActive(false);
  m_nodeSlotList.SetCount(0);
  DoDialog();
  continueText->SetLocalScale(Vec3(1));
  continuePulse.Stop();
  continuePulse = TweenScale(*continueText, kContinuePulseScale, kContinuePulseSeconds).Yoyo();
}

void DialogUI::OnClose(bool isShutdown, const UserData& userData) {
  // Otherwise the timer could still call AfterLine and move a closed form on.
  nextRow.Cancel();
  continuePulse.Stop();
  UGuiForm::OnClose(isShutdown, userData);
  // Whoever waits for the end would go on to the next screen, and store progress, as the game
  // quits.
  if (isShutdown || !m_dialogData) return;
  // Taken out before the call, so that it runs at most once even if it leads back here.
  if (const auto finish = std::exchange(m_dialogData->finishCallBack, {})) finish();
}

void DialogUI::OnClickNext() { DoDialog(); }

void DialogUI::OnClickNode(const DialogNode& node) {
  // Read before DoDialog, which may offer the next row and give this same node a new index.
  const int result = node.Index();
  DoDialog();
  // Step is read after the move: answering the second of five rows logs 3, since the next row has
  // been handed out by then.
  TLog::game_dialogue(ProxyManager::UserProxy()->Level(), result, m_ExecuteDialog.Step());
}

void DialogUI::DoDialog() {
  // Before the wait for a line, so that a tap while the last one is written out ends the talk.
  if (m_ExecuteDialog.IsOver()) return Close();
  if (!CanNext) return;

  const DialogScript::Line line = m_ExecuteDialog.Next();
  TLog::Add("dialog_show", {{"themeId", line.row.ThemeId}, {"id", line.row.Id}});
  if (line.IsPlayersTurn()) {
    OfferChoices(line.pieces);
  } else {
    Speak(line.pieces.front());
  }
}

void DialogUI::OfferChoices(const std::vector<std::string>& pieces) {
  // A lone reply hides the panel unless the row before it was spoken; two or more replies keep it
  // up.
  m_DialogPnl->SetActive(pieces.size() > 1 || preShow);
  m_NodeParent->SetActive(true);
  preShow = false;
  DialogNode::Offer(m_nodeSlotList, pieces, *this,
                    [this](const DialogNode& node) { OnClickNode(node); });
}

void DialogUI::Speak(const std::string& line) {
  preShow = true;
  m_DialogPnl->SetActive(true);
  m_NodeParent->SetActive(false);
  CanNext = false;
  m_txtMsg->ShowText(
      line,
      [this] {
        CanNext = true;
        nextRow = After(kNextRowDelay, [this] { AfterLine(); });
      },
      /*animation=*/true);
}

void DialogUI::AfterLine() {
  CanNext = true;
  // After the last line nothing moves on by itself: the next DoDialog call finds the script over
  // and closes the form.
  if (m_ExecuteDialog.IsOver()) {
    m_screen->SetActive(true);
  } else {
    DoDialog();
  }
}

}  // namespace modara
