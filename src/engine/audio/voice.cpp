/*
 * Plays one clip on one OpenAL source. A clip held in memory attaches its shared buffer and lets
 * OpenAL loop and seek, while a streamed one gets a `SoundStream` that does both. Whether the
 * voice is positioned is settled at construction by the spatial blend, and decides between panning
 * and following positions.
 */
#include "engine/audio/voice.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"

namespace modara {

Voice::Voice(Asset<SoundClip> soundClip, const VoiceOptions& options)
    : clip(std::move(soundClip)), positioned(options.spatialBlend > 0) {
  // OpenAL calls need a current context, so the mixer is asked for before the first of them.
  Systems::Get<Mixer>();
  alGenSources(1, &source);
  if (clip->streamed) {
    // The stream loops by itself, and starts at the offset.
    stream = std::make_unique<SoundStream>(*clip->streamed, source, options.offset, options.loop);
  } else {
    alSourcei(source, AL_BUFFER, static_cast<ALint>(clip->Buffer()));
    alSourcei(source, AL_LOOPING, options.loop ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_SEC_OFFSET, options.offset);
  }
  alSourcef(source, AL_PITCH, options.pitch);
  alSourcef(source, AL_ROLLOFF_FACTOR, options.spatialBlend);
  alSourcef(source, AL_MAX_DISTANCE, options.maxDistance);
  alSourcef(source, AL_DOPPLER_FACTOR, Clamp01(options.doppler));
  if (!positioned) {
    const float pan = std::clamp(options.pan, -1.f, 1.f);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    // Unpositioned sounds sit on a half circle of radius 1 ahead of the listener, so panning
    // doesn't change their distance: a pan of 0.6 gives (0.6, 0, -0.8). The clamp keeps the root's
    // argument from going negative.
    alSource3f(source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
  }
  SetVolume(options.volume);
  alSourcePlay(source);
}

Voice::~Voice() {
  // Before the stream's buffers go, which a source still playing them would keep.
  if (Systems::Find<Mixer>()) alDeleteSources(1, &source);
}

bool Voice::IsPlaying() const {
  // The source alone can't tell: it also stops when a stream briefly runs dry.
  if (stream) return stream->IsPlaying();
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

// OpenAL rejects a negative gain, so one is taken as silence.
void Voice::SetVolume(float volume) { alSourcef(source, AL_GAIN, std::max(volume, 0.f)); }

void Voice::SetPosition(Vec3 position) {
  const Vec3 place = ToMixerSpace(position);
  // For an unpositioned voice this would overwrite the pan, which is stored as the source's
  // position.
  if (positioned) alSourcefv(source, AL_POSITION, &place.x);
}

}  // namespace modara
