#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace modara {

class Texture;

/// Remembers which pictures each scene drew, so that a scene that is loaded again has them read
/// ahead from the moment it is asked for: its first frame then waits for none of them, or only
/// for the rest of their reading. A scene that has never been shown reads its pictures as it
/// draws them.
class ScenePictures {
 public:
  /// Notes the pictures drawn since the last call as those of `scene`. Called as a scene's
  /// assets are let go, before the textures that went undrawn give their pixels back. `again`
  /// says that the same scene goes on, so that its pictures add to those it had.
  void Remember(const std::string& scene, bool again);
  /// Starts reading the pictures that `scene` drew when it was last shown, where they still exist
  /// and have given their pixels back.
  void ReadAhead(const std::string& scene) const;

 private:
  std::map<std::string, std::vector<std::weak_ptr<const Texture>>> drawn;
};

}  // namespace modara
