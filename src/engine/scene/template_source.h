#pragma once

#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace modara {

/// Reads the descriptions of templates and scenes, with every `base` merged in, so that what it
/// returns is a plain tree of objects. Failures are `ContentError`s.
class TemplateSource {
 public:
  static JsonView ReadTemplate(const std::string& path);
  static JsonView ReadScene(const std::string& path);
  /// The same for a description that is already at hand.
  static JsonView Resolve(const JsonView& description);
  static bool Exists(std::string_view path);

  /// Lets another kind of file, such as a model, serve as a template. `describe` is given the asset
  /// path and answers as a template file would.
  using Describer = Json (*)(const std::string& path);
  static void AddKind(std::string extension, Describer describe);

  static void ClearCache();
};

}  // namespace modara
