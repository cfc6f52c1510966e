#pragma once

#include "foundation/data/tables/column_row.h"
#include "foundation/data/tables/experiment_group.h"

namespace modara {

/// A wearable piece or a body variant of the actor.
struct DRBodyParts : ColumnRow {
  int BodyPartType = 0;  ///< a ClothesType
  /// Child of "Player/"; a material's asset id for eyebrow colour; hex for skin.
  std::string ObjectName;
  std::string ImageName;        ///< sprite in the atlas Clothes
  bool NoPants = false;         ///< clothes that hide the pants
  bool SelectBody2 = false;     ///< shoes that need the second body mesh
  int BelongItem = 0;           ///< the suit that it belongs to
  int WalkType = 0;             ///< not read
  bool HideWhenFinish = false;  ///< its object is not switched on

  void ListColumns(Columns& column) override;

  int SelectBodyCount() const { return m_SelectBody.Count(); }
  bool GetSelectBody(int id) const { return m_SelectBody.ByKey(id); }
  bool GetSelectBodyAt(int index) const { return m_SelectBody.At(index); }

 private:
  void GeneratePropertyArray() override;

  ExperimentGroup<bool> m_SelectBody{"SelectBody"};
};

/// An actor of a level's column.
struct DRPlayer : ColumnRow {
  int AssetId = 0;       ///< asset id of the actor's template
  int Clothes_Item = 0;  ///< the suit that she starts in
  int Body = 0;          ///< BodyParts row
  int EyeBrow = 0;       ///< BodyParts row; -1 for none
  int SkinColor = 0;     ///< BodyParts row; -1 leaves the skin as it is

  void ListColumns(Columns& column) override;
};

/// A suit and the asset ids of its pick-ups; `Id` is the `BelongItem` of its pieces.
struct DRSuit : ColumnRow {
  int Suit_Asset_Id = 0;        ///< the whole suit
  bool IsDirtyClothes = false;  ///< never drawn for a random place
  int Hair_Asset_Id = 0;
  int Hat_asset_Id = 0;
  int Cloth_Asset_Id = 0;
  int Pants_Asste_Id = 0;
  int Shoes_Asset_Id = 0;
  int Prop_Asset_Id = 0;  ///< the decoration

  void ListColumns(Columns& column) override;
};

/// A piece that can be put on alone.
struct DRSingleClothes : ColumnRow {
  int BodyPartsID = 0;  ///< BodyParts row

  void ListColumns(Columns& column) override;
};

/// Furniture of the dressing room; `Id` is its item id.
struct DRDressingRoomObjects : ColumnRow {
  std::string Item;         ///< its scene object
  int UnlockCoin = 0;       ///< its price
  std::string ItemName;     ///< label of its button, shown as it is
  std::string UnlockImage;  ///< sprite in the atlas Dressing

  void ListColumns(Columns& column) override;
};

/// A display piece of the dressing room; `Id` is its asset id.
struct DRDressRoomClothes : ColumnRow {
  int ItemID = 0;       ///< not read
  int Type = 0;         ///< a DressClothesType: 0 clothes, 1 shoes
  bool Long = false;    ///< it needs a long slot
  int UnlockLevel = 0;  ///< shown once the player is above this level

  void ListColumns(Columns& column) override;
};

}  // namespace modara
