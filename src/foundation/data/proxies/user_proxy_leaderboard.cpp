// The made-up leaderboard: the player's rank and title, and her rivals.

#include <algorithm>

#include "engine/base/random.h"
#include "foundation/data/localization/localization_extension.h"
#include "foundation/data/proxies/saturating.h"
#include "foundation/data/proxies/user_proxy.h"
#include "framework/settings/setting_service.h"

namespace modara {
namespace {

/// Which level of the current cycle brings a leap in rank.
constexpr std::string_view kSurpriseKey = "KEY_SURPRISE_RANK";
constexpr int kLevelsPerCycle = 5;
constexpr int kBestRank = 4;
/// A new player gets an extra title here, and so three levels until the next.
constexpr int kEarlyTitleLevel = 3;
constexpr int kEarlyTitleSteps = 3;
constexpr int kCountryCount = 24;
/// How many other names lie between two uses of one.
constexpr int kNameSpacing = 5;

/// Both ends are included.
struct Span {
  int least;
  int most;
};

struct RankBand {
  Span ranks;
  Span surpriseStep;
  Span usualStep;
};

constexpr RankBand kRankBands[] = {
    {{5001, 15000}, {500, 2000}, {50, 100}},  //
    {{1001, 5000}, {300, 400}, {20, 50}},     //
    {{501, 1000}, {30, 70}, {10, 20}},        //
    {{201, 500}, {10, 40}, {5, 8}},           //
    {{51, 200}, {5, 15}, {1, 2}},             //
    {{5, 50}, {0, 0}, {0, 1}},
};

int DrawRankStep(int rank, bool isSurprise) {
  for (const RankBand& band : kRankBands) {
    if (rank < band.ranks.least || rank > band.ranks.most) continue;
    const Span step = isSurprise ? band.surpriseStep : band.usualStep;
    return Random::Range(step.least, step.most + 1);
  }
  return 0;
}

}  // namespace

void UserProxy::RefreshRankAndTitle(int score) {
  UserRankData& rank = model.Rank;
  rank.currentTitleProgress = SaturatingSum(rank.currentTitleProgress, 1);
  rank.lastTotalScore = rank.totalScore;
  rank.lastRank = rank.currentRank;
  rank.totalScore = SaturatingSum(rank.totalScore, score);

  SettingService& settings = *GameEntry::Setting;
  const int placeInCycle = SaturatingSum(model.Level, -1) % kLevelsPerCycle;
  if (placeInCycle == 1) settings.SetInt(kSurpriseKey, Random::Range(0, kLevelsPerCycle));
  const int step = DrawRankStep(rank.currentRank, placeInCycle == settings.GetInt(kSurpriseKey));
  rank.currentRank = std::max(rank.currentRank - step, kBestRank);

  if (model.Level == kEarlyTitleLevel || placeInCycle == 0) {
    rank.currentTitleProgress = 0;
    rank.totalTitleProgress = model.Level == kEarlyTitleLevel ? kEarlyTitleSteps : kLevelsPerCycle;
    rank.currentTitleIndex = SaturatingSum(rank.currentTitleIndex, 1);
  }
  Save();
}

int UserProxy::TitleIndex(int shift) const {
  const int count = static_cast<int>(TitleList.size());
  if (count == 0) return 0;
  const int current = model.Rank.currentTitleIndex;
  const int index = SaturatingSum(current, shift) % count;
  // The beginner's title shows on the first lap through the table only.
  return index == 0 && current >= count ? 1 : index;
}

std::string UserProxy::GetLastTitle() const {
  // Before the first title, and past the end of a table of one row, the nearest row stands in.
  const int last = std::max(static_cast<int>(TitleList.size()) - 1, 0);
  return TitleAt(std::clamp(TitleIndex(-1), 0, last));
}

std::string UserProxy::TitleAt(int index) const {
  if (index < 0 || index >= std::ssize(TitleList)) {
    throw ContentError("The Title table has {} rows, and none at {}.", TitleList.size(), index);
  }
  return UiText(TitleList[index]->LocalizationKey);
}

std::vector<PlayerInfo> UserProxy::GetFakeUserNameList(int count, int startRank) const {
  const int names = static_cast<int>(UserNameList.size());
  if (names == 0 && count > 0) throw ContentError("The FakeUserName table is empty.");

  std::vector<int> picks;
  while (std::ssize(picks) < count) {
    // With few names the spacing shrinks, so that there is always one left to draw.
    const int recent = std::min({static_cast<int>(picks.size()), kNameSpacing, names - 1});
    const int pick = Random::Range(0, names);
    if (std::find(picks.end() - recent, picks.end(), pick) == picks.end()) picks.push_back(pick);
  }

  std::vector<PlayerInfo> players;
  for (const int pick : picks) {
    players.push_back({.rank = SaturatingSum(startRank, std::ssize(players)),
                       .pName = UserNameList[pick]->Name,
                       .countryId = Random::Range(0, kCountryCount)});
  }
  return players;
}

}  // namespace modara
