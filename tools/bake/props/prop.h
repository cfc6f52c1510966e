#pragma once

#include <functional>
#include <string>

#include "bake/modelling/model.h"
#include "bake/rule.h"

namespace modara::bake {

/// Answers the source of a prop, given its path with no extension; an absent view when it has none.
using PropReader = std::function<JsonView(const std::string& path)>;

/// Builds a prop as docs/formats/models.md describes it. Bad content is a `ContentError`.
Model BuildProp(const JsonView& source, const PropReader& read);

/// Bakes each `X.model.json` that has shapes of its own into `X.glb`.
Rule PropRule();

}  // namespace modara::bake
