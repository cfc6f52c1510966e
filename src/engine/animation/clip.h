#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/tween/ease.h"

namespace modara {

class SceneObject;

/// What a track changes.
struct TrackTarget {
  enum class Property { Position, Rotation, Scale, Active, Field };

  /// From the animated object; empty for that object itself.
  std::string path;
  Property property = Property::Position;
  /// For a field: the type of its component, and its name.
  std::string component = {};
  std::string field = {};

  friend bool operator==(const TrackTarget&, const TrackTarget&) = default;
};

/// One value over time. Before its first key and after its last it holds still.
struct Track {
  enum class Curve {
    Linear,
    Step,
    Euler,  ///< Linear in Euler angles, so that one pair of keys can make many turns.
  };

  TrackTarget target;
  Curve curve = Curve::Linear;
  /// At least one, in rising order.
  std::vector<float> times = {};
  std::vector<Vec4> values = {};
  /// How each key is reached; empty when all are reached evenly.
  std::vector<Ease> eases = {};

  /// A rotation comes as a quaternion's xyzw, of about unit length.
  Vec4 At(float time) const;
};

/// A named animation of an object and of those below it.
struct Clip {
  struct Event {
    float time;
    /// The handler, spelled as an `Action` is.
    JsonView call;
  };

  std::string name;
  float seconds = 0;
  bool loop = false;
  /// For a walk on the spot: the speed of travel at which its feet don't slide.
  float pace = 0;
  std::vector<Track> tracks;
  std::vector<Event> events;

  /// Reads what both kinds of file say in JSON, once the tracks are there.
  void ReadSettings(const JsonView& json);

  /// Calls the events from `from` up to but not including `to`, in seconds since the clip began.
  /// They may do anything but unload the clip.
  void CallEvents(double from, double to, bool looping, const SceneObject& object) const;
};

}  // namespace modara
