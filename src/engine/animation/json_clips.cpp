/*
 * Reads clips from hand-written JSON. Each track's name is split into a target, whose property
 * decides how the values are read and which curve joins them. The settings come last, since the
 * clip's default length is taken from its tracks.
 */
#include "engine/animation/clip_set.h"

namespace modara {
namespace {

using Property = TrackTarget::Property;

TrackTarget ReadTarget(const std::string& name, const JsonView& keys) {
  // "Arm/Hand:position" gives the path "Arm/Hand". Splitting at the last colon allows others in
  // the path.
  const size_t colon = name.rfind(':');
  const std::string path = colon == std::string::npos ? "" : name.substr(0, colon);
  // Without a colon, npos + 1 wraps round to 0, and the whole name is the property.
  const std::string property = name.substr(colon + 1);
  if (property == "position") return {path, Property::Position};
  if (property == "rotation") return {path, Property::Rotation};
  if (property == "scale") return {path, Property::Scale};
  if (property == "active") return {path, Property::Active};
  const size_t dot = property.find('.');
  if (dot == std::string::npos) {
    keys.Fail("expected position, rotation, scale, active or Component.field");
  }
  return {path, Property::Field, property.substr(0, dot), property.substr(dot + 1)};
}

Vec4 ReadValue(const JsonView& value, Property property) {
  if (property == Property::Active) return Vec4(value.As<bool>() ? 1 : 0);
  // A rotation stays in Euler angles here; Track::At converts it.
  if (property != Property::Field) return {value.As<Vec3>(), 0};
  if (value.IsString()) return value.As<Color>().Rgba();
  if (value.Size() == 2) return {value.As<Vec2>(), 0, 1};
  // Three numbers get a w of 1, so [1, 0.5, 0] becomes (1, 0.5, 0, 1). A Vec3 field never sees it,
  // as the channel copies only the field's own bytes.
  return value.Size() == 3 ? Vec4(value.As<Vec3>(), 1) : value.As<Vec4>();
}

Track ReadTrack(const std::string& name, const JsonView& keys) {
  Track track{.target = ReadTarget(name, keys)};
  if (track.target.property == Property::Active) track.curve = Track::Curve::Step;
  if (track.target.property == Property::Rotation) track.curve = Track::Curve::Euler;
  for (const JsonView& key : keys.Elements()) {
    const float time = key.At(0).As<float>();
    // Equal times fail as well.
    if (!track.times.empty() && time <= track.times.back()) key.Fail("the times must rise");
    track.times.push_back(time);
    track.values.push_back(ReadValue(key.At(1), track.target.property));
    // Added for each key, even by default, because the eases are looked up by the key's index.
    track.eases.push_back(key.Size() > 2 ? key.At(2).As<Ease>() : Ease::InOutSine);
  }
  if (track.times.empty()) keys.Fail("a track needs a key");
  return track;
}

}  // namespace

std::vector<Clip> ReadJsonClips(const JsonView& file) {
  std::vector<Clip> clips;
  for (const auto& [name, json] : file.Members()) {
    json.AllowOnly({"seconds", "loop", "pace", "tracks", "events"});
    Clip& clip = clips.emplace_back();
    clip.name = name;
    for (const auto& [target, keys] : json["tracks"].Members()) {
      clip.tracks.push_back(ReadTrack(target, keys));
    }
    clip.ReadSettings(json);
  }
  return clips;
}

}  // namespace modara
