#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/core/assets.h"

namespace modara {

/// The kinds of event in a plot. `BossChangeSkin` is listed for old plots and does nothing.
enum class PlotEventType {
  InitState = 0,
  Animation = 1,
  TweenPath = 2,
  BossChangeSkin = 3,
  PlotEnd = 4,
  SceneObjAni = 5,
  TweenMove = 6,
};

constexpr auto NamesOf(PlotEventType) {
  using enum PlotEventType;
  return std::to_array<EnumName<PlotEventType>>({{InitState, "InitState"},
                                                 {Animation, "Animation"},
                                                 {TweenPath, "TweenPath"},
                                                 {BossChangeSkin, "BossChangeSkin"},
                                                 {PlotEnd, "PlotEnd"},
                                                 {SceneObjAni, "SceneObjAni"},
                                                 {TweenMove, "TweenMove"}});
}

/// What the girl and the man of a plot act out; the animators' "PlotType". `None` leaves an actor
/// as she or he is.
enum class PlotMotion {
  None = -1,
  Idle = 0,
  Duet = 1,
  Sweat = 2,
  Stretching = 3,
  Kiss = 4,
  Laying = 5,
  SunScreen = 6,
  WalkHelp = 7,
  Walk = 8,
  Climb = 9,
  Slip = 10,
  Pickup = 11,
};

constexpr auto NamesOf(PlotMotion) {
  using enum PlotMotion;
  return std::to_array<EnumName<PlotMotion>>({{None, "None"},
                                              {Idle, "Idle"},
                                              {Duet, "Duet"},
                                              {Sweat, "Sweat"},
                                              {Stretching, "Stretching"},
                                              {Kiss, "Kiss"},
                                              {Laying, "Laying"},
                                              {SunScreen, "SunScreen"},
                                              {WalkHelp, "WalkHelp"},
                                              {Walk, "Walk"},
                                              {Climb, "Climb"},
                                              {Slip, "Slip"},
                                              {Pickup, "Pickup"}});
}

/// One timed event of a plot.
struct PlotEventData {
  PlotEventType EventType = PlotEventType::InitState;
  /// Seconds from the start of the plot; 0 or less happens as the scene opens.
  float Trigger = 0;
  /// `Animation`: the girl's motion, then the man's.
  std::vector<PlotMotion> Motion;
  /// `Animation` and `TweenMove`: the girl's place, then the man's. `SceneObjAni`: one place for
  /// each animated prop.
  std::vector<Vec3> postions;
};

/// A place under the plot's environment root.
struct PlotTransform {
  Vec3 WorldPos{0};
  Vec3 WorldRotation{0};
};

/// A plot: where its two actors start, who the man is, and its events in the order written.
/// Content is `Plots/Name.asset.json`, and the name counts: the next button's sprite and the
/// beach's hidden bottle go by it.
struct SpecialPlotData {
  /// Throws a `ContentError` naming the file and key of a fault, also when no event ends the plot
  /// after it has begun.
  static Asset<SpecialPlotData> Load(const std::string& path);

  std::string name;
  PlotTransform CameraTrans;
  PlotTransform KindraTrans;
  PlotTransform BossTrans;
  int BossAssetId = 0;
  std::vector<PlotEventData> AllEvents;
};

}  // namespace modara
