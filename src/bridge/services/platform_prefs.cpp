/*
 * Keeps the play-time record in memory and stores it as a small JSON text under one prefs key.
 * Setters change memory only, so a change lasts beyond the run only after `Save`.
 */
#include "bridge/services/platform_prefs.h"

#include "bridge/services/servers/server_reply.h"
#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/storage/prefs.h"
#include "foundation/util/time_util.h"

namespace modara {
namespace {

PlatformPrefs* instance = nullptr;

}  // namespace

PlatformPrefs::PlatformPrefs() { instance = this; }

PlatformPrefs::~PlatformPrefs() {
  // An older object may die after a newer one has taken over, and must not clear the newer one's
  // registration.
  if (instance == this) instance = nullptr;
}

PlatformPrefs& PlatformPrefs::Instance() {
  if (!instance) throw Error("There is no play-time record yet.");
  return *instance;
}

void PlatformPrefs::Read() {
  ResetData();
  const std::string text = Prefs().GetString(PrefKey);
  if (text.empty()) return;
  try {
    const JsonView record = JsonView::Parse(text, std::string(PrefKey));
    // A missing date keeps the current time from `ResetData`; one that isn't a whole number
    // becomes 0.
    if (const JsonView date = record["OnlineDate"]) nOnlineDate = WholeNumber(date).value_or(0);
    nOnlineTime = record["OnlineTime"].Or(0);
  } catch (const ContentError&) {
    ResetData();
  }
}

void PlatformPrefs::Save() const {
  Prefs().SetString(
      PrefKey, fmt::format(R"({{"OnlineDate":{},"OnlineTime":{}}})", nOnlineDate, nOnlineTime));
  Prefs().Save();
}

void PlatformPrefs::ResetData() {
  nOnlineDate = TimeUtil::GetNowTimestampS();
  nOnlineTime = 0;
}

}  // namespace modara
