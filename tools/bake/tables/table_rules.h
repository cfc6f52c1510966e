#pragma once

#include "bake/rule.h"

// The packaged data; docs/formats/data.md describes the sources.

namespace modara::bake {

/// DataTables/X.txt to the binary DataTables/X.bytes.
Rule TableRule();

/// Checks that every table is there, and that what its rows refer to exists.
Rule TableCheckRule();

/// Checks Configs/X.csv and copies it.
Rule ConfigRule();

/// Every Localization/*.texts.json to one dictionary for each language.
Rule DictionaryRule();

}  // namespace modara::bake
