#pragma once

#include "foundation/data/tables/column_row.h"

namespace modara {

/// A play scene; `Id` is its `SceneType`.
struct DRScene : ColumnRow {
  std::string AssetName;      ///< the scene, without its extension
  int BackgroundMusicId = 0;  ///< Sound row of its music; 0 for none

  void ListColumns(Columns& column) override;
};

/// A form; `Id` is its form id and the asset id of its template.
struct DRUIForm : ColumnRow {
  std::string AssetName;            ///< not read
  std::string UIGroupName;          ///< first half of its group's name
  int UIResolution = 0;             ///< second half: the index of the form root
  bool AllowMultiInstance = false;  ///< it may open again while loading or open
  bool PauseCoveredUIForm = false;  ///< the forms that it covers are paused
  bool Mutex = false;               ///< it queues behind other such forms

  void ListColumns(Columns& column) override;
};

/// A music track or an effect; `Id` is what callers play.
struct DRSound : ColumnRow {
  int AssetId = 0;         ///< asset id of the clip
  std::string SoundGroup;  ///< "Music", "Sound" or "UISound"
  float SpatialBlend = 0;  ///< 0 is flat, 1 is placed in the world
  float Time = 0;          ///< seconds into the clip at which an effect starts
  float Volume = 0;        ///< within the group
  int Priority = 0;        ///< effects only
  float MaxDistance = 0;   ///< effects only
  float DopplerLevel = 0;  ///< effects only
  float Pitch = 0;         ///< effects only
  bool Loop = false;

  void ListColumns(Columns& column) override;
};

}  // namespace modara
