#pragma once

#include <string>

namespace modara {

/// The feedback mail that the settings dialog composes for the support mailbox: a subject, and a
/// body of the facts that let support find the player's install.
struct FeedbackMail {
  static std::string Subject();
  /// Nine lines joined by CR LF.
  static std::string Body();
  /// The "mailto:" link with the mailbox, the subject and the body escaped.
  static std::string Link(const std::string& address);
  /// Hands the link to the mail program. Nothing opens when no mailbox is set.
  static void Open();
};

}  // namespace modara
