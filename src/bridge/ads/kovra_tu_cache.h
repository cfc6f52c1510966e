#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bridge/ads/cache_tu_type.h"
#include "engine/scene/component.h"
#include "foundation/util/singleton.h"

namespace modara {

/// Keeps ad units loaded ahead of need: it works through a start-up queue, refreshes units whose
/// last load is old, and refills a kind after one of its ads was shown. It also knows which units
/// there are of each kind, and so which one to show. Main loop only.
class KovraTuCache : public Singleton<KovraTuCache> {
 public:
  using CacheTuType = modara::CacheTuType;

  static constexpr std::string_view TAG = kAdLogTag;
  // The age, in seconds, at which a unit is loaded again.
  static constexpr int VideoAdRefreshLimit = 1500;
  static constexpr int NativeRefreshTime = 1500;

  KovraTuCache();

  /// Reads the remote unit lists and starts the routines, which `mono` runs for as long as it
  /// lives. Call it once.
  void Init(Ref<Component> mono);

  /// The units of a kind, in order and without duplicates.
  const std::vector<int>& GetCachedTuList(CacheTuType type) const;

  /// Throws for a unit of no kind.
  CacheTuType FindTuType(int tu) const;
  std::optional<CacheTuType> TryFindTuType(int tu) const;

  /// Asks for one load, unless the unit is loading.
  void CacheTu(int tu, CacheTuType type);

  /// Loads a used unit again and fills the gaps in its kind; in `tryType` if it has no kind.
  void TryCacheTu(int tu, CacheTuType tryType);

  /// Of `tu` and the units of these kinds, the one that the SDK values highest, if that one is
  /// loaded; otherwise `tu`.
  int FindHighestEcpmTu(int tu, const std::vector<CacheTuType>& types) const;

  static bool HasCacheTu(int tu);
  bool HasCachedTuForFullscreenAd() const;

  /// Writes the whole state to the log.
  void Dump() const;

  /// Unix seconds as the local "yyyy-MM-dd HH:mm:ss".
  static std::string ReadTimestampS(int64_t timestamp);

 private:
  struct Kind {
    std::vector<int> units;
    /// When each unit's last load was asked for, in Unix seconds.
    std::map<int, int64_t> stamps;
  };

  void InitData();
  void LoadCacheTuConfigFromQv();
  void OnCacheTuEnd(int tu, CacheTuType type, bool isCacheSuc);
  void RefreshOldUnits(CacheTuType type, const char* logName, int64_t limit, int64_t now);

  Routine CoCacheAllTu();
  Routine StartListener();
  Routine CheckFillCacheGap(CacheTuType type);

  static size_t IndexOf(CacheTuType type);
  Kind& KindOf(CacheTuType type) { return kinds[IndexOf(type)]; }
  const Kind& KindOf(CacheTuType type) const { return kinds[IndexOf(type)]; }
  std::optional<CacheTuType> FirstKindWith(int tu, std::initializer_list<CacheTuType> order) const;

  std::array<Kind, NamesOf(CacheTuType()).size()> kinds;
  std::vector<int> mLoadingTu;
  std::vector<std::vector<int>> mCacheQueue;
  Ref<Component> mMono;
};

}  // namespace modara
