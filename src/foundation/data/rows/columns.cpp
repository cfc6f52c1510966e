/*
 * Each row class hands its fields, one after another, to a Columns visitor, and the field's type
 * decides how the cell is read. ColumnRow::ListAllColumns shows Id before it calls these lists, so
 * a list starts at the second stored value. The readers in column_row.cpp go by position and use
 * the name only to label an error, so swapping two lines of the same type loads wrong values
 * without a complaint. Once the cells are in, ParseDataRow calls GeneratePropertyArray, where the
 * rows with test variants copy them into keyed groups.
 */
#include "foundation/data/rows/app_rows.h"
#include "foundation/data/rows/clothes_rows.h"
#include "foundation/data/rows/level_rows.h"
#include "foundation/data/rows/photo_rows.h"
#include "foundation/data/rows/reward_rows.h"

// The order of the columns here is the order of the cells in both forms of a table.

namespace modara {

void DRScene::ListColumns(Columns& column) {
  column("AssetName", AssetName);
  column("BackgroundMusicId", BackgroundMusicId);
}

void DRUIForm::ListColumns(Columns& column) {
  column("AssetName", AssetName);
  column("UIGroupName", UIGroupName);
  column("UIResolution", UIResolution);
  column("AllowMultiInstance", AllowMultiInstance);
  column("PauseCoveredUIForm", PauseCoveredUIForm);
  column("Mutex", Mutex);
}

void DRSound::ListColumns(Columns& column) {
  column("AssetId", AssetId);
  column("SoundGroup", SoundGroup);
  column("SpatialBlend", SpatialBlend);
  column("Time", Time);
  column("Volume", Volume);
  column("Priority", Priority);
  column("MaxDistance", MaxDistance);
  column("DopplerLevel", DopplerLevel);
  column("Pitch", Pitch);
  column("Loop", Loop);
}

void DRBodyParts::ListColumns(Columns& column) {
  column("BodyPartType", BodyPartType);
  column("ObjectName", ObjectName);
  column("ImageName", ImageName);
  column("NoPants", NoPants);
  column("SelectBody2", SelectBody2);
  column("BelongItem", BelongItem);
  column("WalkType", WalkType);
  column("HideWhenFinish", HideWhenFinish);
}

// Runs after the cells are read, so the group gets this row's SelectBody2 and not the field's
// initial value. The key 2 is the number at the end of the column's name.
void DRBodyParts::GeneratePropertyArray() { m_SelectBody.variants = {{2, SelectBody2}}; }

void DRPlayer::ListColumns(Columns& column) {
  column("AssetId", AssetId);
  column("Clothes_Item", Clothes_Item);
  column("Body", Body);
  column("EyeBrow", EyeBrow);
  column("SkinColor", SkinColor);
}

void DRSuit::ListColumns(Columns& column) {
  column("Suit_Asset_Id", Suit_Asset_Id);
  column("IsDirtyClothes", IsDirtyClothes);
  column("Hair_Asset_Id", Hair_Asset_Id);
  column("Hat_asset_Id", Hat_asset_Id);
  column("Cloth_Asset_Id", Cloth_Asset_Id);
  column("Pants_Asste_Id", Pants_Asste_Id);
  column("Shoes_Asset_Id", Shoes_Asset_Id);
  column("Prop_Asset_Id", Prop_Asset_Id);
}

void DRSingleClothes::ListColumns(Columns& column) { column("BodyPartsID", BodyPartsID); }

void DRDressingRoomObjects::ListColumns(Columns& column) {
  column("Item", Item);
  column("UnlockCoin", UnlockCoin);
  column("ItemName", ItemName);
  column("UnlockImage", UnlockImage);
}

void DRDressRoomClothes::ListColumns(Columns& column) {
  column("ItemID", ItemID);
  column("Type", Type);
  column("Long", Long);
  column("UnlockLevel", UnlockLevel);
}

void DRLevel::ListColumns(Columns& column) {
  column("LevelType", LevelType);
  column("Level_Asset_Id", Level_Asset_Id);
  column("ThemeName", ThemeName);
  // The text cell "4,7" becomes the list 4, 7. The binary form stores the same list as the count 2
  // and two values, 12 bytes in all.
  column("Players", Players);
  // An int despite its name: the text cell holds a number, and True would be rejected.
  column("UseCamera", UseCamera);
  column("RoadAssetId", RoadAssetId);
  column("PrevireImageAssetId", PrevireImageAssetId);
  column("InitAnimationState", InitAnimationState);
  column("InitAnimationStateTest", InitAnimationStateTest);
  column("DialogId", DialogId);
  column("SpecialPlot", SpecialPlot);
  column("LevelBGColorId", LevelBGColorId);
}

// The columns that the game doesn't read are listed too, because each takes up a cell. Without
// LevelType, LevelTypeTest would be filled from LevelType's cell and every later column would be
// off by one.
void DRLevelSequence::ListColumns(Columns& column) {
  column("LevelType", LevelType);
  column("LevelTypeTest", LevelTypeTest);
  column("LevelId", LevelId);
  column("LevelIdTest", LevelIdTest);
}

void DRLevelBgColor::ListColumns(Columns& column) {
  column("WaterMat", WaterMat);
  column("SkyMat", SkyMat);
  // Kept as text; loading the row doesn't check that it is a colour.
  column("FogColor", FogColor);
}

void DRConnectLevel::ListColumns(Columns& column) {
  column("ThemeName", ThemeName);
  // The lists pair up by position: "11,12" on the left and "21,22" on the right make the pairs 11
  // with 21 and 12 with 22.
  column("ConnectClothesLeft", ConnectClothesLeft);
  column("ConnectClothesRight", ConnectClothesRight);
}

void DRPairLevel::ListColumns(Columns& column) { column("PairClothes", PairClothes); }

void DRThemeLogic::ListColumns(Columns& column) {
  column("LevelCount", LevelCount);
  column("LevelCountTest2", LevelCountTest2);
  column("NextThemeIcon", NextThemeIcon);
  column("NextThemeImageTest1", NextThemeImageTest1);
  column("NextThemeImageTest2", NextThemeImageTest2);
}

// The groups hold copies, so a later change to a field doesn't reach them. Keys and indices
// differ: GetLevelCountTest(2) and GetLevelCountTestAt(0) both give LevelCountTest2, while
// GetLevelCountTest(1) throws.
void DRThemeLogic::GeneratePropertyArray() {
  m_LevelCountTest.variants = {{2, LevelCountTest2}};
  m_NextThemeImageTest.variants = {{1, NextThemeImageTest1}, {2, NextThemeImageTest2}};
}

void DRDialog::ListColumns(Columns& column) {
  column("ThemeId", ThemeId);
  column("PlayerIdx", PlayerIdx);
  // The text form splits the line at "|" before it looks at quotes, so a message can't contain
  // that character, even inside quotes.
  column("Message", Message);
  column("ImageMessage", ImageMessage);
}

void DRTeamPose::ListColumns(Columns& column) {
  column("PlayerCount", PlayerCount);
  column("PositionX", PositionX);
  column("PositionZ", PositionZ);
}

void DRCombinatePose::ListColumns(Columns& column) {
  column("PlayerNum", PlayerNum);
  column("Name", Name);
  column("LocalizationKey", LocalizationKey);
  column("PropIconAid", PropIconAid);
  column("PoseId", PoseId);
}

// Element i of all five lists belongs to photo i. Widths "300,200" with rotations "0,15" make the
// second photo 200 wide and turned by 15 degrees.
void DRPhotoRect::ListColumns(Columns& column) {
  column("PhotoWidth", PhotoWidth);
  column("PhotoHeight", PhotoHeight);
  column("AnchoredX", AnchoredX);
  column("AnchoredY", AnchoredY);
  column("RotationZ", RotationZ);
}

void DRComment::ListColumns(Columns& column) { column("Content", Content); }

// The text line "note|4|Hat|2|hat|0" gives Id 4, Desc "Hat", Type 2, IconName "hat" and
// DefaultCount 0; "note" is skipped. Without the last cell, loading fails with an error that names
// DefaultCount.
void DRItem::ListColumns(Columns& column) {
  column("Desc", Desc);
  column("Type", Type);
  column("IconName", IconName);
  column("DefaultCount", DefaultCount);
}

void DRAdModule::ListColumns(Columns& column) {
  column("ModuleType", ModuleType);
  // In the binary form a string column such as this holds only an index into the table's shared
  // strings.
  column("Module", Module);
  column("ShowLevel", ShowLevel);
  column("Priority", Priority);
  column("AppearTime", AppearTime);
  column("MustAppearRate", MustAppearRate);
  column("AdPlacement", AdPlacement);
  column("UIFormType", UIFormType);
}

void DRRewardRnd::ListColumns(Columns& column) {
  column("Type", Type);
  column("ItemId", ItemId);
  column("Chance", Chance);
  column("Num", Num);
  column("ImageName", ImageName);
}

void DRTitle::ListColumns(Columns& column) {
  column("TitleName", TitleName);
  column("LocalizationKey", LocalizationKey);
}

void DRFakeUserName::ListColumns(Columns& column) { column("Name", Name); }

}  // namespace modara
