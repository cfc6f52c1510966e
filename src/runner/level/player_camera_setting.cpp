/*
 * Maps template keys to the runner's camera and light placements. All five entries of the setting
 * are required, while a placement may omit its position, angles or `isFront` and keep the zero or
 * false default.
 */
#include "runner/level/player_camera_setting.h"

#include "engine/scene/fields.h"

namespace modara {

void CameraData::Describe(Fields& fields) {
  fields.Optional("RelativePosition", RelativePosition);
  fields.Optional("EularAngle", EularAngle);
}

void GameCameraData::Describe(Fields& fields) {
  CameraData::Describe(fields);
  fields.Optional("isFront", isFront);
}

void PlayerCameraSetting::Describe(Fields& fields) {
  fields.Required("StartCamera", StartCamera);
  fields.Required("GameCameras", GameCameras);
  fields.Required("EndCamera", EndCamera);
  fields.Required("lightStartSetting", lightStartSetting);
  fields.Required("lightGameSetting", lightGameSetting);
}

}  // namespace modara
