#include "runner/level/level_pictures.h"

#include <set>

#include "engine/render/texture.h"
#include "flow/level_manager.h"
#include "foundation/data/proxies/proxy_manager.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/data/rows/level_rows.h"
#include "foundation/data/tables/tables.h"
#include "foundation/ui/ui_extension.h"
#include "runner/actors/face_hud.h"
#include "runner/level/game_manager.h"
#include "runner/level/level_confg.h"
#include "runner/pools/prefab_pool_manager.h"

namespace modara {
namespace {

/// The templates that a level's layout places, with its road and every trash that a placeholder
/// may become.
std::set<int> PiecesOf(const DRLevel& level, const LevelConfg& layout) {
  std::set<int> pieces = {level.RoadAssetId};
  for (int trash = 0; trash < GameManager::kTrashCount; ++trash) {
    pieces.insert(GameManager::kTrashFirst + trash);
  }
  const auto add = [&pieces](const PoolTransform& record) {
    if (record.AssetId != LayoutPlaceholder::TEMPLATE_ROAD_ASSETSID &&
        record.AssetId != LayoutPlaceholder::RANDOM_TRASH_ASSETSID &&
        record.AssetId != LayoutPlaceholder::RANDOM_DIAMOND_ASSETSID &&
        record.AssetId != LayoutPlaceholder::RANDOM_CLOTHES_ASSETSID) {
      pieces.insert(record.AssetId);
    }
  };
  for (const PoolTransform& record : layout.allPoolConfig) add(record);
  for (const DiamondData& record : layout.allDiamondConfig) add(record);
  for (const FlatClothesData& record : layout.allFlatConfig) add(record);
  for (const GateData& record : layout.allGateConfig) add(record);
  return pieces;
}

void Append(std::vector<const Texture*>& pictures, const std::vector<const Texture*>& more) {
  pictures.insert(pictures.end(), more.begin(), more.end());
}

}  // namespace

std::vector<const Texture*> LevelPictures() {
  const LevelManager& sequence = LevelManager::Instance();
  const PrefabPoolManager* pools = PrefabPoolManager::Instance.Get();
  if (!pools || sequence.isRewardLevel || sequence.SequenceSceneType() != SceneType::Dress) {
    return {};
  }
  // A missing row is the level's own error to report, as it starts.
  const DRLevel* row = TableOf<DRLevel>().Find(UserProxy::LevelId(sequence.mCurrentLevel()));
  if (!row) return {};
  const DRLevel& level = *row;
  std::vector<const Texture*> pictures;
  // A girl's model holds every face, and her row switches one on.
  const UserProxy& user = *ProxyManager::UserProxy();
  for (const int id : level.Players) {
    const DRPlayer* girl = user.PlayerTable.Find(id);
    const DRBodyParts* face = girl ? user.BodyPartsTable.Find(girl->Body) : nullptr;
    if (face) Append(pictures, pools->PicturesOf(girl->AssetId, "Player/" + face->ObjectName));
  }
  // The faces that pop up over the girls as they pick clothes; the photo screen's smiles share
  // their page.
  Append(pictures, pools->PicturesOf(FaceHud::kAssetId));
  if (const Ref<LevelConfg> layout = UIExtension::LoadAssetSync<LevelConfg>(level.Level_Asset_Id)) {
    for (const int piece : PiecesOf(level, *layout)) Append(pictures, pools->PicturesOf(piece));
  }
  return pictures;
}

void ReadLevelPicturesAhead() { Texture::ReadAhead(LevelPictures()); }

}  // namespace modara
