#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace modara {

/// A placement: a world position and local Euler angles in degrees.
struct CameraData {
  void Describe(Fields& fields);

  Vec3 RelativePosition{0};
  Vec3 EularAngle{0};
};

/// A placement of the runner's camera, behind the column or ahead of it.
struct GameCameraData : CameraData {
  void Describe(Fields& fields);

  /// Looks back at the girls' faces from ahead of the column.
  bool isFront = false;
};

/// Where the runner's camera and light stand before, during and after a run. It is the root
/// component of the template at `kPath`.
class PlayerCameraSetting final : public Component {
 public:
  static constexpr const char* kPath = "Assets/PlayerCameraSetting";

  void Describe(Fields& fields) override;

  CameraData StartCamera;
  /// A level row's `UseCamera` picks one.
  std::vector<GameCameraData> GameCameras;
  CameraData EndCamera;
  CameraData lightStartSetting;
  CameraData lightGameSetting;
};

}  // namespace modara
