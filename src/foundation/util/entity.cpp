/*
 * Gives an entity its name and pose each time it is shown, and turns an asset id into the path
 * that the entity service loads.
 */
#include "foundation/util/entity.h"

#include "foundation/data/assets/asset_table.h"

namespace modara {

void Entity::OnInit(const UserData& userData) {
  EntityLogic::OnInit(userData);
  cachedAnimation = Object().Get<Animated>();
}

void Entity::OnShow(const UserData& userData) {
  const EntityData* data = userData.Find<EntityData>();
  // Replaced at every show, so that data from an earlier one can't linger; without new data the
  // name and pose stay as they were.
  m_EntityData = data ? std::optional(*data) : std::nullopt;
  if (!data) return;
  Object().SetName(fmt::format("[Entity {}]", data->Id));
  Object().SetLocalPose({data->Position, data->Rotation, data->Size});
}

void EntityExtension::Show(EntityService& entityComponent, EntityService::Request request,
                           int assetId) {
  const AssetInfo* info = AssetTable::AssetInfoByAssetID(assetId);
  if (!info) return;
  request.assetName = info->ProjectPath();
  entityComponent.Show(request);
}

}  // namespace modara
