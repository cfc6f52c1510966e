/*
 * Plays a long clip from its file through a small ring of OpenAL buffers. The constructor fills
 * and queues them, leaving the start of playback to its caller; after that each top-up takes back
 * the buffers that were heard, refills them from the file and queues them again. Each live stream
 * is in one shared list, which is how a single static call reaches them all. The source belongs to
 * the caller and must be deleted before the stream is.
 */
#include "engine/audio/sound_stream.h"

#include <AL/al.h>

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/base/error.h"

namespace modara {
namespace {

/// Each buffer holds this much; all of them, two seconds, outlast the longest frame by far.
constexpr float kBufferSeconds = 0.5f;

/// The streams alive, for the mixer's top-up. Never destroyed, since voices kept in statics end
/// after it.
std::vector<SoundStream*>& Streams() {
  static auto& streams = *new std::vector<SoundStream*>;
  return streams;
}

}  // namespace

SoundStream::SoundStream(const StreamedSamples& streamed, unsigned source, float offsetSeconds,
                         bool loop)
    : samples(streamed), source(source), loop(loop), input(samples.file, std::ios::binary) {
  if (!input) throw ContentError("{}: can't be read", samples.file);
  const size_t frameBytes = 2 * static_cast<size_t>(samples.channels);
  // Counted in whole frames, so that a start never falls between the left and right samples. At
  // 44100 Hz in stereo, 1.5 seconds is 66150 frames, or byte 264600. An offset past the end is cut
  // to the end.
  const auto offsetFrames = static_cast<size_t>(std::max(offsetSeconds, 0.f) * samples.rate);
  position = std::min(offsetFrames * frameBytes, samples.size);
  chunk.resize(static_cast<size_t>(kBufferSeconds * samples.rate) * frameBytes);
  alGenBuffers(kBuffers, buffers.data());
  for (const unsigned buffer : buffers) {
    // A clip with less than two seconds left runs out here, and the remaining buffers stay
    // unqueued until the destructor deletes them.
    if (!Fill(buffer)) break;
    alSourceQueueBuffers(source, 1, &buffer);
  }
  // Listed last: if a read above throws, no destructor runs to take the pointer out again.
  Streams().push_back(this);
}

SoundStream::~SoundStream() {
  std::erase(Streams(), this);
  // Its voice has deleted the source by now, and with it the source's hold on the buffers.
  if (Systems::Find<Mixer>()) alDeleteBuffers(kBuffers, buffers.data());
}

bool SoundStream::IsPlaying() const {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  // A source that ran dry has stopped but will be restarted by the next top-up, so it still counts
  // as playing until the samples have ended.
  return state == AL_PLAYING || !ended;
}

void SoundStream::TopUpAll() {
  for (SoundStream* stream : Streams()) stream->TopUp();
}

void SoundStream::TopUp() {
  ALint played = 0;
  alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
  for (; played > 0 && !ended; --played) {
    unsigned buffer = 0;
    alSourceUnqueueBuffers(source, 1, &buffer);
    if (Fill(buffer)) alSourceQueueBuffers(source, 1, &buffer);
  }
  ALint state = AL_STOPPED;
  ALint queued = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
  // OpenAL stops a source that has played all its queue, and queuing more doesn't start it again.
  // After the end, played buffers stay in the queue, so a restart then would repeat the last of
  // the clip.
  if (state == AL_STOPPED && queued > 0 && !ended) alSourcePlay(source);
}

bool SoundStream::Fill(unsigned buffer) {
  size_t filled = 0;
  // A looping clip wraps inside the chunk, so the join falls within one buffer and makes no gap.
  // Without looping the last buffer may be short, and only the call after it, which finds nothing
  // to read, sets `ended`.
  while (filled < chunk.size()) {
    if (position == samples.size) {
      if (!loop) break;
      position = 0;
    }
    const size_t count = std::min(chunk.size() - filled, samples.size - position);
    input.seekg(static_cast<std::streamoff>(samples.start + position));
    if (!input.read(chunk.data() + filled, static_cast<std::streamsize>(count))) {
      throw ContentError("{}: ends before its samples", samples.file);
    }
    filled += count;
    position += count;
  }
  if (filled == 0) {
    ended = true;
    return false;
  }
  alBufferData(buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, chunk.data(),
               static_cast<ALsizei>(filled), samples.rate);
  return true;
}

}  // namespace modara
