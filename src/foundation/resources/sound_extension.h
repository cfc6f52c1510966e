#pragma once

#include <optional>
#include <string_view>

#include "engine/base/ref.h"

namespace modara {

class SceneObject;

/// Plays music and effects by their row of the Sound table, through the entry's sound service. A
/// play answers the sound's serial id; or nothing, and plays nothing, when a row or an asset is
/// missing.
class SoundExtension {
 public:
  static constexpr std::string_view kMusic = "Music";
  static constexpr std::string_view kSound = "Sound";
  static constexpr std::string_view kUiSound = "UISound";
  static constexpr float FadeVolumeDuration = 1;

  /// Fades the current music out and this one in, from its beginning, and remembers it.
  static std::optional<int> PlayMusic(int musicId);
  /// Fades the music out and forgets it.
  static void StopMusic();
  /// Forgets the music without stopping it.
  static void OnChangeScene() { s_lastMusicId = 0; }
  /// Starts the remembered music again, if there is one.
  static void EnsureMusic();

  static std::optional<int> PlaySound(int soundId);
  /// These two take an asset id, read no row, and play in the group "Sound".
  static std::optional<int> PlaySound(int assetId, bool loop);
  static std::optional<int> PlaySound(int assetId, float soundVolume, bool loop,
                                      Ref<SceneObject> bindingEntity);

  /// A group that doesn't exist reads as muted and at volume 0, and changing it does nothing.
  static bool IsMuted(std::string_view soundGroupName);
  static float GetVolume(std::string_view soundGroupName);
  /// Both also store the choice, and save the settings.
  static void Mute(std::string_view soundGroupName, bool mute);
  static void SetVolume(std::string_view soundGroupName, float volume);
  static void MuteWithoutSave(std::string_view soundGroupName, bool mute);

 private:
  static inline std::optional<int> s_MusicSerialId;
  static inline int s_lastMusicId = 0;
};

}  // namespace modara
