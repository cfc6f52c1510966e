/*
 * Answers requests for assets, binaries and scenes from the built-in data and reports through the
 * callbacks of each request. Assets and scenes are queued, and `OnFrame` finishes them in later
 * frames, while binaries are read and scenes unloaded within the call. `LoadNow` is the one place
 * that fills the asset cache. A finished request leaves its list only after its callback has run.
 */
#include "foundation/resources/vantis_resource_component.h"

#include "engine/audio/sound_clip.h"
#include "engine/base/guard.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "foundation/data/assets/asset_utility.h"
#include "framework/resources/packaged_data.h"
#include "framework/resources/text_asset.h"
#include "framework/root_service.h"
#include "framework/text.h"

namespace modara {
namespace {

using Status = LoadFailure::Status;

// With no slash, `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole string is
// returned: both `Scenes/Main` and `Main` give `Main`.
std::string LastName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

void ReportUnloadable(const std::string& name, std::string_view reason) {
  Log::Alert(LogType::Error, fmt::format("cannot load {}: {}", name, reason));
}

}  // namespace

float VantisResourceComponent::Request::Elapsed() const {
  return static_cast<float>(Time::Real() - startTime);
}

void VantisResourceComponent::Request::Progress(float progress) const {
  if (callbacks.progress) Guarded([&] { callbacks.progress(name, progress, options.userData); });
}

// The elapsed time counts from when the request was made, so for a queued asset it includes the
// random delay and the wait for its turn.
void VantisResourceComponent::Request::Succeed(UserData asset) const {
  if (!callbacks.success) return;
  Guarded([&] { callbacks.success({name, std::move(asset), Elapsed(), options.userData}); });
}

void VantisResourceComponent::Request::Fail(Status status, std::string message) const {
  if (!callbacks.failure) return;
  Guarded([&] { callbacks.failure({name, status, std::move(message), options.userData}); });
}

// On false the failure callback has already been answered, so the caller only has to return. For
// `LoadAsset` this happens inside the call itself, not in a later frame.
bool VantisResourceComponent::Request::CheckName(std::string_view what) const {
  if (name.starts_with("Assets/")) return true;
  Fail(Status::NotExisting, name.empty() ? fmt::format("{} name is invalid.", what)
                                         : fmt::format("{} name '{}' is invalid.", what, name));
  return false;
}

std::string VantisResourceComponent::BuiltInPath(const std::string& assetName) {
  const std::string path = Replaced(assetName, RESOURCE_ASSETS_PATH, "");
  // After the root is removed, `Audio/click.wav` becomes `Audio/click`. A path without a dot stays
  // whole, because `rfind` then gives `npos`.
  return path.substr(0, path.rfind('.'));
}

void VantisResourceComponent::Describe(Fields& fields) {
  fields.Optional("m_EnableCachedAssets", m_EnableCachedAssets);
  fields.Optional("m_LoadAssetCountPerFrame", m_LoadAssetCountPerFrame);
  fields.Optional("m_MinLoadAssetRandomDelaySeconds", m_MinLoadAssetRandomDelaySeconds);
  fields.Optional("m_MaxLoadAssetRandomDelaySeconds", m_MaxLoadAssetRandomDelaySeconds);
}

void VantisResourceComponent::OnCreate() {
  const Ref<RootService> root = Object().Get<RootService>();
  // Without a `RootService` on the same object, the component neither registers itself nor turns
  // itself on.
  if (!root) return;
  root->VantisResourceHelper = *this;
  SetEnabled(true);
}

void VantisResourceComponent::OnFrame() {
  FinishAssetLoads();
  FinishSceneLoads();
}

// Judges by the name alone and doesn't look for the file, so a kind other than `NotExisting` is no
// promise that the load will succeed.
AssetKind VantisResourceComponent::HasAsset(const std::string& assetName) const {
  if (assetName.empty()) return AssetKind::NotExisting;
  return assetName.ends_with(kBytesExtension) ? AssetKind::Binary : AssetKind::Asset;
}

void VantisResourceComponent::LoadAsset(const std::string& assetName, LoadCallbacks callbacks,
                                        LoadOptions options) {
  Request request{assetName, std::move(callbacks), std::move(options), Time::Real()};
  if (!request.CheckName("Asset")) return;
  const float delay =
      Random::Range(m_MinLoadAssetRandomDelaySeconds, m_MaxLoadAssetRandomDelaySeconds);
  // A cached asset is queued too, so success isn't reported before this call returns.
  m_LoadAssetInfos.push_back({std::move(request), delay});
}

void VantisResourceComponent::FinishAssetLoads() {
  int finished = 0;
  auto load = m_LoadAssetInfos.begin();
  // Only finished loads count towards the limit. With a limit of 1, three loads that are due take
  // three frames. A load still in its delay is passed over, so one behind it with a shorter delay
  // can finish first.
  while (load != m_LoadAssetInfos.end() && finished < m_LoadAssetCountPerFrame) {
    // Also keeps the division below from having a zero divisor: with a delay of 0 the elapsed time
    // isn't smaller, and the load finishes at once. With a delay of 2 seconds, 0.5 seconds in
    // reports 0.25.
    if (load->Elapsed() < load->delaySeconds) {
      load->Progress(load->Elapsed() / load->delaySeconds);
      ++load;
      continue;
    }
    if (UserData asset = LoadNow(load->name, ReadAnyKind); !asset.IsEmpty()) {
      load->Succeed(std::move(asset));
    } else {
      load->Fail(Status::AssetError, "Can not load this asset from asset database.");
    }
    // Erased after the callback, which is given the entry's own name and user data. A callback may
    // queue more loads meanwhile, since adding to a `std::list` leaves the iterator valid, and
    // taking the next position only now lets the walk reach them.
    load = m_LoadAssetInfos.erase(load);
    ++finished;
  }
}

// The path has lost its extension, so the kind is found by trying each in turn. Where files differ
// only in extension, the earlier test wins. Text comes last and unchecked, so a path that matched
// nothing also ends up there.
UserData VantisResourceComponent::ReadAnyKind(const std::string& path) {
  if (Templates::Exists(path)) return Read<SceneObject>(path);
  if (Assets::Exists(path, SoundClip::kExtension)) return Read<SoundClip>(path);
  if (Assets::Exists(path, ".mat")) return Read<Material>(path);
  if (Assets::Exists(path, ".png")) return Read<Texture>(path);
  return Read<TextAsset>(path);
}

// The cache key is the full asset name with its extension, and `read` isn't part of it: once
// cached, the same object is returned whatever reader is passed. A failed read gives an empty
// result and isn't cached, so the next request tries again.
UserData VantisResourceComponent::LoadNow(const std::string& assetName, Reader read) {
  if (HasCachedAsset(assetName)) return GetCachedAsset(assetName);
  try {
    UserData asset = read(BuiltInPath(assetName));
    if (m_EnableCachedAssets) m_CachedAssets.emplace(assetName, asset);
    return asset;
  } catch (const Error& error) {
    ReportUnloadable(assetName, error.what());
    return {};
  }
}

void VantisResourceComponent::LoadBinary(const std::string& binaryAssetName,
                                         const LoadCallbacks& callbacks, const UserData& userData) {
  // The start time can stay 0, because `Fail` doesn't use it and the success answer passes a
  // duration of 0 itself.
  const Request request{binaryAssetName, callbacks, {.userData = userData}};
  if (!request.CheckName("Binary asset")) return;
  try {
    const Asset<TextAsset> bytes = TextAsset::Load(BuiltInPath(binaryAssetName));
    if (callbacks.success) callbacks.success({binaryAssetName, bytes, 0, userData});
  } catch (const std::exception& error) {
    ReportUnloadable(binaryAssetName, error.what());
    request.Fail(Status::AssetError, error.what());
  }
}

void VantisResourceComponent::LoadScene(const std::string& sceneAssetName, LoadCallbacks callbacks,
                                        LoadOptions options) {
  Request request{sceneAssetName, std::move(callbacks), std::move(options), Time::Real()};
  if (sceneAssetName.empty())
    return request.Fail(Status::NotExisting, "Scene asset name is invalid.");
  const std::string path = BuiltInPath(sceneAssetName);
  if (!Assets::Exists(path, Scenes::kExtension)) {
    return ReportUnloadable(sceneAssetName, "there is no such scene");
  }
  // The operation starts here, and `FinishSceneLoads` polls it until it is done.
  m_LoadSceneInfos.push_back({std::move(request), Scenes::LoadAsync(path, Scenes::Activate::Yes)});
}

// Unlike assets, scenes have no limit per frame: each one whose operation is done is answered in
// this pass.
void VantisResourceComponent::FinishSceneLoads() {
  for (auto load = m_LoadSceneInfos.begin(); load != m_LoadSceneInfos.end();) {
    const SceneLoad& operation = *load->operation;
    if (!operation.done) {
      load->Progress(operation.progress);
      ++load;
      continue;
    }
    if (operation.error.empty()) {
      load->Succeed();
    } else {
      ReportUnloadable(load->name, operation.error);
      load->Fail(Status::AssetError, "Can not load this scene from asset database.");
    }
    load = m_LoadSceneInfos.erase(load);
  }
}

void VantisResourceComponent::UnloadScene(const std::string& sceneAssetName,
                                          const LoadCallbacks& callbacks,
                                          const UserData& userData) {
  if (sceneAssetName.empty()) return;
  const Request request{sceneAssetName, callbacks, {.userData = userData}, Time::Real()};
  const std::string name = LastName(BuiltInPath(sceneAssetName));
  for (const std::string& path : Scenes::Loaded()) {
    // Compares only the last part of the path, so folders don't matter: `A/Main` also matches a
    // loaded `B/Main`. If the unload is refused, the search goes on to the next match.
    if (LastName(path) == name && Scenes::Unload(path)) return request.Succeed();
  }
  request.Fail(Status::NotExisting, "The scene is not loaded.");
}

UserData VantisResourceComponent::GetCachedAsset(const std::string& assetName) const {
  // Checked first because `at` throws for a missing key.
  return HasCachedAsset(assetName) ? m_CachedAssets.at(assetName) : UserData();
}

std::string VantisResourceComponent::GetBinaryPath(const std::string& binaryAssetName) const {
  // Keeps the extension, unlike `BuiltInPath`, which is why the extension passed to `File` is
  // empty.
  return Assets::File(Replaced(binaryAssetName, RESOURCE_ASSETS_PATH, ""), "");
}

int VantisResourceComponent::ResourceMode() const { return RootService::kBuiltInResources; }

void VantisResourceComponent::SetReadOnlyPath(const std::string& readOnlyPath) {
  if (!readOnlyPath.empty()) m_ReadOnlyPath = readOnlyPath;
}

void VantisResourceComponent::SetReadWritePath(const std::string& readWritePath) {
  if (!readWritePath.empty()) m_ReadWritePath = readWritePath;
}

}  // namespace modara
