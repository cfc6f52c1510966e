#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/assets.h"

namespace modara {

/// The clips of one file: a hand-written `.anim`, or the animations of a `.glb`.
class ClipSet {
 public:
  static Asset<ClipSet> Load(const std::string& path);
  /// For `Assets::ReadAhead`: all of the reading is done on the thread.
  static Assets::Later<ClipSet> ReadLater(const std::string& path);

  const std::vector<Clip>& Clips() const { return clips; }
  /// Throws a `ContentError` that names the file and the clip when there is none.
  const Clip& Get(std::string_view name) const;

 private:
  std::string path;
  std::vector<Clip> clips;
};

/// In the format of docs/formats/animation.md.
std::vector<Clip> ReadJsonClips(const JsonView& file);
/// The animations of a binary glTF file; `file` is the name that errors give.
std::vector<Clip> ReadGltfClips(const std::string& bytes, const std::string& file);

}  // namespace modara
