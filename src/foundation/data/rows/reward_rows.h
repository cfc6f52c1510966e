#pragma once

#include "foundation/data/tables/column_row.h"

namespace modara {

/// A kind of item in the inventory; 1 is coins and 3 is cash.
struct DRItem : ColumnRow {
  std::string Desc;      ///< not read
  int Type = 0;          ///< an ItemType; 1 turns into currency
  std::string IconName;  ///< sprite in the atlas NewReward
  int DefaultCount = 0;  ///< granted at start-up to a player who has none

  void ListColumns(Columns& column) override;
};

/// A reward module behind an ad.
struct DRAdModule : ColumnRow {
  int ModuleType = 0;       ///< an AdModuleEnum
  std::string Module;       ///< not read
  int ShowLevel = 0;        ///< its entry shows from this level on; 0 for never
  int Priority = 0;         ///< order of the entries, ascending
  int AppearTime = 0;       ///< levels between its offers; 0 for never
  int MustAppearRate = 0;   ///< it is the offer for certain at level AppearTime x this
  std::string AdPlacement;  ///< placement key of its video
  int UIFormType = 0;       ///< its form

  void ListColumns(Columns& column) override;
};

/// A possible reward of a module's weighted draw.
struct DRRewardRnd : ColumnRow {
  int Type = 0;           ///< the module's AdModuleEnum
  int ItemId = 0;         ///< Item row; 1001 is the wheel's gift
  int Chance = 0;         ///< its weight
  int Num = 0;            ///< count granted
  std::string ImageName;  ///< sprite in the atlas NewReward

  void ListColumns(Columns& column) override;
};

/// A leaderboard title; they are earned in table order.
struct DRTitle : ColumnRow {
  std::string TitleName;        ///< not read
  std::string LocalizationKey;  ///< dictionary key

  void ListColumns(Columns& column) override;
};

/// A made-up player of the leaderboard.
struct DRFakeUserName : ColumnRow {
  std::string Name;

  void ListColumns(Columns& column) override;
};

}  // namespace modara
