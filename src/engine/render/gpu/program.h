#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/math.h"

namespace modara {

/// A pair of GLSL ES 3.00 shaders, compiled when first used. The sources leave out the version and
/// the default precision, and give their inputs' locations.
class Program {
 public:
  Program(std::string vertexSource, std::string fragmentSource);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  /// Throws with the compiler's message when a source is wrong.
  void Use();

  /// Set a uniform of the program in use. `name` is a literal; one that the shaders lack is
  /// ignored.
  void Set(const char* name, int value);
  void Set(const char* name, float value);
  void Set(const char* name, Vec2 value);
  void Set(const char* name, Vec3 value);
  void Set(const char* name, Vec4 value);
  void Set(const char* name, const Mat4& value);

 private:
  void Link();
  int Location(const char* name);

  std::string vertexSource;
  std::string fragmentSource;
  unsigned id = 0;
  std::vector<std::pair<std::string_view, int>> locations;
};

}  // namespace modara
