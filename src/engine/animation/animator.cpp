/*
 * Plays a controller's states on an object. Setters only note changes; once a frame, `Animate`
 * picks the state, measures how fast the object travels, advances the clips, shows their blend and
 * calls events. `performances` holds what is playing, with the newest at the back and older ones
 * fading out beneath it. `lastPosition` is empty until the first frame after enabling, which also
 * makes that frame start without a fade.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/scene/fields.h"

namespace modara {
namespace {

/// The speed is averaged over about this long, since physics steps and frames don't line up.
constexpr float kSpeedSmoothingSeconds = 0.08f;
/// Anything faster, in units a second, was put there and didn't walk.
constexpr float kTeleportSpeed = 40;

}  // namespace

void Animator::Describe(Fields& fields) { fields.Required("controller", controller); }

// One value for each of the controller's integers, starting at 0. The indices from `IntegerIndex`
// rely on this size.
void Animator::OnFieldsSet() { integers.resize(Controller().integers.size()); }

const AnimationController& Animator::Controller() const {
  if (!controller) throw Error("{}: the Animator has no controller", Object().Path());
  return *controller;
}

int Animator::Integer(std::string_view name) const {
  return integers[Controller().IntegerIndex(name)];
}

void Animator::SetInteger(std::string_view name, int value) {
  // Setting the value it already has doesn't count as a change, so it can be done each frame
  // without setting off transitions.
  if (std::exchange(integers[Controller().IntegerIndex(name)], value) != value)
    parametersChanged = true;
}

void Animator::SetTrigger(std::string_view name) {
  const int trigger = Controller().TriggerIndex(name);
  // Setting a trigger twice before the next frame is the same as setting it once.
  if (std::ranges::count(triggers, trigger) == 0) triggers.push_back(trigger);
  parametersChanged = true;
}

void Animator::CrossFade(std::string_view name, float share) {
  state = Controller().StateIndex(name);
  // Earlier parameter changes are dropped, so that they can't lead straight out of the chosen
  // state in the next frame.
  parametersChanged = false;
  // The fade is a share of the current clip's length: 0.25 of a clip of 2 seconds is half a
  // second.
  Begin(performances.empty() ? 0 : share * performances.back().Lead().seconds);
}

std::string_view Animator::StateName() const { return Controller().states[state].name; }

std::string_view Animator::ClipName() const {
  return performances.empty() ? std::string_view() : performances.back().Lead().name;
}

void Animator::OnDisable() {
  triggers.clear();
  // Forgotten so that a move made while disabled isn't taken for walking.
  lastPosition.reset();
  travelSpeed = 0;
}

void Animator::Animate(float seconds) {
  // Must come first: it begins a performance if there is none, and the lines below rely on
  // `back()`.
  FollowTransitions();
  MeasureTravel(seconds);
  const double before = performances.back().Rounds();
  for (Performance& performance : performances) performance.Advance(seconds, travelSpeed);
  const Clip& lead = performances.back().Lead();
  const double after = performances.back().Rounds();
  Show();
  // Only the newest performance calls events, for the time just played: from 0.9 to 1.1 rounds of
  // a 2 second clip is 1.8 to 2.2 seconds. This comes last because a handler that calls
  // `CrossFade` changes `performances`.
  lead.CallEvents(before * lead.seconds, after * lead.seconds, lead.loop, Object());
}

void Animator::FollowTransitions() {
  const AnimationController& rules = Controller();
  const bool atEnd = !performances.empty() && performances.back().Rounds() > 1;
  const bool changed = std::exchange(parametersChanged, false);

  // Transitions chain within a frame, and only the state where they end is ever seen. The limit
  // breaks a ring of them.
  std::optional<float> fade;
  for (size_t taken = 0; taken < rules.transitions.size(); ++taken) {
    const auto next = std::ranges::find_if(rules.transitions, [&](const Transition& transition) {
      // Without a change, only transitions that wait for the end are tried. Once one is taken, all
      // are open to the new state, except that its clip hasn't ended yet.
      return (changed || fade || transition.atEnd) && Applies(transition, atEnd && !fade);
    });
    if (next == rules.transitions.end()) break;
    // Used up, so one trigger can't carry the chain through two transitions.
    if (next->trigger) std::erase(triggers, *next->trigger);
    state = next->to;
    fade = next->fade;
  }
  // Triggers that no transition used are dropped, and don't wait for a later state.
  triggers.clear();

  const ClipChoice& choice = rules.states[state].choice.Resolve(integers);
  // A taken transition starts its clips afresh, even the same ones. Without one, a changed integer
  // may still pick other clips within the state, and these use the controller's fade.
  if (fade || performances.empty() || !performances.back().Plays(choice.clips)) {
    Begin(fade.value_or(rules.fade));
  }
}

bool Animator::Applies(const Transition& transition, bool atEnd) const {
  // Without "from", a triggered transition may leave a locked state or restart the current one,
  // while an untriggered one may do neither.
  const bool fromHere = transition.from ? transition.from == state
                                        : transition.trigger || (transition.to != state &&
                                                                 !controller->states[state].locked);
  return fromHere && (atEnd || !transition.atEnd) &&
         (!transition.trigger || std::ranges::count(triggers, *transition.trigger) > 0) &&
         std::ranges::all_of(transition.conditions, [&](const auto& condition) {
           // For an "unless" of 2, the integer 3 gives false == false, so the condition holds.
           return (integers[condition.parameter] == condition.value) == condition.equal;
         });
}

void Animator::Begin(float fadeSeconds) {
  const AnimationController::State& entered = controller->states[state];
  const std::vector<const Clip*>& clips = entered.choice.Resolve(integers).clips;
  for (const Clip* clip : clips) blender.Bind(Object(), *clip);

  double rounds = entered.scattered ? Random::Value() : 0;
  // From one way of walking to another, the legs keep their step.
  if (clips.size() > 1 && !performances.empty() && performances.back().Lead().pace > 0) {
    // Only the fraction counts: after 3.25 rounds, the new gait starts a quarter of the way
    // through. This also overrides a scattered start.
    rounds = std::fmod(performances.back().Rounds(), 1);
  }
  performances.emplace_back(clips, rounds, lastPosition ? fadeSeconds : 0);
}

void Animator::MeasureTravel(float seconds) {
  const Vec3 position = Object().Position();
  const Vec3 moved = position - lastPosition.value_or(position);
  lastPosition = position;
  // Height is left out, so falling or jumping doesn't count as walking.
  const float distance = std::hypot(moved.x, moved.z);
  // A figure that is scaled up takes longer strides.
  const float size = std::abs(Object().WorldScale().z);
  // After a jump, the old speed stays. At 0.02 seconds and size 1, the limit is 0.8 units. A frame
  // of 0 seconds or a size of 0 also returns here, before the division below.
  if (distance >= kTeleportSpeed * seconds * size) return;
  // The old speed's weight shrinks with the frame's length: at 0.02 seconds it keeps about 78%, so
  // the smoothing doesn't depend on the frame rate.
  travelSpeed =
      Lerp(distance / (seconds * size), travelSpeed, std::exp(-seconds / kSpeedSmoothingSeconds));
}

// Shares out the weight from the newest down. At strength 0.6 the newest gets 0.6 and leaves 0.4,
// which a full one beneath takes up entirely. Whatever lies below that is covered, and is erased.
void Animator::Show() {
  float left = 1;
  size_t hidden = performances.size();
  while (hidden > 0 && left > 0) {
    const Performance& performance = performances[--hidden];
    performance.AddTo(blender, left * performance.Strength());
    left *= 1 - performance.Strength();
  }
  performances.erase(performances.begin(), performances.begin() + static_cast<ptrdiff_t>(hidden));
  blender.Show();
}

}  // namespace modara
