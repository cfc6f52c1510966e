#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/system.h"
#include "host/host_settings.h"
#include "host/journal_entry.h"

namespace modara {

/// The desktop's stand-in for the phone: its Java side, its threads and what it draws above the
/// game. It does its own work at the start of each frame, tells the game when the engine is paused
/// and resumed, and ends with the engine. Main loop only.
class Host : public System {
 public:
  struct Options {
    /// The phone's threads run only at the start of a frame, one at a time, while the main loop
    /// waits, so that runs repeat. Otherwise they run free.
    bool lockstep = false;
    /// Keeps a journal, and writes links into it instead of opening them.
    bool journal = false;
    /// The device's locale, as POSIX names one ("de_DE.UTF-8"). It gives the language when the
    /// settings name none; left empty, that is English, so that a run is the same on any machine.
    std::string locale;
  };

  /// Call it once: after the engine is made and the device's facts are filled in, and before any
  /// game code runs.
  static Host& Start(HostSettings settings, Options options);

  /// Changes one setting, as `HostSettings::Set` does.
  void Set(std::string_view key, const JsonView& value);

  /// A message from the phone to a scene object. It arrives at the start of the next frame.
  void Send(std::string object, std::string method, std::string text = {});

  /// What the game has asked of the phone since the last call, in order.
  std::vector<JournalEntry> TakeJournal();

  /// Whether a full-screen ad covers the game, which then gets no touches.
  bool IsShowingAd() const;

  Host();
  ~Host() override;
  void Run(Phase phase) override;
  void OnAppPause(bool paused) override;

 private:
  struct Parts;

  void Apply(HostSettings settings);

  std::unique_ptr<Parts> parts;
  double pausedAt = 0;
};

}  // namespace modara
