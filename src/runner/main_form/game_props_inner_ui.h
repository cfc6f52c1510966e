#pragma once

#include <cstdint>

#include "foundation/ui/inner_form.h"
#include "foundation/util/slot_list.h"
#include "runner/main_form/game_prop_item.h"

namespace modara {

class EventArgs;
class UiRect;

/// The pose picker of a won level. It hands one group pose to the level's end: the one that the
/// player taps, or the first of its cells when the countdown runs out.
class GamePropsInnerUI final : public InnerForm {
 public:
  void Describe(Fields& fields) override;
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  /// Shows it with a fresh offer and a full countdown.
  void ShowKickList(int peopleCnt);
  void RefreshUI();
  void SetUpProcess(float percentage);
  /// Only the first call after `ShowKickList` counts.
  void SendPlaySettlementAni(int id);

 private:
  void OnFrame() override;
  void Choose(int id);
  void OnGamePropChange(const EventArgs&) {}

  /// The length of the countdown, and what is left of it, in scaled seconds.
  float Toggle = 3;
  float showToggle = 0;
  Ref<UiRect> grid;
  Ref<GamePropItem> temp;
  Ref<UiRect> process;
  int CellCnt = 0;
  SlotList<GamePropItem> slotList;
  bool isSended = false;
  /// The countdown waits for an ad.
  bool isAd = false;
  int selectingMove = 0;
  int PeopleCnt = 2;
  int64_t mLastSendTime = 0;
};

}  // namespace modara
