#include "engine/audio/sound_clip.h"

#include <AL/al.h>
#include <SDL.h>

#include "engine/audio/mixer.h"
#include "engine/base/error.h"
#include "engine/base/files.h"

namespace modara {

Asset<SoundClip> SoundClip::Load(const std::string& path) {
  const std::string file = Assets::File(path, kExtension);
  const std::string bytes = ReadFile(file);
  SDL_AudioSpec format{};
  Uint8* data = nullptr;
  Uint32 size = 0;
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!SDL_LoadWAV_RW(source, /*freesrc=*/1, &format, &data, &size)) {
    throw ContentError("{}: {}", file, SDL_GetError());
  }
  std::string samples(data, data + size);
  SDL_FreeWAV(data);
  if (format.format != AUDIO_S16LSB || format.channels > 2) {
    throw ContentError("{}: expected 16-bit mono or stereo samples", file);
  }
  return std::make_shared<SoundClip>(std::move(samples), format.channels, format.freq);
}

SoundClip::SoundClip(std::string pcm, int channelCount, int samplesPerSecond)
    : samples(std::move(pcm)),
      channels(channelCount),
      rate(samplesPerSecond),
      seconds(static_cast<float>(samples.size()) / (sizeof(int16_t) * channels * rate)) {}

SoundClip::~SoundClip() {
  if (buffer != 0 && Systems::Find<Mixer>()) alDeleteBuffers(1, &buffer);
}

unsigned SoundClip::Buffer() const {
  if (buffer == 0) {
    alGenBuffers(1, &buffer);
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size()), rate);
    std::string().swap(samples);
  }
  return buffer;
}

}  // namespace modara
