#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/scene/scene_object.h"

namespace modara::preview {

/// Makes the object that a picture shows, switched and recoloured as `description` says. Components
/// of the game are left out, since there is no game around them.
SceneObject& BuildSubject(const JsonView& description);

/// The same for everything in a scene.
SceneObject& BuildScenery(const std::string& scenePath);

/// Puts the subject into the pose that `description` names, if any.
void PoseSubject(SceneObject& subject, const JsonView& description);

/// The objects at or below `root` whose name, or whose path from `root`, fits one of the shell
/// patterns. Fails on a pattern that fits nothing.
std::vector<Ref<SceneObject>> FindMatching(SceneObject& root, const JsonView& patterns);

}  // namespace modara::preview
