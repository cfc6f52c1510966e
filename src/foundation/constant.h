#pragma once

#include <string_view>

#include "engine/scene/layer.h"

namespace modara {

/// The ids and keys that the whole game shares.
struct Constant {
  /// Events of the `EventManager`, with their arguments.
  struct Event {
    static constexpr int SceneLoadedSuccess = 200;  ///< the SceneType that was left
    static constexpr int SceneChangeSuccess = 201;  ///< the new scene's number, an int
    static constexpr int SceneChangeUpdate = 202;   ///< the progress, a float
    /// For coins a std::vector<int> {old, new}; for cash the int `ItemPropId::Cash`.
    static constexpr int CurrencyChange = 203;
    static constexpr int LoadingProcess = 204;  ///< the progress, a float
    static constexpr int OnCampaignChecked = 205;
    static constexpr int BecomeVip = 206;
    static constexpr int GamePropChange = 207;
    static constexpr int LevelChange = 208;
    static constexpr int PlayerNameRefresh = 209;
    static constexpr int UGUIFormOpen = 300;   ///< the form id, an int
    static constexpr int UGUIFormClose = 301;  ///< the form id, an int
    static constexpr int ApplicationStart = 302;
  };

  /// Names in the configuration.
  struct Config {
    static constexpr std::string_view SceneDress = "Scene.DressScene";
    static constexpr std::string_view SceneSortOut = "Scene.SortOutScene";
    static constexpr std::string_view SceneConnect = "Scene.ConnectScene";
    static constexpr std::string_view SceneChooseClothes = "Scene.ChooseClothesScene";
    static constexpr std::string_view ScenePuzzle = "Scene.PuzzleScene";
    static constexpr std::string_view ScenePair = "Scene.PairScene";
    static constexpr std::string_view SceneDressingRoom = "Scene.DressingRoom";
    static constexpr std::string_view DefaultCoin = "Default.Coin";
    static constexpr std::string_view Default_NetworkCheckLevel = "Default.NetworkCheckLevel";
    static constexpr std::string_view Player1 = "Player1";
    static constexpr std::string_view Player2 = "Player2";
    static constexpr std::string_view Player3 = "Player3";
    static constexpr std::string_view Player4 = "Player4";

    // Keys of the settings store, which the developer panel toggles.
    static constexpr std::string_view AD_ISVIP_FLAG = "AD_ISVIP_FLAG";
    static constexpr std::string_view AD_SKIP_REWARDED_AD_FLAG = "AD_SKIP_REWARDED_AD_FLAG";
  };

  /// Keys of the settings store. "{0}" stands for a sound group's name.
  struct Setting {
    static constexpr std::string_view Language = "Setting.Language";
    static constexpr std::string_view QualityLevel = "Setting.QualityLevel";
    static constexpr std::string_view SoundGroupMuted = "Setting.{0}Muted";
    static constexpr std::string_view SoundGroupVolume = "Setting.{0}Volume";
    static constexpr std::string_view MusicMuted = "Setting.MusicMuted";
    static constexpr std::string_view SoundMuted = "Setting.SoundMuted";
    static constexpr std::string_view VibrationMuted = "Setting.VibrationMuted";
    static constexpr std::string_view EULA = "EULA";
    static constexpr std::string_view Test_Level = "Test_Level";
    static constexpr std::string_view UserNameKey = "UserNameKey";
    static constexpr std::string_view Player1_Name = "Player1_Name";

    // Keys of the engine's prefs.
    static constexpr std::string_view ABTestLaunchInterstitialVersion103 =
        "ABTestLaunchInterstitialVersion103";
    static constexpr std::string_view ActivateDate = "ActivateDate";
    static constexpr std::string_view ActivateVersion = "ActivateVersion";
  };

  struct AssetPriority {
    static constexpr int ConfigAsset = 100;
    static constexpr int DataTableAsset = 100;
    static constexpr int DictionaryAsset = 100;
    static constexpr int UIFormAsset = 50;
    static constexpr int SoundAsset = 30;
    static constexpr int MusicAsset = 20;
  };

  struct Layer {
    static constexpr std::string_view DefaultLayerName = "Default";
    static constexpr std::string_view UILayerName = "UI";
    static constexpr std::string_view FXLayerName = "TransparentFX";
    static constexpr std::string_view PlayerLayerName = "Player";
    static constexpr std::string_view ClothesLayerName = "Clothes";

    static modara::Layer DefaultLayerId() { return modara::Layer::Named(DefaultLayerName); }
    static modara::Layer UILayerId() { return modara::Layer::Named(UILayerName); }
    static modara::Layer FXLayerId() { return modara::Layer::Named(FXLayerName); }
    static modara::Layer PlayerLayerId() { return modara::Layer::Named(PlayerLayerName); }
    static modara::Layer ClothesLayerId() { return modara::Layer::Named(ClothesLayerName); }
  };

  /// Dictionary keys of captions that several screens show.
  struct Text {
    /// "Level {0}".
    static constexpr int LevelCaption = 24;
    static constexpr int BonusLevel = 3000;
  };
};

}  // namespace modara
