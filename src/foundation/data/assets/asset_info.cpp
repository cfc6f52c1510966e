/*
 * Holds the record of one asset and converts between extension texts and AssetExtension. One array
 * serves both directions: ToAssetExtension searches it, and Extension() indexes it with the enum
 * value. The constructor normalises the GUID and the bundle name and composes the project path
 * once.
 */
#include "foundation/data/assets/asset_info.h"

#include <fmt/core.h>

#include "framework/text.h"

namespace modara {
namespace {

constexpr std::string_view mAssetExtensions[] = {
    "",           "meta", "prefab", "asset", "bytes",  "txt", "xml",    "anim",
    "controller", "mat",  "otf",    "ttf",   "shader", "fbx", "vantis", "png",
    "tga",        "jpg",  "jpeg",   "exr",   "ogg",    "mp3", "wav"};
// This compares only the counts. Two entries in swapped places would still compile, so a new
// extension must go to the same position in the enum and in the array.
static_assert(std::size(mAssetExtensions) == static_cast<size_t>(AssetExtension::wav) + 1);

}  // namespace

AssetExtension ToAssetExtension(std::string_view name) {
  // Only the argument is lowered, so the array's entries must be lower case. "PNG" matches entry
  // 15, which is AssetExtension::png, while ".png" with its dot gives none.
  const std::string wanted = LowerCased(name);
  for (size_t i = 0; i < std::size(mAssetExtensions); ++i) {
    if (mAssetExtensions[i] == wanted) return static_cast<AssetExtension>(i);
  }
  return AssetExtension::none;
}

// Members are initialised in the order of their declaration, and mProjectPath reads three others,
// partly through Name(), so it must stay declared after them. "UI", "Toast#10004" and prefab give
// "UI/Toast#10004.prefab".
AssetInfo::AssetInfo(int assetId, std::string_view guid, std::string nameWithoutExtension,
                     std::string_view bundleName, std::string resourceDir, AssetExtension extension)
    : mAssetID(assetId),
      mGUID(Replaced(guid, "-", "")),
      mNameWithotExtension(std::move(nameWithoutExtension)),
      mBundleName(Replaced(Replaced(bundleName, "\\", "_"), "/", "_")),
      mResourceDir(std::move(resourceDir)),
      mExtension(extension),
      mProjectPath(mResourceDir + "/" + Name()) {}

std::string_view AssetInfo::Extension() const {
  return mAssetExtensions[static_cast<size_t>(mExtension)];
}

std::string AssetInfo::Name() const {
  // Without an extension the dot is left out too.
  if (mExtension == AssetExtension::none) return mNameWithotExtension;
  return fmt::format("{}.{}", mNameWithotExtension, Extension());
}

std::string AssetInfo::ToString() const {
  return fmt::format(
      "[AssetInfo:\n AssetID={}, GUID={},\n Name={},\n NameWithoutExtension={},\n Extension={},\n "
      "BundleName={},\n ProjectPath={},\n ResourcePath={}\n]",
      mAssetID, mGUID, Name(), mNameWithotExtension, Extension(), mBundleName, mProjectPath,
      ResourcePath());
}

}  // namespace modara
