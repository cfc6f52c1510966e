/*
 * Holds the parts of the shared helpers that need no template: angles and directions, sorting by
 * axis, and a test of an element's place in an area.
 */
#include "foundation/util/c_utility.h"

#include <cmath>

#include "engine/platform/device.h"
#include "engine/ui/ui_rect.h"

namespace modara {

float CUtility::Math::Angle(Vec2 from, Vec2 to) {
  return Degrees(std::atan2(to.y - from.y, to.x - from.x));
}

Direction CUtility::Math::GetDirection(Vec2 from, Vec2 to) {
  using enum Direction;
  // Upper ends in rising order, so the first one above the angle wins: 30 passes 22.5 and stops at
  // 67.5, UpRight. From 135 up none matches, which leaves Left. Equal points have angle 0 and give
  // Right.
  constexpr std::pair<float, Direction> kEnds[] = {
      {-135, Left},   {-112.5f, DownLeft}, {-67.5f, Down}, {-22.5f, DownRight},
      {22.5f, Right}, {67.5f, UpRight},    {112.5f, Up},   {135, UpLeft}};
  const float angle = Angle(from, to);
  for (const auto& [end, direction] : kEnds) {
    if (angle < end) return direction;
  }
  return Left;
}

float CUtility::Math::Angle(Vec3 from, Vec3 to) {
  const float angle = AngleBetween(from, to);
  // The sign comes from the cross product's y part: from +z to +x is 90, to -x is -90.
  return from.z * to.x - from.x * to.z < 0 ? -angle : angle;
}

float CUtility::Math::GetAxisAbsRTZero(Vec3 base) {
  constexpr float kAsGoodAsZero = 0.001f;
  for (const float part : {base.x, base.y, base.z}) {
    // Only the test ignores the sign: (0, -2, 5) gives -2.
    if (std::abs(part) > kAsGoodAsZero) return part;
  }
  return 0;
}

void CUtility::Mono::SortVector3(std::vector<Vec3>& collect, int axis, bool ascending) {
  std::stable_sort(collect.begin(), collect.end(),
                   [=](Vec3 a, Vec3 b) { return Precedes(a, b, axis, ascending); });
}

void CUtility::Mono::ResetAndShow(SceneObject& object) {
  object.SetLocalPose({});
  object.SetActive(true);
}

bool CUtility::Mono::Precedes(Vec3 a, Vec3 b, int axis, bool ascending) {
  // A bad axis makes all elements equal, so the stable sorts leave the order as it was.
  if (axis < 0 || axis > 2) return false;
  return ascending ? a[axis] < b[axis] : b[axis] < a[axis];
}

bool CUtility::Tools::HasNetwork() { return Device::HasNetwork(); }

bool CUtility::UGUITools::UIInScreen(const UiRect& target, Rect area, const SceneObject& root,
                                     Vec2& offset) {
  Bounds bounds;
  for (const Ref<UiRect>& part : target.Object().GetAllInChildren<UiRect>()) {
    for (const Vec3 corner : part->WorldCorners()) bounds.Add(root.WorldToLocal(corner));
  }
  for (const int axis : {0, 1}) {
    const float below = area.Min()[axis] - bounds.min[axis];
    // Half the size is the high edge of an area centred on the root's origin. With a width of 200
    // from -100, bounds from 90 to 120 give an offset of -20. If both edges are crossed, the low
    // one decides.
    const float above = bounds.max[axis] - area.Size()[axis] / 2;
    offset[axis] = below > 0 ? below : above > 0 ? -above : 0;
  }
  return offset == Vec2(0);
}

}  // namespace modara
