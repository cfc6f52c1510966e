#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/base/type_name.h"

namespace modara {

/// A module of game data, whose five steps the `DataManager` runs. Make its class known to scenes
/// with `ClassRegistry<Data>::Add`.
class Data : public Tracked {
 public:
  /// The full name of its class.
  virtual std::string Name() const { return "modara::" + TypeName(typeid(*this)); }

  virtual void Init() = 0;
  virtual void Preload() = 0;
  virtual void Load() = 0;
  virtual void Unload() = 0;
  virtual void Shutdown() = 0;
};

}  // namespace modara
