/*
 * Keeps the ids of loaded units in one set under a lock: timed loads add to it, shows take from
 * it, and the current settings decide whether either succeeds.
 */
#include "host/modules/ad_inventory.h"

#include <algorithm>

#include "host/phone.h"

namespace modara::host {
namespace {

constexpr double kLoadSeconds = 0.25;

}  // namespace

void AdInventory::Load(int unit, std::function<void(bool loaded)> answer) {
  Threads& threads = phone.threads;
  if (Has(unit)) {
    threads.loadCallbacks.Post([answer = std::move(answer)] { answer(true); });
    return;
  }
  // The settings are read when the timer fires, so a change made while the load waits still
  // counts.
  threads.After(kLoadSeconds, threads.loadCallbacks, [this, unit, answer = std::move(answer)] {
    const HostSettings settings = phone.settings.Copy();
    const bool filled = settings.network && settings.ads != HostSettings::Ads::None;
    if (filled) loaded.With([unit](std::set<int>& units) { units.insert(unit); });
    answer(filled);
  });
}

bool AdInventory::Has(int unit) {
  return loaded.With([unit](const std::set<int>& units) { return units.contains(unit); });
}

bool AdInventory::Take(int unit) {
  // The ad leaves the set whatever the settings say, so a show that they make fail still uses it
  // up.
  const bool had = loaded.With([unit](std::set<int>& units) { return units.erase(unit) > 0; });
  return had && phone.settings.Copy().ads == HostSettings::Ads::Fill;
}

int AdInventory::Best(const std::vector<int>& candidates) {
  // Pairs compare the loaded flag first, then the id: with 7 loaded and 9 not, (true, 7) beats
  // (false, 9) and the answer is 7.
  std::pair best(false, 0);
  for (const int unit : candidates) best = std::max(best, std::pair(Has(unit), unit));
  return best.second;
}

void AdInventory::Clear() {
  loaded.With([](std::set<int>& units) { units.clear(); });
}

}  // namespace modara::host
