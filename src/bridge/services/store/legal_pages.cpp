/*
 * Joins the web-site setting with a fixed path and gives the address to the device to open; link
 * ids in a text lead to the same two pages.
 */
#include "bridge/services/store/legal_pages.h"

#include "engine/platform/device.h"

namespace modara {
namespace {

void OpenPage(const char* path) { Device::OpenUrl(Device::Setting("webSite") + path); }

}  // namespace

void LegalPages::OpenPrivacyPolicy() { OpenPage("/modara/privacy_policy_20220106.html"); }

void LegalPages::OpenUserAgreement() { OpenPage("/modara/user_agreement_20220106.html"); }

void LegalPages::OpenLink(std::string_view linkId) {
  if (linkId == "privacy") OpenPrivacyPolicy();
  if (linkId == "user") OpenUserAgreement();
}

}  // namespace modara
