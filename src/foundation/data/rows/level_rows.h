#pragma once

#include "foundation/data/tables/column_row.h"
#include "foundation/data/tables/experiment_group.h"

namespace modara {

/// A runner level.
struct DRLevel : ColumnRow {
  int LevelType = 0;               ///< 1 normal, 2 reward, 3 partner
  int Level_Asset_Id = 0;          ///< asset id of its layout
  std::string ThemeName;           ///< dictionary key of its title
  std::vector<int> Players;        ///< Player rows of its column; four at most
  int UseCamera = 0;               ///< index into the game cameras
  int RoadAssetId = 0;             ///< asset id that replaces the road placeholder
  int PrevireImageAssetId = 0;     ///< asset id of its preview picture
  int InitAnimationState = 0;      ///< 0 starts the actors in a random pose
  int InitAnimationStateTest = 0;  ///< not read
  int DialogId = 0;                ///< Dialog theme after the photos; 0 for none
  std::string SpecialPlot;         ///< plot scene after that dialogue; "0" for none
  int LevelBGColorId = 0;          ///< LevelBgColor row

  void ListColumns(Columns& column) override;
};

/// An entry of the level sequence, which is played in table order.
struct DRLevelSequence : ColumnRow {
  int LevelType = 0;      ///< not read
  int LevelTypeTest = 0;  ///< a SceneType
  int LevelId = 0;        ///< not read
  int LevelIdTest = 0;    ///< row of that mode's table

  void ListColumns(Columns& column) override;
};

/// A colouring of a runner level's background.
struct DRLevelBgColor : ColumnRow {
  int WaterMat = 0;      ///< asset id
  int SkyMat = 0;        ///< asset id
  std::string FogColor;  ///< "#" and hexadecimal digits

  void ListColumns(Columns& column) override;
};

/// A level of the connect mode.
struct DRConnectLevel : ColumnRow {
  std::string ThemeName;                 ///< not read
  std::vector<int> ConnectClothesLeft;   ///< BodyParts rows
  std::vector<int> ConnectClothesRight;  ///< their partners, in the same order

  void ListColumns(Columns& column) override;
};

/// A level of the pair mode.
struct DRPairLevel : ColumnRow {
  std::vector<int> PairClothes;  ///< asset ids; each is placed twice

  void ListColumns(Columns& column) override;
};

/// A theme: a run of consecutive levels. Read it through `DRThemeLogicExtension`.
struct DRThemeLogic : ColumnRow {
  int LevelCount = 0;               ///< not read
  int LevelCountTest2 = 0;          ///< its number of levels; negative ends the list
  std::string NextThemeIcon;        ///< sprite of the next theme
  std::string NextThemeImageTest1;  ///< not read
  std::string NextThemeImageTest2;  ///< picture below "UnlockClothes/" of what it unlocks

  void ListColumns(Columns& column) override;

  int LevelCountTestCount() const { return m_LevelCountTest.Count(); }
  int GetLevelCountTest(int id) const { return m_LevelCountTest.ByKey(id); }
  int GetLevelCountTestAt(int index) const { return m_LevelCountTest.At(index); }

  int NextThemeImageTestCount() const { return m_NextThemeImageTest.Count(); }
  std::string GetNextThemeImageTest(int id) const { return m_NextThemeImageTest.ByKey(id); }
  std::string GetNextThemeImageTestAt(int index) const { return m_NextThemeImageTest.At(index); }

 private:
  void GeneratePropertyArray() override;

  ExperimentGroup<int> m_LevelCountTest{"LevelCountTest"};
  ExperimentGroup<std::string> m_NextThemeImageTest{"NextThemeImageTest"};
};

/// The variant of a theme that the game plays.
struct DRThemeLogicExtension {
  static int GetLevelCount(const DRThemeLogic& themeLogic) { return themeLogic.LevelCountTest2; }
  static const std::string& GetNextThemeImage(const DRThemeLogic& themeLogic) {
    return themeLogic.NextThemeImageTest2;
  }
};

/// A line of dialogue; a dialogue is the rows of one theme, in table order.
struct DRDialog : ColumnRow {
  int ThemeId = 0;
  int PlayerIdx = 0;     ///< the speaker; 1 is the player
  std::string Message;   ///< "#" separates choices; "{0}" is the player's name
  int ImageMessage = 0;  ///< asset id of a photo in the chat; 0 for text

  void ListColumns(Columns& column) override;
};

}  // namespace modara
