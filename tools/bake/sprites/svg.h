#pragma once

#include <string>
#include <string_view>

#include "bake/job.h"
#include "engine/render/image.h"

namespace modara::bake {

/// Draws an SVG document at `scale` pixels for each unit of its width and height. Throws when the
/// text is no SVG or has no size.
Image RenderSvg(std::string_view svg, float scale = 1);

/// An SVG source with the palette's names filled in.
struct SvgSource {
  /// The two together, ready to be drawn.
  std::string Document() const;

  std::string own;
  /// The contents of the files that its `<?include Path/Name?>` lines name.
  std::string definitions;
};

SvgSource ReadSvgSource(Job& job, const std::string& path);

/// The document of an SVG source.
std::string ReadSvg(Job& job, const std::string& path);

}  // namespace modara::bake
