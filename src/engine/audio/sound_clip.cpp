#include "engine/audio/sound_clip.h"

#include <AL/al.h>
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

#include "engine/audio/mixer.h"
#include "engine/base/error.h"
#include "engine/base/files.h"

namespace modara {

namespace {

/// Samples of this many bytes or more, a few seconds, are played from the file.
constexpr size_t kStreamedFrom = 1 << 20;
/// Enough for the chunks that come before the samples in any file that the bake writes.
constexpr size_t kHeaderBytes = 4096;

uint32_t LittleEndian(std::string_view bytes, size_t at, size_t width) {
  uint32_t value = 0;
  for (size_t i = width; i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

/// The plain form that the bake writes: 16-bit samples, mono or stereo, with no compression.
struct PlainWav {
  size_t start = 0;
  size_t size = 0;
  int channels = 0;
  int rate = 0;
};

/// The samples' place in a plain WAV file, if it is one. Any other file is left to SDL. `bytes`
/// may end before the samples do, in a file of `fileSize` bytes.
std::optional<PlainWav> FindPlainSamples(std::string_view bytes, size_t fileSize) {
  constexpr size_t kHeader = 12, kChunkHeader = 8, kFormatSize = 16;
  if (bytes.size() < kHeader || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    return std::nullopt;
  }
  std::optional<PlainWav> found;
  bool hasFormat = false;
  for (size_t at = kHeader; at + kChunkHeader <= bytes.size();) {
    const std::string_view name = bytes.substr(at, 4);
    const size_t size = LittleEndian(bytes, at + 4, 4);
    const size_t body = at + kChunkHeader;
    if (size > fileSize - body || (name != "data" && size > bytes.size() - body)) {
      return std::nullopt;
    }
    if (name == "fmt ") {
      if (size < kFormatSize || LittleEndian(bytes, body, 2) != 1 ||
          LittleEndian(bytes, body + 14, 2) != 16) {
        return std::nullopt;
      }
      found = PlainWav{.channels = static_cast<int>(LittleEndian(bytes, body + 2, 2)),
                       .rate = static_cast<int>(LittleEndian(bytes, body + 4, 4))};
      hasFormat = true;
    } else if (name == "data") {
      if (!hasFormat) return std::nullopt;
      found->start = body;
      found->size = size;
      const bool fits = found->channels >= 1 && found->channels <= 2 && found->rate > 0 &&
                        size % (2 * static_cast<size_t>(found->channels)) == 0;
      return fits ? found : std::nullopt;
    }
    at = body + size + size % 2;
  }
  return std::nullopt;
}

}  // namespace

Asset<SoundClip> SoundClip::Load(const std::string& path) {
  const std::string file = Assets::File(path, kExtension);
  std::error_code missing;
  const size_t fileSize = std::filesystem::file_size(file, missing);
  if (!missing && fileSize >= kStreamedFrom) {
    std::string header(kHeaderBytes, '\0');
    std::ifstream(file, std::ios::binary).read(header.data(), kHeaderBytes);
    if (const std::optional<PlainWav> plain = FindPlainSamples(header, fileSize);
        plain && plain->size >= kStreamedFrom) {
      return std::make_shared<SoundClip>(
          StreamedSamples{file, plain->start, plain->size, plain->channels, plain->rate});
    }
  }
  std::string bytes = ReadFile(file);
  // A music file is megabytes: its samples are kept where they were read, not copied.
  if (const std::optional<PlainWav> plain = FindPlainSamples(bytes, bytes.size())) {
    bytes.resize(plain->start + plain->size);
    bytes.erase(0, plain->start);
    return std::make_shared<SoundClip>(std::move(bytes), plain->channels, plain->rate);
  }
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

SoundClip::SoundClip(StreamedSamples samples)
    : channels(samples.channels),
      rate(samples.rate),
      seconds(static_cast<float>(samples.size) / (sizeof(int16_t) * channels * rate)) {
  streamed = std::move(samples);
}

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
