#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/job.h"

namespace modara::bake {

/// The named colours and colour ramps that SVG sources refer to with a "$".
class Palette {
 public:
  static constexpr const char* kSource = "Art/Palette.json";

  explicit Palette(Job& job);

  /// Repeats each element with a `data-ramps` attribute once for each ramp, as `id_ramp`, and
  /// replaces every `$name`. Throws at a name that it doesn't know.
  std::string Apply(std::string svg) const;

  /// The gradients that `$face` refers to, to be put into the document once.
  const std::string& Gradients() const { return gradients; }

 private:
  std::string Repeat(const std::string& element, const std::string& id,
                     const std::string& rampList) const;

  /// Keys are "ink" or "gold.lip".
  std::map<std::string, std::string, std::less<>> colours;
  std::string allRamps;
  std::string gradients;
};

}  // namespace modara::bake
