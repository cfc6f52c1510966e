/*
 * Offers a set of resource operations as constant function objects instead of methods, each
 * holding its own name and throwing it as an `Error` when called. A class that derives from the
 * struct, as `VantisResourceComponent` does, gets all of them as members, so calls such as
 * `component.InitResources()` compile and fail only when they run. The signals are ordinary
 * per-object members beside them.
 */
#pragma once

#include "engine/base/error.h"
#include "engine/base/signal.h"

namespace modara {

/// The side of resource management that is about downloads, versions and pools. Every asset ships
/// with the app, so each of these throws an error that is its own name, whatever it is called with.
struct RefusedResourceOperations {
  // One type serves every operation, so adding another takes one line and no signature.
  struct Refusal {
    // Not owned. It has to point at text that lives as long as the program, which the string
    // literals below do.
    const char* name;

    // Accepts any number and type of arguments by reference, so nothing is copied before the
    // throw. The return type is void, so a caller can't use the result as a value: `int n =
    // component.AssetCount();` doesn't compile.
    [[noreturn]] void operator()(const auto&...) const { throw Error(name); }
  };

  // The name is written twice, as the member and as the string. Keep the two equal, because the
  // string is all that the error says about which call was refused.
  static constexpr Refusal PackageVersionListSerializer{"PackageVersionListSerializer"};
  static constexpr Refusal UpdatableVersionListSerializer{"UpdatableVersionListSerializer"};
  static constexpr Refusal ReadOnlyVersionListSerializer{"ReadOnlyVersionListSerializer"};
  static constexpr Refusal ReadWriteVersionListSerializer{"ReadWriteVersionListSerializer"};
  static constexpr Refusal ResourcePackVersionListSerializer{"ResourcePackVersionListSerializer"};
  // Only the call throws. Naming the member without parentheses just refers to the constant object
  // and has no effect.
  static constexpr Refusal ApplicableGameVersion{"ApplicableGameVersion"};
  static constexpr Refusal InternalResourceVersion{"InternalResourceVersion"};
  static constexpr Refusal AssetCount{"AssetCount"};
  static constexpr Refusal ResourceCount{"ResourceCount"};
  static constexpr Refusal ResourceGroupCount{"ResourceGroupCount"};
  static constexpr Refusal ApplyingResourcePackPath{"ApplyingResourcePackPath"};
  static constexpr Refusal ApplyWaitingCount{"ApplyWaitingCount"};
  static constexpr Refusal UpdatingResourceGroup{"UpdatingResourceGroup"};
  static constexpr Refusal UpdateWaitingCount{"UpdateWaitingCount"};
  static constexpr Refusal UpdateCandidateCount{"UpdateCandidateCount"};
  static constexpr Refusal UpdatingCount{"UpdatingCount"};
  static constexpr Refusal LoadTotalAgentCount{"LoadTotalAgentCount"};
  static constexpr Refusal LoadFreeAgentCount{"LoadFreeAgentCount"};
  static constexpr Refusal LoadWorkingAgentCount{"LoadWorkingAgentCount"};
  static constexpr Refusal LoadWaitingTaskCount{"LoadWaitingTaskCount"};

  // Reading and writing look alike here: `UpdateRetryCount()` and `UpdateRetryCount(3)` both throw
  // the same error.
  static constexpr Refusal UpdatePrefixUri{"UpdatePrefixUri"};
  static constexpr Refusal GenerateReadWriteVersionListLength{"GenerateReadWriteVersionListLength"};
  static constexpr Refusal UpdateRetryCount{"UpdateRetryCount"};
  static constexpr Refusal AssetAutoReleaseInterval{"AssetAutoReleaseInterval"};
  static constexpr Refusal AssetCapacity{"AssetCapacity"};
  static constexpr Refusal AssetExpireTime{"AssetExpireTime"};
  static constexpr Refusal AssetPriority{"AssetPriority"};
  static constexpr Refusal ResourceAutoReleaseInterval{"ResourceAutoReleaseInterval"};
  static constexpr Refusal ResourceCapacity{"ResourceCapacity"};
  static constexpr Refusal ResourceExpireTime{"ResourceExpireTime"};
  static constexpr Refusal ResourcePriority{"ResourcePriority"};

  // A deriving class that declares a member of the same name hides the refusal, which is how a
  // single operation can be given a real body without touching the rest.
  static constexpr Refusal SetResourceMode{"SetResourceMode"};
  static constexpr Refusal SetCurrentVariant{"SetCurrentVariant"};
  static constexpr Refusal SetObjectPoolManager{"SetObjectPoolManager"};
  static constexpr Refusal SetDownloadManager{"SetDownloadManager"};
  static constexpr Refusal SetDecryptResourceCallback{"SetDecryptResourceCallback"};
  static constexpr Refusal SetResourceHelper{"SetResourceHelper"};
  static constexpr Refusal AddLoadResourceAgentHelper{"AddLoadResourceAgentHelper"};
  static constexpr Refusal InitResources{"InitResources"};
  static constexpr Refusal CheckVersionList{"CheckVersionList"};
  static constexpr Refusal UpdateVersionList{"UpdateVersionList"};
  static constexpr Refusal CheckResources{"CheckResources"};
  static constexpr Refusal ApplyResources{"ApplyResources"};
  static constexpr Refusal UpdateResources{"UpdateResources"};
  static constexpr Refusal VerifyResourcePack{"VerifyResourcePack"};
  static constexpr Refusal HasResourceGroup{"HasResourceGroup"};
  static constexpr Refusal GetResourceGroup{"GetResourceGroup"};
  static constexpr Refusal GetAllLoadAssetInfos{"GetAllLoadAssetInfos"};

  /// These can be listened to, and are never raised.
  Signal<> ApplySuccess, ApplyFailure, UpdateStart, UpdateChanged, UpdateSuccess, UpdateFailure;
};

}  // namespace modara
