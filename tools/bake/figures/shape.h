#pragma once

#include <set>
#include <string>

#include "bake/figures/paint.h"
#include "bake/figures/physique.h"
#include "bake/figures/slot.h"

namespace modara::bake {

/// One entry of a piece's "shapes" while its kind builds it: the entry's keys, its paint, the body
/// that it is cut for, and what has been built so far.
class Shape {
 public:
  /// The entry's own paint keys change `inherited`.
  Shape(JsonView source, const Physique& body, Slot slot, const Paint& inherited);

  /// A key of the entry, which may be absent.
  JsonView operator[](const char* key);
  /// Fails on a key that nothing has asked for, which is how typing errors are caught.
  void RefuseUnreadKeys() const;

  void Add(Surface surface) { paint.AddTo(mesh, std::move(surface)); }
  /// Adds a trimming in a plain colour.
  void Add(Surface surface, const JsonView& color) {
    paint.Plain(color.As<Color>()).AddTo(mesh, std::move(surface));
  }

  const Physique& body;
  const Slot slot;
  Paint paint;
  ModelMesh mesh;

 private:
  JsonView source;
  std::set<std::string> readKeys;
};

/// Builds the piece that `source` describes, skinned to the figure.
ModelMesh BuildPiece(const JsonView& source, const Physique& body, Slot slot, Use use);

}  // namespace modara::bake
