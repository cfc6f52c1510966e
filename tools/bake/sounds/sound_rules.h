#pragma once

#include "bake/rule.h"

namespace modara::bake {

/// `*.sound.json` becomes a WAV file.
Rule SoundRule();
/// The instruments that every score shares.
Rule InstrumentsRule();

}  // namespace modara::bake
