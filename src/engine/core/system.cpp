/*
 * Keeps the systems in the order in which they were made, runs each phase over them in that order,
 * and destroys them in reverse.
 */
#include "engine/core/system.h"

#include <vector>

#include "engine/base/guard.h"

namespace modara {
namespace {

std::vector<std::unique_ptr<System>> systems;

/// By index, because one system may bring another into being.
template <class Function>
void ForEachSystem(Function function) {
  // The size is read anew each time, so a system added during a phase still runs in that phase.
  for (size_t i = 0; i < systems.size(); ++i) {
    Guarded([&] { function(*systems[i]); });
  }
}

}  // namespace

void Systems::Add(std::unique_ptr<System> system) { systems.push_back(std::move(system)); }

void Systems::Run(Phase phase) {
  ForEachSystem([phase](System& system) { system.Run(phase); });
}

void Systems::NotifyPause(bool paused) {
  ForEachSystem([paused](System& system) { system.OnAppPause(paused); });
}

void Systems::Clear() {
  while (!systems.empty()) {
    const std::unique_ptr<System> youngest = std::move(systems.back());
    systems.pop_back();
  }
}

}  // namespace modara
