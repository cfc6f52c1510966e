// The layouts as the baked tables use them, and the effects' endings.

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/core/assets.h"
#include "engine/scene/templates.h"
#include "foundation/data/rows/clothes_rows.h"
#include "foundation/data/rows/level_rows.h"
#include "framework/resources/packaged_data.h"
#include "framework/tables/row_store.h"
#include "runner/level/layout_check.h"
#include "runner/level/level_confg.h"
#include "runner/level/player_camera_setting.h"
#include "runner/pools/auto_destroy.h"

namespace modara {
namespace {

/// The rows of a baked table. They stay for the process, which checks and ends.
template <class Row>
std::vector<const Row*> ReadTable(const std::string& name) {
  // The returned row pointers point into `store`, so the store has to outlive them. `bytes` is
  // declared first and is therefore destroyed after the store that was built from it.
  struct Kept {
    std::string bytes;
    std::unique_ptr<RowStore> store;
  };
  // Held by pointer, so that a later call that grows the vector doesn't move a table already in
  // use. Each call reads its table again and keeps one more.
  static std::vector<std::unique_ptr<Kept>> kept;
  Kept& table = *kept.emplace_back(std::make_unique<Kept>());
  table.bytes = ReadFile(Assets::File("DataTables/" + name, kBytesExtension));
  table.store = std::make_unique<RowStore>(RowType::Of<Row>(), PackagedData::Bytes(table.bytes));
  std::vector<const Row*> rows;
  for (const auto& row : table.store->Rows()) rows.push_back(static_cast<const Row*>(row.get()));
  return rows;
}

bool HasSuitRow(const std::vector<const DRSuit*>& suits, ClothesType slot, int assetId) {
  // Pairs each slot with the `DRSuit` column that holds its asset id, so that one search serves
  // all the slots listed.
  static constexpr std::pair<ClothesType, int DRSuit::*> kColumns[] = {
      {ClothesType::Suit, &DRSuit::Suit_Asset_Id},
      {ClothesType::Hair, &DRSuit::Hair_Asset_Id},
      {ClothesType::Hat, &DRSuit::Hat_asset_Id},
      {ClothesType::Clothes, &DRSuit::Cloth_Asset_Id},
      {ClothesType::Pants, &DRSuit::Pants_Asste_Id},
      {ClothesType::Shoes, &DRSuit::Shoes_Asset_Id},
      {ClothesType::Decorations, &DRSuit::Prop_Asset_Id}};
  for (const auto& [column, member] : kColumns) {
    if (column != slot) continue;
    // The init-capture makes `member` an ordinary variable of the lambda, since some compilers
    // can't capture a structured binding directly.
    return std::ranges::any_of(
        suits, [&, member = member](const DRSuit* suit) { return suit->*member == assetId; });
  }
  // A slot without a column has no suit row, whatever the id.
  return false;
}

}  // namespace

SuitRowLookup ShippedSuitRows() {
  // The table is read once, as the lookup is made; its calls only search the captured row
  // pointers, which stay valid because `ReadTable` keeps the rows.
  return [suits = ReadTable<DRSuit>("Suit")](ClothesType slot, int assetId) {
    return HasSuitRow(suits, slot, assetId);
  };
}

int CheckShippedLevels(const std::function<void(const std::string&)>& report) {
  const TemplateIndex index;
  const TemplateLookup templates = [&](int id) { return index.Find(id); };
  int faults = 0;
  // Runs one check and turns an exception from it into one reported fault, so that the checks
  // after it still run.
  const auto attempt = [&](const std::function<void()>& check) {
    try {
      check();
    } catch (const std::exception& error) {
      report(error.what());
      ++faults;
    }
  };
  attempt([&] { CheckEffects(templates); });
  // These reads stand outside `attempt`: an exception from one of them ends the whole check and
  // reaches the caller.
  const auto levels = ReadTable<DRLevel>("Level");
  const auto sequence = ReadTable<DRLevelSequence>("LevelSequence");
  const SuitRowLookup suits = ShippedSuitRows();
  const int firstLevel = sequence.empty() ? 0 : sequence.front()->LevelIdTest;
  attempt([&] {
    const Ref<PlayerCameraSetting> setting =
        Templates::Load(PlayerCameraSetting::kPath).Get<PlayerCameraSetting>();
    if (!setting) throw ContentError("{} has no PlayerCameraSetting.", PlayerCameraSetting::kPath);
    for (const DRLevel* level : levels) {
      // With three run cameras, 0 to 2 pass and 3 throws. The throw leaves the loop, so this check
      // adds at most one fault however many rows are wrong.
      if (level->UseCamera < 0 || level->UseCamera >= static_cast<int>(setting->GameCameras.size()))
        throw ContentError("Level row {}: UseCamera {} names no run camera of {}", level->Id,
                           level->UseCamera, PlayerCameraSetting::kPath);
    }
  });
  std::set<int> checked;
  for (const DRLevel* level : levels) {
    // Rows may share a layout, which is checked just once, at the first row that names it.
    if (!checked.insert(level->Level_Asset_Id).second) continue;
    attempt([&] {
      const Ref<SceneObject> found = templates(level->Level_Asset_Id);
      const Ref<LevelConfg> layout = found ? found->Get<LevelConfg>() : nullptr;
      if (!layout)
        throw ContentError("Level row {}: Level_Asset_Id {} is no layout.", level->Id,
                           level->Level_Asset_Id);
      LayoutUse use{.roadAssetId = level->RoadAssetId};
      // Gathers the flags over all rows that share the layout, as this is its only check. If one
      // row is the first of the sequence and another is a partner level, both flags are set and
      // both sets of rules apply.
      for (const DRLevel* other : levels) {
        if (other->Level_Asset_Id != level->Level_Asset_Id) continue;
        use.partner |= other->LevelType == static_cast<int>(LevelType::Parttner);
        use.first |= other->Id == firstLevel;
      }
      CheckLayout(*layout, index.PathOf(level->Level_Asset_Id), use, templates, suits);
    });
  }
  return faults;
}

// Takes the id from the digits after the last '#' of a path: a name ending in "#12001" plus the
// extension gives 12001, as parsing stops at the first character that is no digit. A path with no
// '#', no number right after it, or a number too large for an int is left out.
TemplateIndex::TemplateIndex() {
  for (const std::string& path : Assets::List("", Templates::kExtension)) {
    const size_t hash = path.rfind('#');
    if (hash == std::string::npos) continue;
    int id = 0;
    const char* begin = path.data() + hash + 1;
    if (std::from_chars(begin, path.data() + path.size(), id).ec == std::errc{}) paths[id] = path;
  }
}

std::string TemplateIndex::PathOf(int assetId) const {
  const auto found = paths.find(assetId);
  return found == paths.end() ? "" : found->second;
}

// Loads the template only when asked, so building the index costs no more than listing the paths.
Ref<SceneObject> TemplateIndex::Find(int assetId) const {
  const auto found = paths.find(assetId);
  return found == paths.end() ? nullptr : Ref<SceneObject>(Templates::Load(found->second));
}

void CheckEffects(const TemplateLookup& templates) {
  struct Ending {
    int id;
    bool byItself;
  };
  // Pairs each effect id with whether it must end by itself. The first effect that is missing or
  // breaks its rule throws, and those after it are not looked at in that run.
  for (const auto [id, byItself] : {Ending{12001, false}, Ending{12002, false}, Ending{12003, true},
                                    Ending{12004, false}, Ending{12005, true}}) {
    const Ref<SceneObject> effect = templates(id);
    if (!effect) throw ContentError("There is no effect template with the id {}.", id);
    // Compares both ways: a missing `AutoDestroy` fails 12003 and 12005, and a present one fails
    // 12001, 12002 and 12004.
    if (static_cast<bool>(effect->Get<AutoDestroy>()) != byItself)
      throw ContentError(
          "Effect {} ({}): AutoDestroy: {}", id, effect->Name(),
          byItself ? "it must end by itself" : "its owner gives it back, so it takes none");
  }
}

}  // namespace modara
