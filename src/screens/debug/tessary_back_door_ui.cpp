/*
 * Counts quick taps in static state, which needs no open form, and gives the opened form a timer
 * that closes it.
 */
#include "screens/debug/tessary_back_door_ui.h"

#include "foundation/ui/ui_extension.h"
#include "foundation/util/time_util.h"

namespace modara {
namespace {

constexpr float kShowSeconds = 1;

}  // namespace

void TessaryBackDoorUI::OnQuickClick() {
  const int64_t now = TimeUtils::NowTimeStampMills();
  if (now - beginClickstamp > during) {
    currentTimes = 0;
    beginClickstamp = now;
  }
  ++currentTimes;
  if (currentTimes >= clickTimes) {
    currentTimes = 0;
    UIExtension::OpenUIForm(UIFormType::TessaryBackDoor);
  }
}

void TessaryBackDoorUI::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  // A timer left from an earlier opening would close this one too soon.
  CancelTimers();
  After(kShowSeconds, [this] { Close(); });
}

}  // namespace modara
