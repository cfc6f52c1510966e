/*
 * Splits a project path once, in the constructor, into directory, stem and extension, and derives
 * ids, load paths and bundle names from those parts as plain text. Only the two existence checks
 * read the file system.
 */
#include "foundation/data/assets/asset_file_info.h"

#include <filesystem>

#include "foundation/data/assets/asset_utility.h"
#include "framework/text.h"

namespace modara {
namespace {

namespace fs = std::filesystem;

fs::file_status StatusOf(const std::string& projectPath) {
  std::error_code ignored;
  // Project paths begin with "Assets" themselves, so they are joined to the parent of AssetsRoot.
  // The error code overload reports a missing file through the status instead of throwing.
  return fs::status(fs::path(AssetFileInfo::AssetsRoot).parent_path() / projectPath, ignored);
}

}  // namespace

AssetFileInfo::AssetFileInfo(std::string_view path) {
  std::string text = Replaced(path, "\\", "/");
  const std::string root = Replaced(AssetsRoot, "\\", "/");
  // Both sides have forward slashes by now: with the root "C:\game\Assets",
  // "C:\game\Assets\UI\a.png" becomes "Assets/UI/a.png".
  if (text.starts_with(root)) text.replace(0, root.size(), "Assets");
  const fs::path file = text;
  directory = file.parent_path();
  name = file.stem();
  dotExtension = file.extension();
}

int AssetFileInfo::AssetID() const {
  const size_t mark = name.find('#');
  return mark == std::string::npos ? -1 : ToInt(name.substr(mark + 1)).value_or(-1);
}

bool AssetFileInfo::IsResourcesAsset() const { return directory.starts_with(RESOURCE_ASSETS_PATH); }

std::string AssetFileInfo::ResourceDirectory() const {
  return IsResourcesAsset() ? Replaced(directory, "Assets/Resources/", "") : "";
}

std::string AssetFileInfo::ResourcePath() const {
  return IsResourcesAsset() ? ResourceDirectory() + "/" + name : "";
}

std::string AssetFileInfo::MultiBundleName() const {
  // The cut stays in range because a dynamic asset's directory starts with that prefix. A
  // remainder of "UI/Icons" gives "UI_Icons".
  return IsDynamicAsset() ? Replaced(directory.substr(RESOURCE_ASSETS_PATH.size()), "/", "_") : "";
}

std::string AssetFileInfo::SigleBundleName() const {
  return IsDynamicAsset() ? MultiBundleName() + "_" + name : "";
}

bool AssetFileInfo::IsFileExists() const {
  return fs::is_regular_file(StatusOf(directory + "/" + name + dotExtension));
}

bool AssetFileInfo::IsDirectoryExists() const { return fs::is_directory(StatusOf(directory)); }

}  // namespace modara
