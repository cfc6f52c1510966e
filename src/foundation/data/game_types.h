#pragma once

#include "engine/base/enum_names.h"

// The tables hold these as plain numbers.

namespace modara {

/// A play scene and its mode; also the id of its row in the Scene table.
enum class SceneType {
  None = 0,
  Dress = 1,
  SortOut = 2,
  Connect = 3,
  ChooseClothes = 4,
  Puzzle = 5,
  Pair = 6,
  Dressroom = 7,
};

/// The kind of a runner level.
enum class LevelType { Normal = 1, Reward = 2, Parttner = 3 };

/// A slot of an actor's outfit; `Suit` is all of them at once.
enum class ClothesType {
  Hair = 0,
  EyebrowColor = 1,
  Clothes = 2,
  Pants = 3,
  Shoes = 4,
  Hat = 5,
  Decorations = 6,
  Skin = 7,
  Body = 8,
  EyebrowShape = 9,
  Suit = 9999,
};

constexpr auto NamesOf(ClothesType) {
  using enum ClothesType;
  return std::to_array<EnumName<ClothesType>>({{Hair, "Hair"},
                                               {EyebrowColor, "EyebrowColor"},
                                               {Clothes, "Clothes"},
                                               {Pants, "Pants"},
                                               {Shoes, "Shoes"},
                                               {Hat, "Hat"},
                                               {Decorations, "Decorations"},
                                               {Skin, "Skin"},
                                               {Body, "Body"},
                                               {EyebrowShape, "EyebrowShape"},
                                               {Suit, "Suit"}});
}

/// The quality of a pick-up.
enum class ClothesCleanType { Good = 0, Normal = 1, Bad = 2 };

constexpr auto NamesOf(ClothesCleanType) {
  using enum ClothesCleanType;
  return std::to_array<EnumName<ClothesCleanType>>(
      {{Good, "Good"}, {Normal, "Normal"}, {Bad, "Bad"}});
}

/// Where a display piece of the dressing room goes.
enum class DressClothesType { Clothes = 0, Shoes = 1 };

/// Granting a `Prop` also credits its currency.
enum class ItemType { Prop = 1, Collect1 = 2, Collect2 = 3 };

/// The item ids of the currencies.
struct ItemPropId {
  static constexpr int Coin = 1;
  static constexpr int Cash = 3;
};

}  // namespace modara
