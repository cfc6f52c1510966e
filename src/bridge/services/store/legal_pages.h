#pragma once

#include <string_view>

namespace modara {

/// The pages on the maker's web site that the player agrees to. Each opens in the browser; nothing
/// opens when the build has no web site.
struct LegalPages {
  static void OpenPrivacyPolicy();
  static void OpenUserAgreement();

  /// Opens the page for the id of a link in a text: "privacy" or "user". Other ids do nothing.
  static void OpenLink(std::string_view linkId);
};

}  // namespace modara
