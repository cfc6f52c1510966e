/*
 * Turns picture descriptions into images. ShotsOf spreads a file into complete shots; DrawShot
 * builds one shot on a Stage, runs frames, poses the subjects, chooses the camera and reads back
 * the rendered texture; ContactSheet lays out the results. All shots use the same current engine,
 * so the Stage has to clear its objects away before the next one is built.
 */
#include "preview/picture.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_visual.h"
#include "engine/render/render_system.h"
#include "preview/framing.h"
#include "preview/subject.h"

namespace modara::preview {
namespace {

constexpr Vec2 kDefaultSize{400, 600};
constexpr float kDefaultPitch = 8;
constexpr float kDefaultFieldOfView = 20;
constexpr float kDefaultMargin = 0.04f;
constexpr float kNearClip = 0.1f;
constexpr double kFrameSeconds = 1.0 / 45;
/// What stands for the subject when it has no mesh, as an effect hasn't.
constexpr Vec3 kEmptyReach{1};

/// Holds the objects of one shot, and takes them away again.
class Stage {
 public:
  ~Stage() {
    root.Destroy();
    // A frame of zero seconds lets the engine carry out the removal, so that the next shot doesn't
    // find this one's cameras or objects.
    Engine::Current().RunFrame(0);
  }

  SceneObject& Add(SceneObject& object) {
    object.SetParent(root);
    return object;
  }

