#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/animation/animated.h"
#include "engine/animation/clip_blender.h"
#include "engine/animation/clip_set.h"

namespace modara {

enum class Playback { Once, Loop };

/// Plays one clip at a time on a form or a prop. A clip that has ended holds its last frame, and
/// time stands while the object is inactive. Naming a clip that doesn't exist throws.
class ClipPlayer final : public Animated {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsSet() override;

  /// Drops whatever is playing or queued.
  void Play(std::string_view clip, Playback playback = Playback::Once);
  /// Plays after the clips before it; a loop gives way at the end of its round.
  void Queue(std::string_view clip, Playback playback = Playback::Once);
  /// Stops, and at once puts back everything that clips have changed.
  void Reset();

  /// The name of the clip that is playing; empty when none is.
  std::string_view Playing() const;

 private:
  struct Entry {
    const Clip* clip;
    bool loop;
  };

  void OnCreate() override;
  void Animate(float seconds) override;

  Asset<ClipSet> clips;
  /// Plays from the start, unless code has asked for something else by then.
  std::string firstClip;
  ClipBlender blender;
  std::deque<Entry> queue;
  /// Since the front of the queue began.
  double time = 0;
};

/// Poses an object once, as a clip has it at `seconds`. The clip is named by the path of its set
/// and its own name: "Animations/Girl/Wave".
void ShowClip(SceneObject& object, const std::string& clip, float seconds);

}  // namespace modara
