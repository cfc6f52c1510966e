/*
 * Loads the clips of a file and finds them by name. ReadLater returns a step that does the
 * reading, which in turn returns a step that hands over the finished set; Load runs both at once.
 */
#include "engine/animation/clip_set.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/files.h"

namespace modara {

Asset<ClipSet> ClipSet::Load(const std::string& path) { return ReadLater(path)()(); }

Assets::Later<ClipSet> ClipSet::ReadLater(const std::string& path) {
  // An .anim file wins when both exist.
  const bool fromModel = Assets::Exists(path, ".glb") && !Assets::Exists(path, ".anim");
  return [path, fromModel, file = Assets::File(path, fromModel ? ".glb" : ".anim")] {
    auto set = std::make_shared<ClipSet>();
    set->path = path;
    set->clips =
        fromModel ? ReadGltfClips(ReadFile(file), file) : ReadJsonClips(JsonView::Load(file));
    return std::function<Asset<ClipSet>()>([set]() -> Asset<ClipSet> { return set; });
  };
}

const Clip& ClipSet::Get(std::string_view name) const {
  // Of clips with the same name, the first is found.
  const auto clip = std::ranges::find(clips, name, &Clip::name);
  if (clip == clips.end()) throw ContentError("{}: there is no clip '{}'", path, name);
  return *clip;
}

}  // namespace modara
