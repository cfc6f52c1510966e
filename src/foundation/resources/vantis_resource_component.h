#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>

#include "foundation/resources/refused_resource_operations.h"
#include "framework/resources/resource_loader.h"

namespace modara {

struct SceneLoad;

/// Serves every load of the game from the baked assets. Queued loads finish in the order asked, a
/// few in each frame; what has been loaded stays cached. It sits beside the `RootService`.
class VantisResourceComponent : public Component,
                                public ResourceLoader,
                                public RefusedResourceOperations {
 public:
  static constexpr int DefaultPriority = 0;

  /// The engine's path for a project path: without the resources root and the extension.
  static std::string BuiltInPath(const std::string& assetName);

  void Describe(Fields& fields) override;

  AssetKind HasAsset(const std::string& assetName) const override;
  void LoadAsset(const std::string& assetName, LoadCallbacks callbacks,
                 LoadOptions options = {}) override;
  void LoadBinary(const std::string& binaryAssetName, const LoadCallbacks& callbacks,
                  const UserData& userData = {}) override;
  void UnloadAsset(const UserData&) override {}
  void LoadScene(const std::string& sceneAssetName, LoadCallbacks callbacks,
                 LoadOptions options = {}) override;
  void UnloadScene(const std::string& sceneAssetName, const LoadCallbacks& callbacks,
                   const UserData& userData = {}) override;

  /// Empty when it isn't cached.
  UserData GetCachedAsset(const std::string& assetName) const;
  bool HasCachedAsset(const std::string& assetName) const {
    return m_CachedAssets.contains(assetName);
  }
  int LoadWaitingAssetCount() const { return static_cast<int>(m_LoadAssetInfos.size()); }

  /// The file on the disk.
  std::string GetBinaryPath(const std::string& binaryAssetName) const;
  int ResourceMode() const;
  std::string CurrentVariant() const { return {}; }

  /// Stored, but not used for loading. An empty path is ignored.
  const std::string& ReadOnlyPath() const { return m_ReadOnlyPath; }
  const std::string& ReadWritePath() const { return m_ReadWritePath; }
  void SetReadOnlyPath(const std::string& readOnlyPath);
  void SetReadWritePath(const std::string& readWritePath);

 protected:
  void OnCreate() override;
  UserData LoadNow(const std::string& assetName, Reader read) override;

 private:
  /// A load under way, and how it answers its caller.
  struct Request {
    std::string name;
    LoadCallbacks callbacks;
    LoadOptions options;
    double startTime = 0;

    float Elapsed() const;
    void Progress(float progress) const;
    void Succeed(UserData asset = {}) const;
    void Fail(LoadFailure::Status status, std::string message) const;
    /// Fails the request unless its name is a project path. `what` is like "Asset".
    bool CheckName(std::string_view what) const;
  };

  struct LoadAssetInfo : Request {
    float delaySeconds = 0;
  };

  struct LoadSceneInfo : Request {
    std::shared_ptr<const SceneLoad> operation;
  };

  void OnFrame() override;
  void FinishAssetLoads();
  void FinishSceneLoads();
  /// Reads whatever kind of file is at the path.
  static UserData ReadAnyKind(const std::string& path);

  bool m_EnableCachedAssets = true;
  int m_LoadAssetCountPerFrame = 1;
  float m_MinLoadAssetRandomDelaySeconds = 0;
  float m_MaxLoadAssetRandomDelaySeconds = 0;
  std::string m_ReadOnlyPath;
  std::string m_ReadWritePath;
  std::map<std::string, UserData> m_CachedAssets;
  // Lists, because callbacks add to them while they are walked.
  std::list<LoadAssetInfo> m_LoadAssetInfos;
  std::list<LoadSceneInfo> m_LoadSceneInfos;
};

}  // namespace modara
