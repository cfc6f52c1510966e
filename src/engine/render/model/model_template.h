#pragma once

#include <string>

#include "engine/base/json.h"

namespace modara {

/// The model at an asset path as a template: an empty object whose children are the model's roots.
Json DescribeModel(const std::string& path);

}  // namespace modara
