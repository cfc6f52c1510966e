/*
 * Holds the state that the Java classes' handlers share, and the class names that several modules
 * use.
 */
#pragma once

#include <string_view>

#include "host/host_settings.h"
#include "host/java/machine.h"
#include "host/journal.h"
#include "host/locked.h"
#include "host/screen.h"
#include "host/threads.h"

namespace modara::host {

// Classes that more than one module mentions.
inline constexpr std::string_view kActivityClass = "com.modara.game.MainActivity";
inline constexpr std::string_view kAdModuleClass =
    "com.veltra.business.func.morvane.MorvaneManager";
inline constexpr std::string_view kRunnableClass = "java.lang.Runnable";
inline constexpr std::string_view kMapClass = "java.util.HashMap";
inline constexpr std::string_view kListClass = "java.util.ArrayList";

/// What the modules of the Java side share.
struct Phone {
  // The machine is built on the journal, so journal must stay declared before it.
  Phone(bool heldThreads, bool keepJournal)
      : journal(keepJournal), machine(journal), threads(heldThreads) {}

  Locked<HostSettings> settings;
  Locked<Screen> screen;
  Journal journal;
  Machine machine;
  // Declared last so that it is destroyed first: its workers are joined while the settings, screen
  // and machine that their tasks use still exist.
  Threads threads;
};

}  // namespace modara::host
