#pragma once

#include "engine/base/enum_names.h"

namespace modara::bake {

/// The pieces of an outfit. A slot's number is the last digit of its ids.
enum class Slot { Hair = 0, Clothes = 2, Pants = 3, Shoes = 4, Hat = 5, Decorations = 6, Suit = 9 };

constexpr auto NamesOf(Slot) {
  using enum Slot;
  return std::to_array<EnumName<Slot>>({{Hair, "Hair"},
                                        {Clothes, "Clothes"},
                                        {Pants, "Pants"},
                                        {Shoes, "Shoes"},
                                        {Hat, "Hat"},
                                        {Decorations, "Decorations"},
                                        {Suit, "Suit"}});
}

/// A piece is built twice: for the figure, and to lie about by itself.
enum class Use { Worn, Loose };

constexpr auto NamesOf(Use) {
  return std::to_array<EnumName<Use>>({{Use::Worn, "worn"}, {Use::Loose, "loose"}});
}

}  // namespace modara::bake
