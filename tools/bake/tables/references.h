#pragma once

#include "bake/job.h"

namespace modara::bake {

/// Reads the baked tables and throws a `ContentError` that names the table, the row and the column
/// of every reference that leads nowhere: to a row, an asset id, a UI text, a sprite or a file.
void CheckReferences(Job& job);

}  // namespace modara::bake
