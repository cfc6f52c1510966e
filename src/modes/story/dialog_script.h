#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/dialog_theme.h"

namespace modara {

struct DRDialog;

/// The rows of one dialogue theme, handed out one at a time in table order.
class DialogScript {
 public:
  /// A row, ready to be shown.
  struct Line {
    const DRDialog& row;
    /// Never empty. Plain text: show them in labels that read no tags.
    std::vector<std::string> pieces;

    bool IsPlayersTurn() const;
  };

  DialogScript() = default;
  explicit DialogScript(int themeId);

  bool IsOver() const { return m_ExecuteStep >= std::ssize(m_ExecuteDialog); }
  /// How many rows have been handed out.
  int Step() const { return m_ExecuteStep; }
  /// Throws when the script is over.
  Line Next();

  /// Splits a message at every "#" and puts the name in place of "{0}". A piece with a stray brace
  /// stays as it was written.
  static std::vector<std::string> Pieces(std::string_view message, const std::string& playerName);

 private:
  std::vector<const DRDialog*> m_ExecuteDialog;
  int m_ExecuteStep = 0;
};

}  // namespace modara
