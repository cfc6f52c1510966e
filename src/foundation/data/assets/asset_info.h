#pragma once

#include <string>
#include <string_view>

namespace modara {

/// The file extensions that the asset table knows; each is spelled as its member.
enum class AssetExtension {
  none,
  meta,
  prefab,
  asset,
  bytes,
  txt,
  xml,
  anim,
  controller,
  mat,
  otf,
  ttf,
  shader,
  fbx,
  vantis,
  png,
  tga,
  jpg,
  jpeg,
  exr,
  ogg,
  mp3,
  wav
};

/// The member of that name in any letter case; `none` for any other text.
AssetExtension ToAssetExtension(std::string_view name);

/// Where the asset of one id is.
class AssetInfo {
 public:
  AssetInfo(int assetId, std::string_view guid, std::string nameWithoutExtension,
            std::string_view bundleName, std::string resourceDir, AssetExtension extension);

  int AssetID() const { return mAssetID; }
  /// Without dashes.
  const std::string& GUID() const { return mGUID; }
  const std::string& NameWithoutExtension() const { return mNameWithotExtension; }
  /// With "_" for either kind of slash.
  const std::string& BundleName() const { return mBundleName; }
  const std::string& ResourceDir() const { return mResourceDir; }

  /// Without its dot; empty for none.
  std::string_view Extension() const;
  std::string Name() const;
  std::string ResourcePath() const { return mResourceDir + "/" + mNameWithotExtension; }
  /// The name under which the asset is loaded.
  const std::string& ProjectPath() const { return mProjectPath; }
  std::string ToString() const;

 private:
  int mAssetID;
  std::string mGUID;
  std::string mNameWithotExtension;
  std::string mBundleName;
  std::string mResourceDir;
  AssetExtension mExtension;
  std::string mProjectPath;
};

}  // namespace modara
