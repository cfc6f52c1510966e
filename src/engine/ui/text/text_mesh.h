#pragma once

#include <optional>

#include "engine/ui/drawing/ui_mesh.h"
#include "engine/ui/text/paragraph.h"

namespace modara {

/// The colours of a label and the shape of its outline.
struct TextPaint {
  /// Its alpha fades the whole label.
  Color fill;
  /// The fill shades to this at the baseline.
  std::optional<Color> fillBottom;
  /// No outline and no drop copy without it.
  std::optional<Color> outline;
  /// How far the outline reaches beyond the glyphs, in units; by default it follows their size.
  std::optional<float> outlineWidth;
  /// How far below the label its solid copy lies, in ems.
  float drop = 0.08f;
  bool underline = false;
};

/// Fills `mesh` with a label, back to front: the drop copy, the outline and the fill, and colour
/// glyphs in a mesh of its `front`, which neither the outline nor the drop copy has.
void BuildTextMesh(const TextBlock& block, const RichText& text, const TextPaint& paint,
                   UiMesh& mesh);

}  // namespace modara
