#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_set.h"

namespace modara {

/// What a state plays: clips, or a choice between further ones by an integer parameter.
struct ClipChoice {
  /// One clip, or the gaits of one way of walking in the order of their paces.
  std::vector<const Clip*> clips;

  int parameter = 0;
  /// One option for each value, and then the one for every other value.
  std::vector<int> values;
  std::vector<ClipChoice> options;

  const ClipChoice& Resolve(std::span<const int> integers) const;
};

/// The states and transitions that an `Animator` follows (docs/formats/animation.md). Parameters
/// and states are known by their indices.
struct AnimationController {
  struct State {
    std::string name;
    ClipChoice choice;
    /// Left only by a trigger, or by a transition that names it.
    bool locked = false;
    /// Begins anywhere in its loop, so that a crowd doesn't move as one.
    bool scattered = false;
  };

  struct Condition {
    int parameter;
    int value;
    bool equal;
  };

  struct Transition {
    std::optional<int> from;
    int to = 0;
    std::vector<Condition> conditions;
    std::optional<int> trigger;
    bool atEnd = false;
    float fade = 0;
  };

  static Asset<AnimationController> Load(const std::string& path);

  /// Each throws a `ContentError` for a name that the controller doesn't have.
  int IntegerIndex(std::string_view name) const;
  int TriggerIndex(std::string_view name) const;
  int StateIndex(std::string_view name) const;

  std::string path;
  Asset<ClipSet> clips;
  std::vector<std::string> integers;
  std::vector<std::string> triggers;
  /// The first is where an animator starts.
  std::vector<State> states;
  /// The first that applies is taken.
  std::vector<Transition> transitions;
  /// Seconds, unless a transition says otherwise.
  float fade = 0;
};

}  // namespace modara
