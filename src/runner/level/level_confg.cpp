/*
 * Maps the keys of a layout template to the fields of its records and components.
 * `PoolTransform::Describe` isn't virtual, so each derived record calls it by name before adding
 * its own keys; without that call the record's asset id and placement would go undescribed.
 */
#include "runner/level/level_confg.h"

#include "engine/scene/fields.h"

namespace modara {

void PoolTransform::Describe(Fields& fields) {
  // The only required key of a record; the rest fall back to the struct's defaults, such as a
  // height of 5.14 and a scale of 1.
  fields.Required("AssetId", AssetId);
  fields.Optional("WorldPos", WorldPos);
  fields.Optional("WorldRotation", WorldRotation);
  fields.Optional("WorldScale", WorldScale);
  fields.Optional("Index", Index);
}

void DiamondData::Describe(Fields& fields) {
  PoolTransform::Describe(fields);
  fields.Optional("diamond", diamond);
}

void FlatClothesData::Describe(Fields& fields) {
  PoolTransform::Describe(fields);
  fields.Optional("clothesCleanType", clothesCleanType);
  fields.Optional("moveable", moveable);
}

void GateData::Describe(Fields& fields) {
  PoolTransform::Describe(fields);
  fields.Optional("indexsOfClothes", indexsOfClothes);
  fields.Optional("clothesCleanType", clothesCleanType);
  fields.Optional("gateName", gateName);
}

void LevelConfg::Describe(Fields& fields) {
  fields.Optional("HasEnv", HasEnv);
  fields.Optional("NewLevel", NewLevel);
  fields.Optional("allPoolConfig", allPoolConfig);
  fields.Optional("allDiamondConfig", allDiamondConfig);
  fields.Optional("allFlatConfig", allFlatConfig);
  fields.Optional("allGateConfig", allGateConfig);
}

void Level::Describe(Fields& fields) {
  fields.Optional("HasEnv", HasEnv);
  fields.Optional("NewLevel", NewLevel);
}

}  // namespace modara
