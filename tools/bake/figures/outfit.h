#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/figures/physique.h"
#include "bake/figures/slot.h"
#include "bake/job.h"
#include "bake/modelling/model.h"

namespace modara::bake {

using Pieces = std::map<Slot, ModelMesh>;

/// One source of the wardrobe.
struct Outfit {
  /// The source's path with no extension, which is also that of its loose models.
  std::string path;
  std::string name;
  int item = 0;
  JsonView source;

  /// What the piece is called in the figures' models and among the icons.
  std::string PieceName(Slot slot) const { return name + std::string(NameOf(slot)); }
  int PieceId(Slot slot) const { return item * 10 + static_cast<int>(slot); }
  /// Its clothes reach below the hips, and so need no pants.
  bool IsDress() const;
};

/// The slots that every outfit fills.
inline constexpr std::array kWornSlots = {Slot::Hair,  Slot::Clothes, Slot::Pants,
                                          Slot::Shoes, Slot::Hat,     Slot::Decorations};

Outfit ParseOutfit(const JsonView& source, const std::string& path);
std::vector<Outfit> ReadWardrobe(Job& job);

/// Builds those pieces that `source` has.
Pieces BuildPieces(const JsonView& source, const Physique& body, Use use);

}  // namespace modara::bake
