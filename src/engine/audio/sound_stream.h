#pragma once

#include <array>
#include <fstream>
#include <string>
#include <vector>

namespace modara {

/// Where a long clip's samples lie in its file.
struct StreamedSamples {
  std::string file;
  size_t start = 0;
  size_t size = 0;
  int channels = 1;
  int rate = 0;
};

/// Feeds a source a clip's samples from its file, a little ahead of what is heard, so that a piece
/// of music holds a second or two of samples rather than minutes. The mixer tops every stream up
/// once a frame.
class SoundStream {
 public:
  /// Queues the first samples on `source`, from `offsetSeconds` into the clip.
  SoundStream(const StreamedSamples& samples, unsigned source, float offsetSeconds, bool loop);
  ~SoundStream();
  SoundStream(const SoundStream&) = delete;
  SoundStream& operator=(const SoundStream&) = delete;

  /// Whether samples are still to come, or are still being heard.
  bool IsPlaying() const;

  /// Refills what every stream's source has played, and restarts a source that ran dry.
  static void TopUpAll();

 private:
  static constexpr size_t kBuffers = 4;

  void TopUp();
  /// Fills `buffer` with the next samples; false at the end of a clip that doesn't loop.
  bool Fill(unsigned buffer);

  StreamedSamples samples;
  unsigned source;
  bool loop;
  std::ifstream input;
  size_t position = 0;
  bool ended = false;
  std::array<unsigned, kBuffers> buffers{};
  std::vector<char> chunk;
};

}  // namespace modara
