#pragma once

#include <functional>
#include <set>
#include <vector>

#include "host/locked.h"

namespace modara::host {

struct Phone;

/// The ads that the phone has loaded, at most one a unit. Callable from any thread.
class AdInventory {
 public:
  explicit AdInventory(Phone& phone) : phone(phone) {}

  /// Loads an ad for the unit, which takes a moment unless one is there, then calls `answer` on a
  /// callback thread. A load fails without network and when the settings allow no ads.
  void Load(int unit, std::function<void(bool loaded)> answer);

  bool Has(int unit);

  /// Uses up the unit's ad. False when it has none, or when the settings make shows fail.
  bool Take(int unit);

  /// The candidate with the highest expected revenue: a loaded unit beats one that is not, and a
  /// higher id a lower one. 0 for no candidates.
  int Best(const std::vector<int>& candidates);

  void Clear();

 private:
  Phone& phone;
  Locked<std::set<int>> loaded;
};

}  // namespace modara::host
