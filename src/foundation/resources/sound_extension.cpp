/*
 * Builds sound requests from rows of the Sound table or from bare asset ids, and hands them to the
 * sound service in `GameEntry`, whose slots must be filled first. Music has two pieces of shared
 * state: the serial id that `StopMusic` needs to fade it out, and the music id that `EnsureMusic`
 * needs to start it again. Changes of volume and mute go to the service first and reach the
 * settings only if it accepts them.
 */
#include "foundation/resources/sound_extension.h"

#include "foundation/constant.h"
#include "foundation/data/assets/asset_table.h"
#include "foundation/data/rows/app_rows.h"
#include "foundation/data/tables/tables.h"
#include "framework/settings/setting_service.h"
#include "framework/sound/sound_service.h"
#include "framework/text.h"

namespace modara {
namespace {

// Music plays at this fixed priority, whereas a sound effect takes the `Priority` of its row.
constexpr int kMusicPriority = 64;

/// Null also while the table is not loaded: a button may click before the preload is over.
const DRSound* FindRow(int id) {
  const DataTable<DRSound> table = TableOf<DRSound>();
  return table ? table.Find(id) : nullptr;
}

// The single way to the service for music and effects alike. Callers leave `assetName` unset,
// because it is filled in here from the asset table.
std::optional<int> PlayAsset(int assetId, SoundRequest request) {
  const AssetInfo* asset = AssetTable::AssetInfoByAssetID(assetId);
  if (!asset) return std::nullopt;
  request.assetName = asset->ProjectPath();
  return GameEntry::Sound->Play(std::move(request));
}

}  // namespace

std::optional<int> SoundExtension::PlayMusic(int musicId) {
  // Runs before the lookup, so the old music fades out and is forgotten even when the new id has
  // no row.
  StopMusic();
  const DRSound* row = FindRow(musicId);
  if (!row) return std::nullopt;
  s_MusicSerialId = PlayAsset(
      row->AssetId,
      {.group = row->SoundGroup,
       .loadPriority = Constant::AssetPriority::MusicAsset,
       .priority = kMusicPriority,
       .fadeInSeconds = FadeVolumeDuration,
       .voice = {.volume = row->Volume, .loop = row->Loop, .spatialBlend = row->SpatialBlend}});
  // Remembered only once the play has succeeded, so a nonzero `s_lastMusicId` implies that
  // `s_MusicSerialId` is set. The reverse doesn't hold: `OnChangeScene` clears the music id but
  // keeps the serial id, so the next `PlayMusic` can still fade the old music out.
  if (s_MusicSerialId) s_lastMusicId = musicId;
  return s_MusicSerialId;
}

void SoundExtension::StopMusic() {
  if (!s_MusicSerialId) return;
  GameEntry::Sound->Stop(*s_MusicSerialId, FadeVolumeDuration);
  s_MusicSerialId.reset();
  s_lastMusicId = 0;
}

void SoundExtension::EnsureMusic() {
  // The id is passed by value, which matters because `PlayMusic` first calls `StopMusic`, and that
  // zeroes the variable. Music that is still playing starts over.
  if (s_lastMusicId != 0) PlayMusic(s_lastMusicId);
}

std::optional<int> SoundExtension::PlaySound(int soundId) {
  const DRSound* row = FindRow(soundId);
  if (!row) return std::nullopt;
  return PlayAsset(row->AssetId, {.group = row->SoundGroup,
                                  .loadPriority = Constant::AssetPriority::SoundAsset,
                                  .priority = row->Priority,
                                  .voice = {.offset = row->Time,
                                            .volume = row->Volume,
                                            .pitch = row->Pitch,
                                            .loop = row->Loop,
                                            .spatialBlend = row->SpatialBlend,
                                            .maxDistance = row->MaxDistance,
                                            .doppler = row->DopplerLevel}});
}

// The second argument changes what the first one means: `PlaySound(5)` plays row 5 of the table,
// while `PlaySound(5, false)` plays asset 5 at volume 1.
std::optional<int> SoundExtension::PlaySound(int assetId, bool loop) {
  return PlaySound(assetId, /*soundVolume=*/1, loop, nullptr);
}

std::optional<int> SoundExtension::PlaySound(int assetId, float soundVolume, bool loop,
                                             Ref<SceneObject> bindingEntity) {
  return PlayAsset(assetId, {.group = std::string(kSound),
                             .loadPriority = Constant::AssetPriority::SoundAsset,
                             .voice = {.volume = soundVolume, .loop = loop},
                             .follows = bindingEntity});
}

bool SoundExtension::IsMuted(std::string_view soundGroupName) {
  const SoundGroup* group = GameEntry::Sound->FindGroup(soundGroupName);
  return !group || group->mute;
}

float SoundExtension::GetVolume(std::string_view soundGroupName) {
  const SoundGroup* group = GameEntry::Sound->FindGroup(soundGroupName);
  return group ? group->volume : 0;
}

void SoundExtension::Mute(std::string_view soundGroupName, bool mute) {
  // A refused change must not reach the settings, or a choice would be stored for a group that
  // doesn't exist.
  if (!GameEntry::Sound->SetMute(soundGroupName, mute)) return;
  GameEntry::Setting->SetBool(Replaced(Constant::Setting::SoundGroupMuted, "{0}", soundGroupName),
                              mute);
  GameEntry::Setting->Save();
}

void SoundExtension::SetVolume(std::string_view soundGroupName, float volume) {
  if (!GameEntry::Sound->SetVolume(soundGroupName, volume)) return;
  // The group's name takes the place of `{0}` in the key, so each group has its own stored volume.
  GameEntry::Setting->SetFloat(Replaced(Constant::Setting::SoundGroupVolume, "{0}", soundGroupName),
                               volume);
  GameEntry::Setting->Save();
}

void SoundExtension::MuteWithoutSave(std::string_view soundGroupName, bool mute) {
  GameEntry::Sound->SetMute(soundGroupName, mute);
}

}  // namespace modara
