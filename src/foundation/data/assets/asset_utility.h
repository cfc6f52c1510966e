/*
 * Builds project paths from the resource root, a fixed folder, a short name and an extension,
 * which `Path` joins; scene names get just an extension. The functions keep no state and do not
 * look whether the asset exists.
 */
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace modara {

/// The project path of the folder that content/ is baked to.
inline constexpr std::string_view RESOURCE_ASSETS_PATH = "Assets/GameMain/Resources/";

/// Turns short names into project paths.
class AssetUtility {
 public:
  // "Game" gives "Assets/GameMain/Resources/Configs/Game.csv", or the same with ".bytes".
  // `DataBase` compares such paths to tell which assets have arrived, so the load and the
  // expectation must agree on `fromBytes`.
  static std::string GetConfigAsset(std::string_view assetName, bool fromBytes) {
    return Path("Configs", assetName, fromBytes ? "bytes" : "csv");
  }
  static std::string GetDataTableAsset(std::string_view assetName, bool fromBytes) {
    return Path("DataTables", assetName, fromBytes ? "bytes" : "txt");
  }
  static std::string GetDictionaryAsset(std::string_view assetName, bool fromBytes) {
    return Path("Localization", assetName, fromBytes ? "bytes" : "csv");
  }
  static std::string GetFontAsset(std::string_view assetName) {
    return Path("Fonts", assetName, "otf");
  }
  static std::string GetShaderAsset(std::string_view assetName) {
    return Path("Shader", assetName, "shader");
  }
  static std::string GetAssetTable(std::string_view assetName) {
    return Path("Configs", assetName, "xml");
  }
  static std::string GetUIPrefab(std::string_view assetName) {
    return Path("Prefabs/UI", assetName, "prefab");
  }
  /// No folder is added: the name is like "Scenes/Dress".
  static std::string GetSceneAsset(std::string_view assetName) {
    return fmt::format("{}.vantis", assetName);
  }

 private:
  static std::string Path(std::string_view folder, std::string_view name,
                          std::string_view extension) {
    // The root already ends in a slash, so one is added only after the folder.
    return fmt::format("{}{}/{}.{}", RESOURCE_ASSETS_PATH, folder, name, extension);
  }
};

}  // namespace modara
