/*
 * Turns the configured path beginnings into pools, fills them a few per frame, and routes spawning
 * and despawning to the pool with the matching asset id. OnCreate only lists the pools; Init makes
 * them reachable through Pools and starts the filling. Until a pool has its copies its key stays
 * in `unfilled`, which both the gradual routine and an early Spawn work off through Fill.
 * CreatePool bypasses this and adds a filled pool at once.
 */
#include "runner/pools/prefab_pool_manager.h"

#include <charconv>
#include <limits>

#include "engine/animation/clip_set.h"
#include "engine/base/error.h"
#include "engine/base/guard.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/core/assets.h"
#include "engine/render/mesh_visual.h"
#include "engine/render/model/model.h"
#include "engine/scene/fields.h"
#include "engine/scene/templates.h"
#include "engine/ui/ui_image.h"

namespace modara {
namespace {

// The number of frames that the filling is spread over at most.
constexpr size_t kFillFrames = 90;

/// The number after the "#" of a path; 0 when there is none.
int AssetIdOf(std::string_view path) {
  // Parsing stops at the first character that isn't part of the number, so "hero#120.x" gives 120;
  // if no number follows the mark, the 0 stays.
  int id = 0;
  if (const size_t mark = path.find('#'); mark != std::string_view::npos) {
    std::from_chars(path.data() + mark + 1, path.data() + path.size(), id);
  }
  return id;
}

}  // namespace

// Made-up keys count up from the lowest int, which keeps them far away from positive asset ids.
int PrefabPoolManager::HashKeyIndex = std::numeric_limits<int>::min();

void PrefabPoolManager::Describe(Fields& fields) {
  fields.Required("pools", counts);
  fields.Optional("models", models);
  fields.Optional("clips", clips);
}

void PrefabPoolManager::OnCreate() {
  Instance = this;
  ReadConfiguration();
}

void PrefabPoolManager::ReadConfiguration() {
  // A longer beginning sorts after the shorter one that it refines, and so has the last word.
  std::map<std::string, int> countByPath;
  for (const auto& [beginning, count] : counts) {
    const std::vector<std::string> paths = Assets::List(beginning, Templates::kExtension);
    if (paths.empty())
      throw ContentError("{}: pools: no template begins '{}'", Object().Path(), beginning);
    for (const std::string& path : paths) countByPath[path] = count;
  }
  for (const auto& [path, count] : countByPath) {
    const int key = AssetIdOf(path);
    // Id 0 stands for a path without an id, which could not be asked for by id, so it gets no
    // pool.
    if (key == 0) continue;
    auto pool = std::make_shared<PrefabPool>();
    pool->Count = count;
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path becomes the
    // name.
    AddToLists(key, std::move(pool), path.substr(path.rfind('/') + 1));
    unfilled[key] = path;
  }
}

// The three lists run in parallel: one index means the same pool in each, so they must grow and be
// cleared together.
void PrefabPoolManager::AddToLists(int key, std::shared_ptr<PrefabPool> pool, std::string name) {
  PoolKeys.push_back(key);
  PoolValues.push_back(std::move(pool));
  PoolInfo.push_back(std::move(name));
}

void PrefabPoolManager::Init() {
  for (size_t i = 0; i < PoolKeys.size(); ++i) {
    // A key that already has a pool keeps it, so a repeated Init doesn't replace pools in use.
    if (Pools.emplace(PoolKeys[i], PoolValues[i]).second)
      PoolInfoDictionary[PoolKeys[i]] = PoolInfo[i];
  }
  for (const std::string& path : models) Assets::ReadAhead<Model>(path);
  for (const std::string& path : clips) Assets::ReadAhead<ClipSet>(path);
  // A filling still under way from an earlier Init must end, or two would run side by side.
  StopRoutines();
  StartRoutine(FillGradually());
}

Routine PrefabPoolManager::FillGradually() {
  // The launch page is asked for in this frame and shows in one of the next.
  co_await UnscaledSeconds(0.15f);
  // The 1 added keeps the step above zero and makes up for the rounding down: 200 pools give 200 /
  // 90 + 1 = 3 per frame and take 67 frames, while 50 pools give 1.
  const size_t perFrame = unfilled.size() / kFillFrames + 1;
  while (!unfilled.empty()) {
    for (size_t i = 0; i < perFrame && !unfilled.empty(); ++i) {
      Guarded([this] { Fill(unfilled.begin()->first); });
    }
    co_await NextFrame();
  }
}

void PrefabPoolManager::Fill(int key) {
  // The entry leaves the map before anything is loaded, so a template that throws isn't tried
  // again, and a repeated call for the key does nothing.
  const auto entry = unfilled.extract(key);
  if (!entry) return;
  const Ref<PoolPrefabBase> source = Templates::Load(entry.mapped()).Get<PoolPrefabBase>();
  // Must come before the copies are made from this source, because Despawn finds the pool through
  // the AssetId of the instance.
  if (source && source->AssetId == 0) source->AssetId = key;
  PrefabPool& pool = *Pools.at(key);
  pool.PrefabSource = source;
  if (pool.Initialize(Object(), *this, /*keepAsPrefabSource=*/false)) return;
  // Later spawns of this id then return null. The pool stays in PoolValues, where it counts as 0.
  Pools.erase(key);
  Log::Alert(LogType::Error,
             fmt::format("{}: a pooled template needs a pooled component", entry.mapped()));
}

Ref<PoolPrefabBase> PrefabPoolManager::Spawn(int assetId) {
  // Before Init a key can be in `unfilled` but not yet in Pools, and Fill would throw on it; the
  // check lets Spawn return null instead. The lookup follows Fill because Fill may erase the pool.
  if (IsInPool(assetId)) Fill(assetId);
  const auto pool = Pools.find(assetId);
  return pool == Pools.end() ? nullptr : pool->second->New(*this);
}

void PrefabPoolManager::ThrowNoPool(int assetId, const std::type_info& type) {
  throw Error("There is no pool of {} with the asset id {}.", TypeName(type), assetId);
}

void PrefabPoolManager::Despawn(Ref<PoolPrefabBase> inst) {
  const auto pool = inst ? Pools.find(inst->AssetId) : Pools.end();
  if (pool != Pools.end()) pool->second->Delete(*inst, *this, Object());
}

std::vector<const Texture*> PrefabPoolManager::PicturesOf(int assetId,
                                                          std::string_view part) const {
  const auto pool = Pools.find(assetId);
  if (pool == Pools.end() || unfilled.contains(assetId) || !pool->second->PrefabSource) return {};
  SceneObject& source = pool->second->PrefabSource->Object();
  const Ref<SceneObject> shown = part.empty() ? Ref(source) : source.Find(part);
  if (!shown) return {};
  std::vector<const Texture*> pictures = TexturesDrawnUnder(*shown);
  const std::vector<const Texture*> flat = TexturesShownUnder(*shown);
  // The two lists are joined as they are, so a texture found in both appears twice.
  pictures.insert(pictures.end(), flat.begin(), flat.end());
  return pictures;
}

bool PrefabPoolManager::CreatePool(PoolPrefabBase& ppb, int poolSize, bool keepAsPrefabSource) {
  // Read before the loop, which replaces the id until it finds one that is free.
  const bool needsKey = IsInPool(ppb.AssetId);
  while (IsInPool(ppb.AssetId)) ppb.AssetId = ++HashKeyIndex;
  auto pool = std::make_shared<PrefabPool>();
  pool->Initialize(ppb, poolSize, Object(), *this, keepAsPrefabSource);
  Pools[ppb.AssetId] = pool;
  AddToLists(ppb.AssetId, std::move(pool), ppb.Object().Name());
  return needsKey;
}

int PrefabPoolManager::GetTotalCount() const {
  int total = 0;
  for (const auto& pool : PoolValues) total += pool->TotalCount();
  return total;
}

int PrefabPoolManager::GetUsedCount() const {
  int used = 0;
  for (const auto& pool : PoolValues) used += pool->UsedCount();
  return used;
}

void PrefabPoolManager::Purge() {
  // Copies that are handed out stay alive, and their pools can still take them back.
  for (const auto& pool : PoolValues) pool->Purge();
}

void PrefabPoolManager::Clear() {
  Pools.clear();
  PoolKeys.clear();
  PoolInfo.clear();
  PoolValues.clear();
  // This also ends the loop in FillGradually, if it is still running.
  unfilled.clear();
}

}  // namespace modara
