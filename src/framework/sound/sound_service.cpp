/*
 * Keeps every sound as an entry in one list: `Play` adds it before its clip loads, `Begin` gives
 * it a voice, and `OnFrame` moves its fade and removes it when done. The serial id ties a load's
 * callback to its entry, so a sound stopped while loading is no longer found and never starts.
 */
#include "framework/sound/sound_service.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "framework/resources/resource_service.h"

namespace modara {

void SoundGroup::Describe(Fields& fields) {
  fields.Required("name", name);
  fields.Required("voices", voices);
  fields.Optional("volume", volume);
}

void SoundService::Describe(Fields& fields) { fields.Required("groups", groups); }

const SoundGroup* SoundService::FindGroup(std::string_view name) const {
  const auto group = std::ranges::find(groups, name, &SoundGroup::name);
  return group == groups.end() ? nullptr : &*group;
}

bool SoundService::SetMute(std::string_view group, bool mute) {
  return Change(group, [mute](SoundGroup& found) { found.mute = mute; });
}

bool SoundService::SetVolume(std::string_view group, float volume) {
  return Change(group, [volume](SoundGroup& found) { found.volume = volume; });
}

bool SoundService::Change(std::string_view name, const std::function<void(SoundGroup&)>& change) {
  const auto group = std::ranges::find(groups, name, &SoundGroup::name);
  if (group == groups.end()) return false;
  change(*group);
  for (Sound& sound : sounds) Refresh(sound);
  return true;
}

int SoundService::Play(SoundRequest request) {
  // Counted up even for an unknown group; that id has no entry, so stopping it does nothing.
  const int serialId = ++lastSerialId;
  if (!FindGroup(request.group)) {
    Log::Error("There is no sound group '{}' for {}.", request.group, request.assetName);
    return serialId;
  }
  const Ref<SoundService> self = this;
  const LoadCallbacks callbacks{.success =
                                    [self, serialId](const LoadSuccess& loaded) {
                                      if (self) self->Begin(serialId, loaded.As<SoundClip>());
                                    },
                                .failure =
                                    [self, serialId](const LoadFailure&) {
                                      if (self) self->Stop(serialId);
                                    }};
  // Added before the load is asked for, since both callbacks look the entry up by its id.
  sounds.push_back({serialId, request});
  Services::Get<ResourceService>().LoadAsset(request.assetName, callbacks, {request.loadPriority});
  return serialId;
}

void SoundService::Begin(int serialId, const Asset<SoundClip>& clip) {
  const auto sound = std::ranges::find(sounds, serialId, &Sound::serialId);
  if (sound == sounds.end()) return;
  // Making room may erase another entry; `sound` stays valid because a list's iterators survive
  // that.
  if (!clip || !MakeRoomFor(*sound)) return Stop(serialId);

  if (sound->request.fadeInSeconds > 0) {
    sound->fade = 0;
    // A fade-in of 0.5 seconds gives a rate of 2, so a frame of 0.1 seconds adds 0.2 and the fifth
    // such frame reaches full volume.
    sound->fadeRate = 1 / sound->request.fadeInSeconds;
  }
  // It starts silent, so that a muted group lets not one sample through.
  VoiceOptions options = sound->request.voice;
  options.volume = 0;
  sound->voice = std::make_unique<Voice>(clip, options);
  Refresh(*sound);
}

bool SoundService::MakeRoomFor(const Sound& sound) {
  const Sound* weakest = nullptr;
  int playing = 0;
  for (const Sound& other : sounds) {
    if (!other.voice || other.request.group != sound.request.group) continue;
    ++playing;
    // The strict comparison keeps the oldest among equals. With three voices playing at priorities
    // 5, 1 and 1, a newcomer of priority 1 replaces the first 1, and one of priority 0 is refused.
    if (!weakest || other.request.priority < weakest->request.priority) weakest = &other;
  }
  if (playing < FindGroup(sound.request.group)->voices) return true;
  // `weakest` is null here when the group allows no voices at all.
  if (!weakest || weakest->request.priority > sound.request.priority) return false;
  Stop(weakest->serialId);
  return true;
}

void SoundService::Stop(int serialId, float fadeOutSeconds) {
  const auto sound = std::ranges::find(sounds, serialId, &Sound::serialId);
  if (sound == sounds.end()) return;
  // A sound that is still loading has nothing to fade and is erased at once. The rate is that of a
  // fade from full volume: at a fade of 0.5, a two-second fade-out is silent after one second.
  if (sound->voice && fadeOutSeconds > 0) {
    sound->fadeRate = -1 / fadeOutSeconds;
  } else {
    sounds.erase(sound);
  }
}

void SoundService::StopAllLoading() {
  sounds.remove_if([](const Sound& sound) { return !sound.voice; });
}

void SoundService::OnFrame() {
  for (Sound& sound : sounds) {
    sound.fade = Clamp01(sound.fade + sound.fadeRate * Time::UnscaledDelta());
    Refresh(sound);
  }
  sounds.remove_if([](const Sound& sound) {
    // The test of the rate spares a fade-in, which also starts at 0. Clamping makes the fade land
    // on exactly 0.
    return sound.voice && (!sound.voice->IsPlaying() || (sound.fadeRate < 0 && sound.fade == 0));
  });
}

void SoundService::Refresh(Sound& sound) const {
  if (!sound.voice) return;
  // Not null, because `Play` turns away sounds whose group doesn't exist.
  const SoundGroup& group = *FindGroup(sound.request.group);
  sound.voice->SetVolume(group.mute ? 0 : group.volume * sound.request.voice.volume * sound.fade);
  if (sound.request.follows) sound.voice->SetPosition(sound.request.follows->Position());
}

}  // namespace modara
