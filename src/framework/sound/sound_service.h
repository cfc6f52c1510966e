#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/voice.h"
#include "framework/service.h"

namespace modara {

/// Sounds that are muted and turned up or down together.
struct SoundGroup {
  void Describe(Fields& fields);

  std::string name;
  /// How many play at once. Beyond that a sound takes the place of the oldest of the lowest
  /// priority, unless its own is lower still.
  int voices = 1;
  bool mute = false;
  float volume = 1;
};

/// A sound to play: its asset, its group, and how it starts and sounds.
struct SoundRequest {
  std::string assetName;
  std::string group;
  int loadPriority = 0;
  int priority = 0;
  float fadeInSeconds = 0;
  /// Its volume is the one within the group.
  VoiceOptions voice;
  /// The object that a positioned sound follows.
  Ref<SceneObject> follows;
};

/// Loads and plays sounds in the groups that the scene lists. Fades run on the unscaled clock.
class SoundService : public Service {
 public:
  void Describe(Fields& fields) override;

  /// Null when there is no such group.
  const SoundGroup* FindGroup(std::string_view name) const;
  /// These take effect at once, also on what is playing. False when there is no such group.
  bool SetMute(std::string_view group, bool mute);
  bool SetVolume(std::string_view group, float volume);

  /// The sound begins once its clip has loaded, on a later frame. Answers its serial id.
  int Play(SoundRequest request);
  void Stop(int serialId, float fadeOutSeconds = 0);
  void StopAllLoading();

 private:
  struct Sound {
    int serialId = 0;
    SoundRequest request;
    /// Null while the clip loads.
    std::unique_ptr<Voice> voice;
    float fade = 1;
    /// The change of `fade` in a second.
    float fadeRate = 0;
  };

  void OnFrame() override;
  void Begin(int serialId, const Asset<SoundClip>& clip);
  bool MakeRoomFor(const Sound& sound);
  void Refresh(Sound& sound) const;
  bool Change(std::string_view name, const std::function<void(SoundGroup&)>& change);

  std::vector<SoundGroup> groups;
  /// Oldest first.
  std::list<Sound> sounds;
  int lastSerialId = 0;
};

}  // namespace modara
