/*
 * Moves a content rectangle behind a masked view. A drag places the content directly and records a
 * velocity; after it, the late frame carries that velocity on and pulls the content back to where
 * it may rest. Positions are worked out as the content's bottom left corner, which MoveCorner
 * turns into an anchored position, leaving still an axis that doesn't scroll. A drag, the wheel
 * and SetNormalizedPosition cancel the pull to the end that a content change may start.
 */
#include "engine/ui/controls/scroll_view.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/ui/mask.h"

namespace modara {
namespace {

// Rates of exponential decay, for each second.
constexpr float kGlideFriction = 2.5f;
constexpr float kOverstretchFriction = 30;
constexpr float kSpringRate = 14;
constexpr float kVelocitySmoothing = 20;

/// How much of a pull past the end the content follows at first.
constexpr float kStretch = 0.5f;
/// In units, and units a second.
constexpr float kRestDistance = 0.05f;
constexpr float kRestSpeed = 4;
constexpr float kWheelStep = 60;

// The share that is left after this frame. Being exponential, it comes to the same for one long
// frame as for two of half the length.
float Decayed(float rate) { return std::exp(-rate * Time::UnscaledDelta()); }

}  // namespace

void ScrollView::Describe(Fields& fields) {
  fields.Required("content", content);
  fields.Optional("horizontal", horizontal);
  fields.Optional("vertical", vertical);
  fields.Optional("inertia", inertia);
  fields.Optional("followEnd", followEnd);
}

void ScrollView::OnFieldsSet() {
  UiElement::OnFieldsSet();
  Object().GetOrAdd<Mask>();
}

Rect ScrollView::Range() const {
  // Content 300 high in a view 100 high lets the corner lie from 200 below the view's bottom up to
  // it. Content 40 high with its pivot at 1 has a single resting place, 60 above the bottom.
  const Rect view = GetRect().Area();
  const Vec2 excess = content->Size() - view.Size();
  const Vec2 highest = view.Min() + glm::max(-excess, 0.f) * content->Pivot();
  return Rect::FromCorners(highest - glm::max(excess, 0.f), highest);
}

Vec2 ScrollView::InRange(Vec2 corner) const {
  const Rect range = Range();
  return glm::clamp(corner, range.Min(), range.Max());
}

void ScrollView::MoveCorner(Vec2 to) {
  content->SetAnchoredPosition(content->AnchoredPosition() + (to - Corner()) * Axes());
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect range = Range();
  // On an axis with nothing to scroll this divides by zero, and the mix takes the 0 instead.
  return glm::mix(Vec2(0), (range.Max() - Corner()) / range.Size(),
                  glm::greaterThan(range.Size(), Vec2(0)));
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  const Rect range = Range();
  MoveCorner(range.Max() - range.Size() * position);
  StopMovement();
  seekingEnd = false;
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
  const std::optional<Vec2> point = GetRect().ScreenToLocal(event.pressPosition);
  if (!point) return;
  dragging = true;
  seekingEnd = false;
  grip = *point - Corner();
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const std::optional<Vec2> point = GetRect().ScreenToLocal(event.position);
  if (!dragging || !point) return;
  const Vec2 wanted = *point - grip;
  const Vec2 pull = (wanted - InRange(wanted)) * kStretch;
  const Vec2 before = Corner();
  // A finger 100 past the end of a view 200 wide gives a pull of 50, shown as 50 / (1 + 50 / 200)
  // = 40. However far it goes, the overstretch stays below the view's size.
  MoveCorner(InRange(wanted) + pull / (1.f + glm::abs(pull) / glm::max(GetRect().Size(), 1.f)));
  if (inertia && Time::UnscaledDelta() > 0) {
    velocity =
        Lerp((Corner() - before) / Time::UnscaledDelta(), velocity, Decayed(kVelocitySmoothing));
  }
}

void ScrollView::OnDisable() {
  // Left set, it would make OnLateFrame return early once the view is shown again.
  dragging = false;
  StopMovement();
}

void ScrollView::OnContentChanged() { seekingEnd = followEnd; }

void ScrollView::FollowWheel() {
  if (Input::Wheel() == 0) return;
  const std::vector<Ref<SceneObject>> hits = UiObjectsAt(Input::PointerPosition());
  if (hits.empty() || !hits.front()->IsWithin(Object())) return;
  const float step = Input::Wheel() * kWheelStep;
  MoveCorner(InRange(Corner() + (vertical ? Vec2(0, -step) : Vec2(step, 0))));
  StopMovement();
  seekingEnd = false;
}

void ScrollView::OnLateFrame() {
  if (dragging) return;
  FollowWheel();
  Vec2 corner = Corner() + velocity * Time::UnscaledDelta();
  Vec2 rest = InRange(corner);
  if (seekingEnd) rest.y = Range().Max().y;
  for (const int axis : {0, 1}) {
    const float away = corner[axis] - rest[axis];
    // Past an end the glide dies out quickly while the spring shrinks the distance; inside the
    // range `away` is 0 and only the glide moves the content.
    velocity[axis] *= Decayed(away == 0 ? kGlideFriction : kOverstretchFriction);
    if (std::abs(velocity[axis]) < kRestSpeed) velocity[axis] = 0;
    corner[axis] = rest[axis] + (std::abs(away) < kRestDistance ? 0 : away * Decayed(kSpringRate));
  }
  if (corner != Corner()) MoveCorner(corner);
}

}  // namespace modara
