/*
 * Plays a queue of clips through a blender. Queue binds a clip and appends it, and Play does the
 * same and then drops the rest. Animate samples the front clip, moves the queue on when it has
 * ended, writes the pose and calls the events.
 */
#include "engine/animation/clip_player.h"

#include <cmath>

#include "engine/base/error.h"
#include "engine/scene/fields.h"

namespace modara {

void ClipPlayer::Describe(Fields& fields) {
  fields.Required("clips", clips);
  fields.Optional("play", firstClip);
}

void ClipPlayer::OnFieldsSet() {
  // A slip in a name should fail when the template loads, not when the clip first plays.
  ClipBlender trial;
  for (const Clip& clip : clips->Clips()) trial.Bind(Object(), clip);
  if (!firstClip.empty()) clips->Get(firstClip);
}

void ClipPlayer::OnCreate() {
  if (firstClip.empty() || !queue.empty()) return;
  Play(firstClip, clips->Get(firstClip).loop ? Playback::Loop : Playback::Once);
}

void ClipPlayer::Play(std::string_view clip, Playback playback) {
  // Queued first, so that an unknown name throws while the old queue is still whole.
  Queue(clip, playback);
  queue.erase(queue.begin(), queue.end() - 1);
  time = 0;
}

void ClipPlayer::Queue(std::string_view name, Playback playback) {
  if (!clips) throw Error("{}: the ClipPlayer has no clips", Object().Path());
  const Clip& clip = clips->Get(name);
  blender.Bind(Object(), clip);
  if (queue.empty()) time = 0;
  // A loop at 5.3 seconds of a 2-second clip goes on from 1.3. Animate treats it as a single run
  // once something follows, and would otherwise end it at once.
  if (queue.size() == 1 && queue.front().loop) time = std::fmod(time, queue.front().clip->seconds);
  queue.push_back({&clip, playback == Playback::Loop});
}

void ClipPlayer::Reset() {
  queue.clear();
  // With nothing added, this puts the values shown last back to rest.
  blender.Show();
}

std::string_view ClipPlayer::Playing() const {
  return queue.empty() ? std::string_view() : queue.front().clip->name;
}

void ClipPlayer::Animate(float seconds) {
  if (queue.empty()) return;
  const Clip& clip = *queue.front().clip;
  const bool loops = queue.front().loop && queue.size() == 1;
  const double from = time;
  const double to = time += seconds;
  blender.Add(clip, static_cast<float>(loops ? std::fmod(to, clip.seconds) : to), 1);
  // Not yet when the two are equal: CallEvents leaves out the end of its span, so an event at the
  // very end would be lost.
  if (!loops && to > clip.seconds) {
    queue.pop_front();
    time = 0;
  }
  // Last, since both run other code, which may play something else.
  blender.Show();
  clip.CallEvents(from, to, loops, Object());
}

void ShowClip(SceneObject& object, const std::string& name, float seconds) {
  const size_t slash = name.rfind('/');
  const Asset<ClipSet> clips = Assets::Load<ClipSet>(name.substr(0, slash));
  const Clip& clip = clips->Get(name.substr(slash + 1));
  // It ends with this function, which leaves the pose in place.
  ClipBlender blender;
  blender.Bind(object, clip);
  blender.Add(clip, clip.loop ? Wrap(seconds, clip.seconds) : seconds, 1);
  blender.Show();
}

}  // namespace modara
