#pragma once

#include <string>
#include <string_view>

#include "foundation/data/assets/asset_info.h"

namespace modara {

enum class AssetTableModifyType { Import, Delete, Update };

/// A change to the project's files, for tools that keep the asset table.
struct AssetTableModify {
  AssetTableModifyType ModifyType = AssetTableModifyType::Import;
  std::string PathA;
  std::string PathB;
};

/// What a project path such as "Assets/GameMain/Resources/UI/Toast#10004.prefab" says of its file.
class AssetFileInfo {
 public:
  /// The full path of the project's "Assets" folder; paths that start with it are shortened.
  static inline std::string AssetsRoot = "Assets";

  explicit AssetFileInfo(std::string_view path);

  /// The integer after the first "#" of the name; -1 when there is none.
  int AssetID() const;
  /// The name before that "#".
  std::string Notes() const { return name.substr(0, name.find('#')); }
  const std::string& NameWithoutExtension() const { return name; }
  const std::string& FullDirectoryName() const { return directory; }
  const std::string& DotExtension() const { return dotExtension; }
  std::string Extension() const { return dotExtension.substr(dotExtension.size() > 1 ? 1 : 0); }
  modara::AssetExtension AssetExtension() const { return ToAssetExtension(Extension()); }

  bool IsResourcesAsset() const;
  bool IsDynamicAsset() const { return IsResourcesAsset() && AssetID() != -1; }
  bool IsGUIDTrash() const { return directory == "Assets/__DELETED_GUID_Trash"; }
  bool IsMeta() const { return AssetExtension() == modara::AssetExtension::meta; }

  /// Empty outside the resources.
  std::string ResourceDirectory() const;
  std::string ResourcePath() const;
  /// Empty unless the asset is dynamic.
  std::string MultiBundleName() const;
  std::string SigleBundleName() const;

  bool IsFileExists() const;
  bool IsDirectoryExists() const;

 private:
  std::string directory;
  std::string name;
  std::string dotExtension;
};

}  // namespace modara