  // Whatever is added becomes a child of this object, so destroying it takes the whole shot along.
  SceneObject& root = SceneObject::Create("Stage");
};

// Gathers the world points that the camera must fit. Visuals that are hidden or disabled are
// passed over and don't widen the view.
std::vector<Vec3> PointsOf(const std::vector<Ref<SceneObject>>& objects) {
  std::vector<Vec3> points;
  for (const Ref<SceneObject>& object : objects) {
    for (const Ref<MeshVisual>& visual : object->GetAllInChildren<MeshVisual>()) {
      if (!visual->IsActiveAndEnabled()) continue;
      const std::vector<Vec3> own = visual->WorldPoints();
      points.insert(points.end(), own.begin(), own.end());
    }
  }
  // Two opposite corners, (-1, -1, -1) and (1, 1, 1), give the framing a box around the world's
  // origin.
  if (points.empty()) return {-kEmptyReach, kEmptyReach};
  return points;
}

Camera& AddCamera(const JsonView& json, SceneObject& root,
                  const std::vector<Ref<SceneObject>>& subjects, Vec2 size) {
  json.AllowOnly({"fieldOfView", "yaw", "pitch", "margin", "frame", "position", "lookAt"});
  const float fieldOfView = json["fieldOfView"].Or(kDefaultFieldOfView);
  SceneObject& object = SceneObject::Create("Camera", root);
  // The rotation must be set before the framing below, which works out the position from it.
  object.SetEuler({json["pitch"].Or(kDefaultPitch), json["yaw"].Or(kFrontYaw), 0});
  // A given position replaces the framing, so "margin" and "frame" have no effect beside it.
  // "lookAt" is read just in this case, and then takes over from pitch and yaw.
  if (const JsonView position = json["position"]) {
    object.SetPosition(position.As<Vec3>());
    if (const JsonView target = json["lookAt"]) object.LookAt(target.As<Vec3>());
  } else {
    // "frame" patterns are searched from the stage's root, so they can also name parts of the
    // scenery. Scenery isn't among the subjects: without "frame", a shot of a scene alone is
    // framed on the fallback box.
    const auto framed = json["frame"] ? FindMatching(root, json["frame"]) : subjects;
    object.SetPosition(FramingPosition(PointsOf(framed), object.Rotation(), fieldOfView,
                                       size.x / size.y, json["margin"].Or(kDefaultMargin)));
  }
  Camera& camera = object.Add<Camera>();
  camera.SetLens({.fieldOfView = fieldOfView, .nearClip = kNearClip});
  return camera;
}

// Runs one frame of no length, even for zero seconds, then steps of at most 1/45 s. For 0.05 s the
// steps are about 0.0222, 0.0222 and 0.0056.
void LetTimePass(double seconds) {
  Engine::Current().RunFrame(0);
  for (; seconds > 0; seconds -= kFrameSeconds) {
    Engine::Current().RunFrame(std::min(seconds, kFrameSeconds));
  }
}

}  // namespace

std::vector<JsonView> ShotsOf(const JsonView& file) {
  if (!file["shots"]) return {file};
  std::vector<JsonView> shots;
  for (const JsonView& changes : file["shots"].Elements()) {
    Json shot = file.Raw();
    // The key has to go, because DrawShot refuses keys that it doesn't list.
    shot.erase("shots");
    for (const auto& [key, value] : changes.Members()) {
      if (key == "camera" && shot.contains(key)) {
        // The camera is merged key by key, other keys are replaced whole. With yaw 30 and pitch 10
        // in the file, a shot that sets yaw 90 keeps pitch 10.
        shot[key].merge_patch(value.Raw());
      } else {
        shot[key] = value.Raw();
      }
    }
    shots.emplace_back(std::move(shot), fmt::format("{}, shot {}", file.File(), shots.size() + 1));
  }
  return shots;
}

Image DrawShot(const JsonView& shot, Color background) {
  shot.AllowOnly({"name", "columns", "size", "background", "camera", "seconds", "scene", "others",
                  "template", "position", "rotation", "show", "hide", "only", "colors", "clip",
                  "time", "animated"});
  std::vector<JsonView> descriptions = shot["others"].Elements();
  for (const JsonView& other : descriptions) {
    other.AllowOnly({"template", "position", "rotation", "show", "hide", "only", "colors", "clip",
                     "time", "animated"});
  }
  // The shot itself serves as the description of its main subject, ahead of the others.
  if (shot["template"]) descriptions.insert(descriptions.begin(), shot);

  const IVec2 size = shot["size"].Or(kDefaultSize);
  RenderTexture target(size.x, size.y);
  Engine::Current().SetScreenSize(size);
  Stage stage;
  if (const JsonView scene = shot["scene"]) stage.Add(BuildScenery(scene.As<std::string>()));
  std::vector<Ref<SceneObject>> subjects;
  for (const JsonView& each : descriptions) subjects.emplace_back(stage.Add(BuildSubject(each)));
  LetTimePass(shot["seconds"].Or(0.0));
  // Subjects and descriptions share their order, so one index pairs them. Posing comes after the
  // last frame before drawing, so that no running animation moves the pose again.
  for (size_t i = 0; i < subjects.size(); ++i) PoseSubject(*subjects[i], descriptions[i]);

  const RenderSystem& system = Systems::Get<RenderSystem>();
  // A scene or subject that brings its own camera is drawn through that one, unless the shot
  // describes a camera. The background applies just to a camera added here.
  if (shot["camera"] || system.cameras.All().empty()) {
    // The subjects' own cameras, such as a canvas's, draw over the picture's.
    Camera& camera = AddCamera(shot["camera"], stage.root, subjects, size);
    camera.SetBackground(shot["background"].Or(background));
    camera.SetOrder(std::numeric_limits<int>::min());
  }
  system.DrawCameras(target);
  return target.Read();
}

Image ContactSheet(const std::vector<Image>& pictures, int columns) {
  const int count = static_cast<int>(pictures.size());
  // The inner maximum keeps the upper bound at 1 or more, so an empty list neither breaks the
  // clamp nor leads to a division by zero.
  columns = std::clamp(columns, 1, std::max(count, 1));
  IVec2 cell(0);
  for (const Image& picture : pictures) cell = glm::max(cell, {picture.Width(), picture.Height()});
  // Rounds the rows up: 7 pictures in 3 columns need (7 + 2) / 3 = 3 rows. Picture 4, counted from
  // 0, goes to column 1 of row 1.
  Image sheet(cell.x * columns, cell.y * ((count + columns - 1) / columns));
  for (int i = 0; i < count; ++i)
    sheet.Paste(pictures[i], i % columns * cell.x, i / columns * cell.y);
  return sheet;
}

}  // namespace modara::preview
