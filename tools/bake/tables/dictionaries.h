#pragma once

#include "bake/job.h"

namespace modara::bake {

/// Writes Localization/uiText_<Language>.csv for each of the game's languages from the job's
/// sources. Throws for a key that is used twice, a missing language, a text that a dictionary can't
/// hold, and placeholders that differ from the English ones.
void BakeDictionaries(Job& job);

}  // namespace modara::bake
