#pragma once

#include "foundation/data/tables/column_row.h"

namespace modara {

/// Where the actors of a group pose stand, in hundredths of a unit from its centre.
struct DRTeamPose : ColumnRow {
  int PlayerCount = 0;
  std::vector<int> PositionX;  ///< for each actor
  std::vector<int> PositionZ;  ///< for each actor

  void ListColumns(Columns& column) override;
};

/// A group pose of the pose picker; `Id` is its item id.
struct DRCombinatePose : ColumnRow {
  int PlayerNum = 0;            ///< team size
  std::string Name;             ///< shown as it is
  std::string LocalizationKey;  ///< not read
  int PropIconAid = 0;          ///< asset id of its icon
  int PoseId = 0;               ///< TeamPose row

  void ListColumns(Columns& column) override;
};

/// A layout of the photo screen; each column has one element for each photo.
struct DRPhotoRect : ColumnRow {
  std::vector<int> PhotoWidth;
  std::vector<int> PhotoHeight;
  std::vector<int> AnchoredX;
  std::vector<int> AnchoredY;
  std::vector<int> RotationZ;  ///< degrees

  void ListColumns(Columns& column) override;
};

/// A comment bubble of the photo screen; ids run from 1 without gaps.
struct DRComment : ColumnRow {
  std::string Content;

  void ListColumns(Columns& column) override;
};

}  // namespace modara
