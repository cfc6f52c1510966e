#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "foundation/data/proxies/models.h"
#include "foundation/ui/ugui_form.h"
#include "screens/leaderboard/leader_board_ui_data.h"

namespace modara {

class Button;
class ListView;
class RankCell;
class Text;
class TextField;
class UiImage;
class UiRect;

/// The made-up global ranking after a level: the total score counts up, the title bar fills (and
/// promotes the player when it is full), and the player's row is lifted out of the list and carried
/// up to her new rank while the list scrolls. Once it has arrived she may rename herself. Closing
/// opens the success dialog and shows an interstitial.
class LeaderBoardUI final : public UGuiForm {
 public:
  void Describe(Fields& fields) override;

  /// Where the main form's flying score icons land.
  Ref<SceneObject> ScoreHeat;

 protected:
  void OnCreate() override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

 private:
  void InitRank(int curRank, int upRank);
  void UpdateRank(int curRank, int upRank);
  void OnItemRenderer(int index, SceneObject& row);
  void StartShow();
  Routine FindSelfCallBack();
  void FinishClimb();
  void ChangeTitleAniamtion();
  void ShowEdit(RankCell& cell);
  void OnClickDone();
  void OnClickCloseEdit();
  void OnTextChange(const std::string& text);
  float ListHeight() const;

  Ref<Text> levelText;
  Ref<Text> scoreText;
  Ref<Text> oldTitleText;
  Ref<Text> newTitleText;
  Ref<Text> newnewTitleText;
  Ref<SceneObject> oldTitlePosition;
  Ref<SceneObject> newTitlePosition;
  Ref<SceneObject> newnewTitlePosition;
  Ref<UiImage> progressImage;
  Ref<Button> closeButton;
  Ref<SceneObject> tapText;
  Ref<UiRect> panel;
  Ref<ListView> scrollView;
  int UpViewHalf = 4;
  int DownViewHalf = 3;
  Ref<SceneObject> editPnl;
  Ref<TextField> field;
  Ref<Button> btnDone;

  LeaderBoardUIData leaderBoardUIData;
  std::vector<PlayerInfo> playerInfos;
  int selfRank = 0;
  int upselfRank = 0;
  int Min = 0;
  float CellSizeY = 0;
  Ref<RankCell> selfCell;
  PlayerInfo selfRankData;
  Ref<RankCell> extract;
  bool scrollFinish = false;
  Ref<RankCell> rankCell;
  Tween tapPulse;
};

}  // namespace modara
