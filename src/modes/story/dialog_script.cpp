/*
 * Picks the rows of one theme out of the dialogue table and prepares each as it is handed out, so
 * the player's name is read at that moment and not when the script is built.
 */
#include "modes/story/dialog_script.h"

#include "foundation/data/proxies/user_proxy.h"
#include "framework/text.h"

namespace modara {

bool DialogScript::Line::IsPlayersTurn() const { return row.PlayerIdx == kPlayerSpeaker; }

DialogScript::DialogScript(int themeId)
    : m_ExecuteDialog(ProxyManager::UserProxy()->DialogTables.Where(
          [themeId](const DRDialog& row) { return row.ThemeId == themeId; })) {}

DialogScript::Line DialogScript::Next() {
  const DRDialog& row = *m_ExecuteDialog.at(m_ExecuteStep++);
  return {row, Pieces(row.Message, ProxyManager::UserProxy()->GetPlayerName(kPlayerSpeaker))};
}

std::vector<std::string> DialogScript::Pieces(std::string_view message,
                                              const std::string& playerName) {
  // With the name "Mia", "Hi {0}#Bye {" gives two pieces, "Hi Mia" and "Bye {".
  std::vector<std::string> pieces;
  for (const std::string_view piece : SplitAt(message, kPieceSeparator)) {
    try {
      pieces.push_back(FillIn(piece, {&playerName, 1}));
    } catch (const Error&) {
      pieces.emplace_back(piece);
    }
  }
  return pieces;
}

}  // namespace modara
