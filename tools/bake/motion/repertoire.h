#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/modelling/model.h"
#include "bake/motion/motion.h"
#include "bake/rule.h"
#include "engine/base/json.h"

namespace modara::bake {

/// All motions of one figure.
struct Repertoire {
  /// `readSource` opens a file by its path below content/.
  static Repertoire Read(const JsonView& json,
                         const std::function<JsonView(const std::string&)>& readSource);

  /// The bare skeleton, with one animation for each motion.
  Model ToModel() const;

  const Skeleton& skeleton;
  std::vector<Motion> motions;
};

/// Bakes each `X.repertoire.json` to `X.glb`.
Rule RepertoireRule();
/// Claims the motion files, which only repertoires read.
Rule MotionFileRule();

}  // namespace modara::bake
