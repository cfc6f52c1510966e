#pragma once

#include "engine/storage/key_value_store.h"

namespace modara {

/// The engine's own store: prefs.json in the data folder. Throws while no folder is open.
KeyValueStore& Prefs();

}  // namespace modara
