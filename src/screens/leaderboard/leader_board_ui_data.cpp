/*
 * Moves the player's stored ranking on for a finished level and returns a snapshot of it for the
 * leaderboard screen.
 */
#include "screens/leaderboard/leader_board_ui_data.h"

#include "engine/base/log.h"
#include "foundation/data/proxies/user_proxy.h"

namespace modara {

LeaderBoardUIData LeaderBoardUIData::Create(float lastProgress, int currentScore) {
  UserProxy& user = *ProxyManager::UserProxy();
  user.RefreshRankAndTitle(currentScore);
  const UserRankData& rank = user.Rank();
  // A smaller rank is a better one, so climbing from 120 to 100 gives an upRank of 20.
  LeaderBoardUIData data{.lastProgress = lastProgress,
                         .currentScore = currentScore,
                         .curRank = rank.lastRank,
                         .upRank = rank.lastRank - rank.currentRank,
                         .lastTotalScore = rank.lastTotalScore,
                         .curTotalScore = rank.totalScore};
  Log::Info("当前排行={}", data.curRank);
  Log::Info("排行升级数量={}", data.upRank);
  return data;
}

}  // namespace modara
