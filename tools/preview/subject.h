#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/scene/scene_object.h"

namespace modara::preview {

/// Lets only components of these types come to life in a picture. Those of other listed types are
/// read and checked with the rest, so that the handlers that they declare can be bound, but they
/// are taken off before the picture comes to life, since no game runs around them. Left unset,
/// every listed type comes to life; a type that is not listed is always left out.
void LiveOnly(std::vector<std::string> types);

/// Makes the object that a picture shows, switched and recoloured as `description` says.
SceneObject& BuildSubject(const JsonView& description);

/// The same for everything in a scene.
SceneObject& BuildScenery(const std::string& scenePath);

/// Puts the subject into the pose that `description` names, if any.
void PoseSubject(SceneObject& subject, const JsonView& description);

/// The objects at or below `root` whose name, or whose path from `root`, fits one of the shell
/// patterns. Fails on a pattern that fits nothing.
std::vector<Ref<SceneObject>> FindMatching(SceneObject& root, const JsonView& patterns);

}  // namespace modara::preview
