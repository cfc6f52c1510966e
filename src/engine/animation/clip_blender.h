#pragma once

#include <unordered_map>
#include <vector>

#include "engine/animation/channel.h"

namespace modara {

/// Shows a weighted mix of clips on one object. Where a clip has no track it stands for the rest
/// value: what was there before any clip touched it. The clips must outlive the blender.
class ClipBlender {
 public:
  /// Finds what the clip's tracks point at; throws a `ContentError` when something is missing.
  void Bind(SceneObject& root, const Clip& clip);
  /// Adds a bound clip to the next `Show`. The weights of one mix add up to at most 1.
  void Add(const Clip& clip, float time, float weight);
  /// Writes the mix and starts a new one. A value that only the mix before had goes back to rest.
  void Show();

 private:
  struct Mix {
    Channel channel;
    Vec4 sum{0};
    float weight = 0;
    bool shown = false;

    void Add(Vec4 value, float share);
  };

  std::vector<Mix> mixes;
  /// For each track of a clip, its index in `mixes`.
  std::unordered_map<const Clip*, std::vector<size_t>> bindings;
};

}  // namespace modara
