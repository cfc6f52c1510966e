#pragma once

#include "engine/base/enum_names.h"

namespace modara {

/// How a change is spread over its time: "in" starts slowly, "out" ends slowly.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  OutCirc,
  OutBack,    ///< Shoots past the end, then settles.
  InOutBack,  ///< Draws back before the start, and shoots past the end.
  OutBounce,
};

constexpr auto NamesOf(Ease) {
  return std::to_array<EnumName<Ease>>({{Ease::Linear, "linear"},
                                        {Ease::InSine, "inSine"},
                                        {Ease::OutSine, "outSine"},
                                        {Ease::InOutSine, "inOutSine"},
                                        {Ease::InQuad, "inQuad"},
                                        {Ease::OutQuad, "outQuad"},
                                        {Ease::InOutQuad, "inOutQuad"},
                                        {Ease::InCubic, "inCubic"},
                                        {Ease::OutCubic, "outCubic"},
                                        {Ease::InOutCubic, "inOutCubic"},
                                        {Ease::OutCirc, "outCirc"},
                                        {Ease::OutBack, "outBack"},
                                        {Ease::InOutBack, "inOutBack"},
                                        {Ease::OutBounce, "outBounce"}});
}

/// Makes `Ease::OutBack` and `Ease::InOutBack` pass their ends by a tenth.
inline constexpr float kUsualOvershoot = 1.70158f;

/// How far a change has come at the fraction `t` of its time: exactly 0 up to the start, and
/// exactly 1 from the end on.
float Eased(Ease ease, float t, float overshoot = kUsualOvershoot);

}  // namespace modara
