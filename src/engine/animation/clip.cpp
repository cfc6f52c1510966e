/*
 * Samples tracks, completes a clip from its JSON settings and calls its events. Track::At
 * interpolates between keys and turns Euler angles into a quaternion. ReadSettings needs the
 * tracks in place, since they give the default length, and it sorts the events that CallEvents
 * later walks through.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>

#include "engine/base/guard.h"
#include "engine/scene/action.h"

namespace modara {
namespace {

Vec4 BetweenKeys(const Track& track, float time) {
  // The first key later than the time: with keys at 0, 1 and 2, time 1 gives index 2. The two
  // neighbours therefore differ in time, and the division below can't be by zero.
  const size_t next = std::ranges::upper_bound(track.times, time) - track.times.begin();
  if (next == 0) return track.values.front();
  const Vec4 from = track.values[next - 1];
  if (next == track.times.size() || track.curve == Track::Curve::Step) return from;
  const float t = (time - track.times[next - 1]) / (track.times[next] - track.times[next - 1]);
  return glm::mix(from, track.values[next], track.eases.empty() ? t : Eased(track.eases[next], t));
}

}  // namespace

Vec4 Track::At(float time) const {
  const Vec4 value = BetweenKeys(*this, time);
  if (curve != Curve::Euler) return value;
  // Converted only after interpolating, as a quaternion can't hold whole turns.
  const Quat rotation = FromEuler(value);
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}

void Clip::ReadSettings(const JsonView& json) {
  for (const Track& track : tracks) seconds = std::max(seconds, track.times.back());
  // A given length replaces that of the longest track, even when it is shorter.
  seconds = json["seconds"].Or(seconds);
  if (seconds < 0) json["seconds"].Fail("must not be negative");
  // A clip that is one moment long still needs a length to loop over.
  if (seconds == 0) seconds = 1e-3f;
  loop = json["loop"].Or(false);
  pace = json["pace"].Or(0.0f);
  for (const JsonView& event : json["events"].Elements()) {
    event.AllowOnly({"time", "call"});
    const float time = event["time"].As<float>();
    if (time < 0 || time > seconds) event["time"].Fail("lies outside the clip");
    if (!event["call"].IsString()) event["call"].Fail("expected the name of a handler");
    events.push_back({time, event["call"]});
  }
  // Stable, so events at the same time are called in file order.
  std::ranges::stable_sort(events, {}, &Event::time);
}

void Clip::CallEvents(double from, double to, bool looping, const SceneObject& object) const {
  if (events.empty()) return;
  // An event at the very end belongs to the round before the one in which it is passed.
  const int firstRound = looping ? std::max(static_cast<int>(from / seconds) - 1, 0) : 0;
  // With a 2-second clip and a frame from 4 to 4.1, rounds 1 and 2 are tried, and an event at 2
  // falls due in round 1, at 4.
  const int lastRound = looping ? static_cast<int>(to / seconds) : 0;
  for (int round = firstRound; round <= lastRound; ++round) {
    for (const Event& event : events) {
      const double time = round * static_cast<double>(seconds) + event.time;
      if (time >= from && time < to) Guarded([&] { Action::Bind(event.call, object).Invoke(); });
    }
  }
}

}  // namespace modara
