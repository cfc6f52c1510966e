#pragma once

#include "bake/figures/shape.h"

// The kinds of shape that a piece is made of. docs/formats/outfits.md lists their keys.

namespace modara::bake {

// tops.cpp
void Bodice(Shape& shape);
void Sleeve(Shape& shape);
void Belt(Shape& shape);
void Ribbon(Shape& shape);
void Piping(Shape& shape);

// skirt.cpp
void Skirt(Shape& shape);

// legs.cpp
void TrouserLeg(Shape& shape);
void Legwear(Shape& shape);
void HeeledShoe(Shape& shape);
void Trainer(Shape& shape);
/// The bare right foot, on tiptoe as a heeled shoe holds it.
Surface BareFoot(const Physique& body);

// fringes.cpp
void HairCap(Shape& shape);
void SweptFringe(Shape& shape);
void PartedFringe(Shape& shape);
void Bangs(Shape& shape);
void Quiff(Shape& shape);
void Tendril(Shape& shape);
void Strays(Shape& shape);

// tresses.cpp
void FreeLock(Shape& shape);
void Fall(Shape& shape);
void Tail(Shape& shape);
void Braid(Shape& shape);
void Bun(Shape& shape);
void Ringlet(Shape& shape);

// accessories.cpp
void Dome(Shape& shape);
void Peak(Shape& shape);
void Headband(Shape& shape);
void Crown(Shape& shape);
void Glasses(Shape& shape);
void Smudges(Shape& shape);
void Mitten(Shape& shape);

// ornaments.cpp
void Ball(Shape& shape);
void Fluff(Shape& shape);
void Gem(Shape& shape);
void Hoop(Shape& shape);
void Turned(Shape& shape);
void Pipe(Shape& shape);
void Bow(Shape& shape);
void Bag(Shape& shape);
void Cushion(Shape& shape);
void Star(Shape& shape);
void Heart(Shape& shape);
void Leaf(Shape& shape);
void Flower(Shape& shape);

}  // namespace modara::bake
