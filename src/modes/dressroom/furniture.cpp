/*
 * Binds scene data to the dressing room's furniture: wardrobes and shoe boxes may lack either slot
 * list, while an object with a show must give both parts of its camera pose.
 */
#include "modes/dressroom/furniture.h"

#include "engine/scene/fields.h"

namespace modara {

void Wardrobe::Describe(Fields& fields) {
  fields.Optional("longClothesPositions", longClothesPositions);
  fields.Optional("normalClothesPositions", normalClothesPositions);
}

void ShoeBox::Describe(Fields& fields) {
  fields.Optional("longShoesPositions", longShoesPositions);
  fields.Optional("normalShoesPositions", normalShoesPositions);
}

void DressingObject::Describe(Fields& fields) {
  fields.Required("cameraPosition", cameraPosition);
  fields.Required("cameraEular", cameraEular);
}

}  // namespace modara
