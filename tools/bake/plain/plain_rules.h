#pragma once

#include <string>

#include "bake/rule.h"

namespace modara::bake {

/// Name.`kind`.json becomes Name.`extension`: the same JSON, checked for syntax, without comments.
Rule JsonRule(const std::string& kind, const std::string& extension);

/// Lists every baked file named Name#id in Configs/AssetTable.xml. An id used twice is an error.
Rule AssetTableRule();

}  // namespace modara::bake
