#include "bridge/ads/kovra_helper.h"
#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "foundation/constant.h"
#include "foundation/game_entry.h"
#include "foundation/resources/sound_extension.h"
#include "framework/settings/setting_service.h"

namespace modara {
namespace {

void MuteGroups(bool sound, bool music) {
  SoundExtension::MuteWithoutSave(SoundExtension::kSound, sound);
  SoundExtension::MuteWithoutSave(SoundExtension::kUiSound, sound);
  SoundExtension::MuteWithoutSave(SoundExtension::kMusic, music);
}

}  // namespace

void KovraHelper::OnMuteAudioAdStart() {
  MuteGroups(true, true);
  Log::Info("OnMuteAudioAdStart");
}

void KovraHelper::OnMuteAudioAdFinish() {
  const bool soundMuted = GameEntry::Setting->GetBool(Constant::Setting::SoundMuted, false);
  const bool musicMuted = GameEntry::Setting->GetBool(Constant::Setting::MusicMuted, false);
  MuteGroups(soundMuted, musicMuted);
  // The ad had the audio output meanwhile.
  if (Mixer* mixer = Systems::Find<Mixer>()) mixer->ResetOutput();
  if (!musicMuted) SoundExtension::EnsureMusic();
  Log::Info("OnMuteAudioAdFinish bSoundMuted: {}, bMusicMuted: {}", soundMuted ? "True" : "False",
            musicMuted ? "True" : "False");
}

}  // namespace modara
