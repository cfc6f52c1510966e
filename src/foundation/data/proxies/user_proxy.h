#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/data/game_types.h"
#include "foundation/data/proxies/proxy_manager.h"
#include "foundation/data/rows/clothes_rows.h"
#include "foundation/data/rows/level_rows.h"
#include "foundation/data/rows/photo_rows.h"
#include "foundation/data/rows/reward_rows.h"
#include "framework/tables/data_table.h"

namespace modara {

/// The player's progress, and lookups over the tables. Every change is saved; sums saturate.
class UserProxy : public BaseProxy {
 public:
  static constexpr std::string_view NAME = "UserProxy";

  /// Reads the stored model, or stores that of a new player.
  explicit UserProxy(std::string_view proxyName = NAME);

  void OnRegister() override;
  void Save() override;

  const UserModel& userModel() const { return model; }
  int Level() const { return model.Level; }
  int Coin() const { return model.Coin; }
  double Cash() const { return model.Cash; }
  const UserRankData& Rank() const { return model.Rank; }

  /// Whether this run had to make the model.
  bool IsNewUser() const { return isNewUser; }
  void SetIsNewUser(bool isNew) { isNewUser = isNew; }

  /// A negative amount spends, also below zero. Both raise `CurrencyChange`.
  void AddCoin(int coin);
  void AddCash(double cash);

  /// Both raise `LevelChange`.
  void AddLevel(int level);
  void SetLevel(int level);
  /// Told by `AddLevel` of the level that was passed. Analytics lie above this layer, so the
  /// start-up sets this to record "level_success".
  static inline std::function<void(int level)> recordLevelSuccess;

  /// The chosen pose of a team. Sizes other than 3 and 4 read that of two.
  int GetAniId(int people) const;
  /// Sizes other than 2, 3 and 4 are ignored.
  void SetSelectedAniId(int people, int aniId);
  int DoubleAniId() const { return GetAniId(2); }
  int TribleAniId() const { return GetAniId(3); }
  int FourAniId() const { return GetAniId(4); }
  void SetDoubleAniId(int aniId) { SetSelectedAniId(2, aniId); }
  void SetTribleAniId(int aniId) { SetSelectedAniId(3, aniId); }
  void SetFourAniId(int aniId) { SetSelectedAniId(4, aniId); }

  /// Moves the made-up rank and the title on, once for each finished level.
  void RefreshRankAndTitle(int score);
  /// Localized. They throw when the title table is too small.
  std::string GetTitle() const { return TitleAt(TitleIndex(0)); }
  std::string GetNextTitle() const { return TitleAt(TitleIndex(1)); }
  std::string GetLastTitle() const;
  /// Made-up rivals with consecutive ranks; any six in a row differ, if there are that many names.
  std::vector<PlayerInfo> GetFakeUserNameList(int count, int startRank) const;

  /// The player on the leaderboard.
  static std::string UserName();
  static void SetUserName(std::string name);
  /// The name of an actor of the column, counted from 1.
  std::string GetPlayerName(int index) const;
  /// Reaches the disk with the next save.
  void SetPlayer1Name(std::string name);

  /// Throws when the table is empty.
  const DRPhotoRect& GetRandomPhotoRect() const;
  /// The first suit whose pick-up for that slot is the asset; null, and a log line, for none.
  const DRSuit* GetSuitByAssetIdWithClothesType(ClothesType type, int assetId) const;

  static int LevelId(const DRLevelSequence& sequence) { return sequence.LevelIdTest; }
  static SceneType GetLevelType(const DRLevelSequence& sequence) {
    return static_cast<SceneType>(sequence.LevelTypeTest);
  }

  // Filled at registration; the lists are in table order.
  DataTable<DRPlayer> PlayerTable;
  DataTable<DRBodyParts> BodyPartsTable;
  DataTable<DRSuit> SuitTable;
  DataTable<DRTeamPose> TeamPoseTable;
  DataTable<DRThemeLogic> ThemeLogicTable;
  DataTable<DRSingleClothes> SingleClothesTable;
  DataTable<DRLevel> DressLevelTable;
  DataTable<DRDialog> DialogTables;
  std::vector<const DRLevelSequence*> levelSequences;
  std::vector<const DRLevel*> levelsForNormal;  ///< partner levels too
  std::vector<const DRLevel*> levelsForReward;
  std::vector<const DRSuit*> SuitList;  ///< the clean ones
  std::vector<const DRPhotoRect*> photoRects;
  std::vector<const DRTitle*> TitleList;
  std::vector<const DRFakeUserName*> UserNameList;

 private:
  int TitleIndex(int shift) const;
  std::string TitleAt(int index) const;

  UserModel model;
  bool isNewUser = false;
  /// For each slot, the suits by the asset id of their pick-up.
  std::map<ClothesType, std::map<int, const DRSuit*>> suitMaps;
};

}  // namespace modara
