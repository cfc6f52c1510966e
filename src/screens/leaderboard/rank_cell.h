#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "foundation/data/proxies/models.h"

namespace modara {

class Text;
class UiImage;

/// One row of the leaderboard: a made-up player with her flag, or the player with her score and
/// an edit button.
class RankCell final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetInfo(const PlayerInfo& info);
  const PlayerInfo& Info() const { return playerInfo; }
  bool IsSelf() const { return isSelf; }
  void SetIsSelf(bool value);

  Ref<Text> RankText() const { return txtIdxs; }
  Ref<Text> ScoreText() const { return txtScore; }

  /// Told when the player's row asks to be renamed.
  std::function<void(RankCell&)> EditClickCB;

  /// The name as a row shows it: more than 7 characters are cut to 6 and "...". A character is
  /// what a reader sees as one, such as a flag.
  static std::string ShortName(const std::string& name);

 private:
  void OnClickEdit();

  Ref<Text> txtIdxs;
  Ref<Text> txtName;
  Ref<Text> txtScore;
  Ref<UiImage> mainBg;
  Ref<UiImage> mainBgRank;
  Ref<UiImage> country;
  Ref<SceneObject> editBtn;
  PlayerInfo playerInfo;
  bool isSelf = false;
};

}  // namespace modara
