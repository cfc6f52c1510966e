#pragma once

#include <memory>
#include <vector>

#include "engine/time/timer.h"
#include "engine/tween/tween.h"
#include "foundation/ui/ugui_form.h"
#include "foundation/util/slot_list.h"
#include "framework/tables/data_table.h"

namespace modara {

class Button;
class CommentCell;
class SuccessPhotoUI;
class Text;
class UiImage;
class UiRect;
struct DRComment;
struct PhotoData;

/// The photos of a won runner level, pinned up like prints, with a camera flash, counters of likes
/// and retweets that grow with the number of girls at the finish, and a stream of comments at each
/// bubble anchor for as long as the screen shows. Its next button leads on, once per opening, to
/// the level's story or the success dialog; on a level without a story a second button leads
/// through the leaderboard instead.
class PhotoUI final : public UGuiForm {
 public:
  void Describe(Fields& fields) override;

  /// The world positions of the hearts, taken when the form is set up.
  std::vector<Vec3> initHearPos;

  /// Likes and retweets of one photo, drawn for that many girls at the finish.
  static std::pair<int, int> CalculateFansCount(int goodCount);

 protected:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

 private:
  void RefreshPhoto();
  void ShowComment(int slot, float delay);
  void OnCommentHide(CommentCell& cell);
  void OnClickNext();
  void OnClickLeaderBoard();
  bool LeaveOnce();
  /// The level's story dialogue opens after the photos; 0 for none.
  int StoryDialogue() const;

  Ref<UiImage> cameraLight;
  Ref<SceneObject> TopPnl;
  Ref<SuccessPhotoUI> temp;
  Ref<CommentCell> commentTemp;
  Ref<Text> loveText;
  Ref<Text> retweetText;
  std::vector<Ref<SceneObject>> comments;
  std::vector<Ref<SceneObject>> hearts;
  Ref<UiRect> pnl;
  Ref<Button> leaderBoardButton;

  int loveCnt = 0;
  int retweetCnt = 0;
  SlotList<SuccessPhotoUI> photoList;
  SlotList<CommentCell> commentList;
  std::shared_ptr<PhotoData> m_PhotoData;
  DataTable<DRComment> drComments;
  bool isClickClose = false;
  std::vector<Timer> timerList;

  static constexpr float PhotoBoaderWidth = 5;
};

}  // namespace modara
