/*
 * Ties each table name to the row type that its lines are parsed into. LoadDataTable looks a name
 * up here, and a table without an entry is skipped there silently, so a new row class needs a line
 * in this list before it can be loaded by name.
 */
#include "foundation/data/tables/table_list.h"

#include "foundation/data/rows/app_rows.h"
#include "foundation/data/rows/clothes_rows.h"
#include "foundation/data/rows/level_rows.h"
#include "foundation/data/rows/photo_rows.h"
#include "foundation/data/rows/reward_rows.h"

namespace modara {

std::span<const TableEntry> AllTables() {
  // Static, so it is built once, on the first call, and the span and the pointers from FindTable
  // stay valid afterwards.
  static const TableEntry tables[] = {
      {"Scene", RowType::Of<DRScene>()},
      {"UIForm", RowType::Of<DRUIForm>()},
      {"Sound", RowType::Of<DRSound>()},
      {"Item", RowType::Of<DRItem>()},
      {"BodyParts", RowType::Of<DRBodyParts>()},
      {"Player", RowType::Of<DRPlayer>()},
      {"Suit", RowType::Of<DRSuit>()},
      {"Level", RowType::Of<DRLevel>()},
      {"Title", RowType::Of<DRTitle>()},
      {"FakeUserName", RowType::Of<DRFakeUserName>()},
      {"TeamPose", RowType::Of<DRTeamPose>()},
      {"ThemeLogic", RowType::Of<DRThemeLogic>()},
      {"PhotoRect", RowType::Of<DRPhotoRect>()},
      {"Comment", RowType::Of<DRComment>()},
      {"ConnectLevel", RowType::Of<DRConnectLevel>()},
      {"PairLevel", RowType::Of<DRPairLevel>()},
      {"LevelSequence", RowType::Of<DRLevelSequence>()},
      {"SingleClothes", RowType::Of<DRSingleClothes>()},
      {"CombinatePose", RowType::Of<DRCombinatePose>()},
      {"DressingRoomObjects", RowType::Of<DRDressingRoomObjects>()},
      {"DressRoomClothes", RowType::Of<DRDressRoomClothes>()},
      {"AdModule", RowType::Of<DRAdModule>()},
      {"RewardRnd", RowType::Of<DRRewardRnd>()},
      {"Dialog", RowType::Of<DRDialog>()},
      {"LevelBgColor", RowType::Of<DRLevelBgColor>()},
  };
  return tables;
}

const TableEntry* FindTable(std::string_view name) {
  for (const TableEntry& table : AllTables()) {
    // The match is exact and case-sensitive: "level" finds nothing, and neither does
    // "Level_Extra", whose suffix the caller has to cut off first.
    if (table.name == name) return &table;
  }
  return nullptr;
}

}  // namespace modara
