#pragma once

#include <memory>
#include <string>

#include "engine/base/error.h"
#include "engine/base/type_name.h"
#include "flow/game_base_manager.h"
#include "foundation/data/game_types.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/data/tables/tables.h"
#include "foundation/util/mono_singleton.h"

namespace modara {

struct DRLevelSequence;
struct SuccessData;

/// Walks the player through the level sequence, which begins again after its last entry.
class LevelManager : public MonoSingleton<LevelManager> {
 public:
  /// Picks the entry for the player's level, and answers its scene.
  SceneType InitLevel();
  /// Moves to the entry for the player's level, which the caller has changed or not, and starts it:
  /// in the loaded scene if that is the entry's, else through a scene change. Then asks for the
  /// between-levels interstitial.
  void SwitchLevel();
  /// Starts that one of the player's `levelsForReward` in the runner scene. The entry stays.
  void SwitchRewardLevel(int index);
  void BackToGameScene();

  /// The current entry. Throws before `InitLevel`.
  const DRLevelSequence& mCurrentLevel() const;
  /// The row of `mode`'s table that the current entry plays. An entry of that mode must name a
  /// row of it, and a missing one is a content error that names the entry and the row. A mode
  /// entered out of the sequence's turn, as the developer form can, may find no row of that id,
  /// and plays the table's first. Throws for an empty table.
  template <class Row>
  const Row& CurrentModeRow(SceneType mode) const {
    const DataTable<Row> table = TableOf<Row>();
    const int id = UserProxy::LevelId(mCurrentLevel());
    if (const Row* row = table.Find(id)) return *row;
    if (SequenceSceneType() == mode) {
      throw ContentError("LevelSequence row {} names {} row {}, which is missing.",
                         mCurrentLevel().Id, TableName<Row>(), id);
    }
    if (const Row* first = table.First([](const Row&) { return true; })) return *first;
    throw ContentError("The table {} has no rows to play.", TableName<Row>());
  }
  SceneType SequenceSceneType() const;

  /// The manager of the loaded play scene; null in a scene that has none.
  Ref<GameBaseManager> mCurGameBaseManager;
  /// The level that is played, or about to start, is a bonus level.
  bool isRewardLevel = false;
  int rewardLevelIndex = 0;
  /// The reward of the level just won, on its way to the success dialog.
  std::shared_ptr<SuccessData> CurrentSuccessData;

 private:
  void PickEntry();
  void StartLevelIn(SceneType scene) const;
  void RecordLevel() const;
  /// "Level" for `DRLevel`.
  template <class Row>
  static std::string TableName() {
    const std::string name = TypeName<Row>();
    return name.starts_with("DR") ? name.substr(2) : name;
  }

  const DRLevelSequence* currentLevelSequence = nullptr;
};

}  // namespace modara
