#pragma once

#include <cstddef>

namespace modara {

/// Gets the usual shaders compiled ahead of need. A driver compiles one when it first draws with
/// it, which takes a software renderer 20 to 100 ms: unnoticed behind a loading page, a stutter in
/// play.
class ShaderWarmUp {
 public:
  bool IsDone() const;
  /// Compiles the next one, if any is left. Call it between frames.
  void Step();

 private:
  size_t next = 0;
};

}  // namespace modara
