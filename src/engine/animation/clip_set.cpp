#include "engine/animation/clip_set.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/files.h"

namespace modara {

Asset<ClipSet> ClipSet::Load(const std::string& path) {
  auto set = std::make_shared<ClipSet>();
  set->path = path;
  if (Assets::Exists(path, ".glb") && !Assets::Exists(path, ".anim")) {
    const std::string file = Assets::File(path, ".glb");
    set->clips = ReadGltfClips(ReadFile(file), file);
  } else {
    set->clips = ReadJsonClips(JsonView::Load(Assets::File(path, ".anim")));
  }
  return set;
}

const Clip& ClipSet::Get(std::string_view name) const {
  const auto clip = std::ranges::find(clips, name, &Clip::name);
  if (clip == clips.end()) throw ContentError("{}: there is no clip '{}'", path, name);
  return *clip;
}

}  // namespace modara
