#pragma once

namespace modara {

enum class DepthUse { None, Test, TestAndWrite };
enum class Cull { None, Back, Front };

/// The fixed-function state of a draw. Whoever draws applies a whole one first.
struct DrawState {
  /// Blends premultiplied colours; a colour with alpha 0 is added.
  bool blend = false;
  DepthUse depth = DepthUse::None;
  Cull cull = Cull::None;
  /// The geometry is reflected, so that its front faces wind the other way.
  bool mirrored = false;

  void Apply() const;
};

}  // namespace modara
