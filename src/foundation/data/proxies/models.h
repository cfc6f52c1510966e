#pragma once

#include <string>
#include <vector>

// The player's state as it is stored. `JsonModelHelper` gives each model its text.

namespace modara {

/// The player's place on the made-up leaderboard.
struct UserRankData {
  int currentRank = -1;
  int currentTitleIndex = 0;
  int totalTitleProgress = 0;
  int currentTitleProgress = 0;
  int totalScore = 0;
  int lastTotalScore = 0;
  int lastRank = 0;

  /// The record of a new player.
  static UserRankData InitRankData() { return {.currentRank = 15000, .totalTitleProgress = 2}; }

  /// How far the player is on the way to the next title.
  float GetProgress() const {
    if (totalTitleProgress == 0) return 0;
    return static_cast<float>(currentTitleProgress) / static_cast<float>(totalTitleProgress);
  }
};

/// The player's progress.
struct UserModel {
  int Level = 0;
  int Coin = 0;
  double Cash = 0;
  UserRankData Rank = UserRankData::InitRankData();
  /// The chosen poses for teams of two, three and four; 0 for none.
  int DoubleAniId = 0;
  int TribleAniId = 0;
  int FourAniId = 0;
};

/// How many of one item the player holds.
struct Item {
  int itemId = 0;
  /// May be negative.
  int count = 0;
};

/// The inventory.
struct ItemModel {
  std::vector<Item> items;
};

/// One item of the shop, and the ads watched towards it.
struct ShopInfo {
  int itemId = 0;
  /// The rewarded ads watched for it.
  int adCnt = 0;
};

/// What the shop remembers.
struct ShopModel {
  std::vector<ShopInfo> items;
};

/// A made-up row of the leaderboard; never stored.
struct PlayerInfo {
  int rank = 0;
  std::string pName;
  int countryId = 0;
};

}  // namespace modara
