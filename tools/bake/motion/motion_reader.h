#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/motion/motion.h"
#include "engine/base/json.h"

namespace modara::bake {

/// Reads motion files, in the format of docs/formats/motions.md. A file may use the parts and the
/// motions that were read before it, and replaces those whose names it repeats.
class MotionReader {
 public:
  /// Throws a `ContentError` that names the file and the key.
  void Read(const JsonView& file);

  /// In the order of their names.
  std::vector<Motion> Motions() const;

 private:
  template <class Part>
  using Named = std::map<std::string, Part>;

  ArmPose ReadArm(const JsonView& json, ArmPose arm) const;
  LegPose ReadLeg(const JsonView& json, LegPose leg) const;
  Gait ReadGait(const JsonView& json) const;
  Pose ReadPose(const JsonView& json, Pose pose) const;
  Motion ReadMotion(const JsonView& json) const;

  Named<ArmPose> arms;
  Named<LegPose> legs;
  Named<Gait> gaits;
  Named<Pose> poses;
  Named<Motion> motions;
};

}  // namespace modara::bake
