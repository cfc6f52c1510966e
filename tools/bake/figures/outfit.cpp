/*
 * Reads outfit sources and builds their pieces slot by slot. ParseOutfit insists on all worn
 * slots, while BuildPieces accepts gaps, because a figure's own "wears" goes through it without
 * that check.
 */
#include "bake/figures/outfit.h"

#include <algorithm>
#include <cctype>

#include "bake/figures/shape.h"

namespace modara::bake {
namespace {

// Sources spell slots with a small first letter, so only that letter changes.
std::string KeyOf(Slot slot) {
  std::string key(NameOf(slot));
  key[0] = static_cast<char>(std::tolower(key[0]));
  return key;
}

}  // namespace

bool Outfit::IsDress() const {
  constexpr float kBelowHips = 0.8f;
  // The hem is read only on skirts. One at 0.7 makes a dress, one at 0.85 does not.
  return std::ranges::any_of(source["clothes"]["shapes"].Elements(), [](const JsonView& shape) {
    return shape["kind"].As<std::string>() == "skirt" && shape["hem"].As<float>() < kBelowHips;
  });
}

Outfit ParseOutfit(const JsonView& source, const std::string& path) {
  source.AllowOnly({"item", "hair", "clothes", "pants", "shoes", "hat", "decorations"});
  for (const Slot slot : kWornSlots) {
    if (!source[KeyOf(slot)]) source[KeyOf(slot)].Fail("every outfit needs this piece");
  }
  // "Models/Outfits/Red.outfit.json" gives the path "Models/Outfits/Red" and the name "Red".
  // Without a slash the whole stem is the name.
  const std::string stem = WithoutExtensions(path);
  return {stem, stem.substr(stem.rfind('/') + 1), source["item"].As<int>(), source};
}

std::vector<Outfit> ReadWardrobe(Job& job) {
  std::vector<Outfit> outfits;
  for (const std::string& path : job.List("Models/Outfits", ".outfit.json")) {
    outfits.push_back(ParseOutfit(job.ReadJson(path), path));
  }
  return outfits;
}

Pieces BuildPieces(const JsonView& source, const Physique& body, Use use) {
  Pieces pieces;
  for (const Slot slot : kWornSlots) {
    // An absent piece gets no entry in the map, not an empty one.
    if (const JsonView piece = source[KeyOf(slot)])
      pieces[slot] = BuildPiece(piece, body, slot, use);
  }
  return pieces;
}

}  // namespace modara::bake
