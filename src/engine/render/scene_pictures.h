#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace modara {

class Texture;

/// Remembers which pictures each scene drew, so that a scene that is loaded again keeps those
/// that it finds still held, and has the others read ahead from the moment it is asked for: its
/// first frame then waits for none of them, or only for the rest of their reading. A scene that
/// has never been shown reads its pictures as it draws them.
class ScenePictures {
 public:
  /// Notes the pictures drawn since the last call as those of `scene`, in place of those it had.
  /// Called as a scene's assets are let go, before the textures that went undrawn give their
  /// pixels back; those of a new scene (`Of`) should keep them. With nothing drawn, it notes
  /// nothing.
  void Remember(const std::string& scene);
  /// The pictures that `scene` drew when it was last shown, where they still exist.
  std::vector<std::shared_ptr<const Texture>> Of(const std::string& scene) const;
  /// Starts reading those of them that have given their pixels back.
  void ReadAhead(const std::string& scene) const;

 private:
  std::map<std::string, std::vector<std::weak_ptr<const Texture>>> drawn;
};

}  // namespace modara
