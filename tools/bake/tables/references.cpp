/*
 * Checks that the baked data tables fit together and fit the other baked files. `ReadTables` turns
 * the rows into texts, `Targets` collects what a cell may refer to, and `CheckReferences` compares
 * the two according to `kReferences`. Rules that need more than a lookup are in `CheckPrizes` and
 * `StoryFaults`. Faults are collected as lines of text and thrown together, so one run shows many
 * of them; the story is checked only when all else holds.
 */
#include "bake/tables/references.h"

#include <algorithm>
#include <map>
#include <set>

#include "foundation/data/assets/asset_file_info.h"
#include "foundation/data/dialog_theme.h"
#include "foundation/data/game_types.h"
#include "foundation/data/localization/csv_localization_helper.h"
#include "foundation/data/tables/column_row.h"
#include "foundation/data/tables/table_list.h"
#include "framework/tables/row_store.h"
#include "framework/text.h"

namespace modara::bake {
namespace {

/// A row with every cell as a list of texts, under its column's name.
using Row = std::map<std::string_view, std::vector<std::string>>;

/// Whether 0, -1 or an empty text may stand for "none".
enum Need { Required, Optional };

// One rule: each value in `column` of `table` must be known as a `target`.
struct Reference {
  std::string_view table;
  // Must be spelled exactly as the row type lists it, odd spellings included, because rows are
  // searched with `at`, which throws for an unknown column.
  std::string_view column;
  /// "Table.Column", or one of the kinds that `Targets` gathers.
  std::string_view target;
  // `Optional` excuses only values that `MeansNone` accepts. A wrong positive id is still a fault.
  Need need = Required;
  /// Picks the rows that it holds for; all when unset.
  bool (*applies)(const Row&) = nullptr;
};

// A template gives each scene type a plain function of its own, which a constexpr table can point
// to; a lambda with a capture could not be stored there.
template <SceneType scene>
bool Plays(const Row& row) {
  return row.at("LevelTypeTest").front() == std::to_string(static_cast<int>(scene));
}

constexpr std::string_view kPlotFolder = "Scenes/Plots/";
// The ids are kept as texts because cells are compared as texts.
const std::string kPlayer = std::to_string(kPlayerSpeaker);
const std::string kGuideTheme = std::to_string(DialogTheme::kGuide);
const std::string kChatTheme = std::to_string(DialogTheme::kChat);

// The gift's id is not looked up in the Item table; `CheckPrizes` treats it separately.
bool IsNotTheWheelsGift(const Row& row) { return row.at("ItemId").front() != "1001"; }

// A column may appear several times with different conditions. `LevelIdTest` is an id in `Level`,
// `ConnectLevel` or `PairLevel`, depending on the scene type in the same row.
constexpr Reference kReferences[] = {
    {"Scene", "AssetName", "scene"},
    {"Scene", "BackgroundMusicId", "Sound.Id", Optional},
    {"UIForm", "Id", "asset id"},
    {"Sound", "AssetId", "asset id"},
    {"Item", "IconName", "sprite of NewReward", Optional},
    {"BodyParts", "ImageName", "sprite of Clothes", Optional},
    {"BodyParts", "BelongItem", "Suit.Id", Optional},
    {"Player", "AssetId", "asset id"},
    {"Player", "Clothes_Item", "Suit.Id"},
    {"Player", "Body", "BodyParts.Id"},
    {"Player", "EyeBrow", "BodyParts.Id", Optional},
    {"Player", "SkinColor", "BodyParts.Id", Optional},
    {"Suit", "Suit_Asset_Id", "asset id", Optional},
    {"Suit", "Hair_Asset_Id", "asset id", Optional},
    {"Suit", "Hat_asset_Id", "asset id", Optional},
    {"Suit", "Cloth_Asset_Id", "asset id", Optional},
    {"Suit", "Pants_Asste_Id", "asset id", Optional},
    {"Suit", "Shoes_Asset_Id", "asset id", Optional},
    {"Suit", "Prop_Asset_Id", "asset id", Optional},
    {"Level", "Level_Asset_Id", "asset id"},
    {"Level", "ThemeName", "UI text"},
    {"Level", "Players", "Player.Id"},
    {"Level", "RoadAssetId", "asset id"},
    {"Level", "PrevireImageAssetId", "asset id", Optional},
    {"Level", "DialogId", "Dialog.ThemeId", Optional},
    {"Level", "LevelBGColorId", "LevelBgColor.Id", Optional},
    {"Level", "SpecialPlot", "plot scene", Optional},
    {"Title", "LocalizationKey", "UI text"},
    {"ThemeLogic", "NextThemeImageTest2", "picture in UnlockClothes", Optional},
    {"ThemeLogic", "NextThemeIcon", "sprite of Theme"},
    {"ThemeLogic", "NextThemeIcon", "sprite of Theme"},
    {"ConnectLevel", "ConnectClothesLeft", "BodyParts.Id"},
    {"ConnectLevel", "ConnectClothesRight", "BodyParts.Id"},
    {"PairLevel", "PairClothes", "asset id"},
    {"LevelSequence", "LevelTypeTest", "Scene.Id"},
    {"LevelSequence", "LevelIdTest", "Level.Id", Required, Plays<SceneType::Dress>},
    {"LevelSequence", "LevelIdTest", "ConnectLevel.Id", Required, Plays<SceneType::Connect>},
    {"LevelSequence", "LevelIdTest", "PairLevel.Id", Required, Plays<SceneType::Pair>},
    {"SingleClothes", "BodyPartsID", "BodyParts.Id"},
    {"CombinatePose", "Id", "Item.Id"},
    {"CombinatePose", "PropIconAid", "asset id"},
    {"CombinatePose", "PoseId", "TeamPose.Id"},
    {"DressingRoomObjects", "Id", "Item.Id"},
    {"DressingRoomObjects", "UnlockImage", "sprite of Dressing"},
    {"DressRoomClothes", "Id", "asset id"},
    {"AdModule", "UIFormType", "UIForm.Id"},
    {"RewardRnd", "Type", "AdModule.ModuleType"},
    {"RewardRnd", "ItemId", "Item.Id", Required, IsNotTheWheelsGift},
    {"RewardRnd", "ImageName", "sprite of NewReward"},
    {"Dialog", "ImageMessage", "asset id", Optional},
    {"LevelBgColor", "WaterMat", "asset id"},
    {"LevelBgColor", "SkyMat", "asset id"},
};

// Collects a row's cells as texts while the row lists its columns.
struct RowPrinter final : Columns {
  void Visit(std::string_view name, Cell cell) override {
    // `row[name]` creates the column even when the cell is an empty list, so a later `at` finds it
    // with no values to check. The keys are views, so the column names must outlive the row.
    std::visit([&](auto* value) { Print(*value, row[name]); }, cell);
  }

  static void Print(const auto& value, std::vector<std::string>& texts) {
    texts.push_back(fmt::format("{}", value));
  }

  // A list becomes one text for each number, so `CheckReferences` can test each element by itself:
  // the list 3, 5 becomes `3` and `5`.
  static void Print(const std::vector<int>& values, std::vector<std::string>& texts) {
    for (const int value : values) Print(value, texts);
  }

  Row row;
};

using Tables = std::map<std::string_view, std::vector<Row>>;

Tables ReadTables(Job& job) {
  Tables tables;
  for (const auto& [name, rowType] : AllTables()) {
    const std::string source = fmt::format("DataTables/{}.txt", name);
    // The text source is checked first, so a missing table is reported by the name of the file
    // that has to be added.
    if (!job.Exists(source)) throw ContentError("{} is missing", source);
    const std::string bytes = job.ReadBaked(fmt::format("DataTables/{}.bytes", name));
    const RowStore store(rowType, PackagedData::Bytes(bytes));
    // Creates the entry even for a table without rows, which lets the checks use `tables.at` on
    // it.
    std::vector<Row>& rows = tables[name];
    for (const auto& row : store.Rows()) {
      RowPrinter printer;
      static_cast<ColumnRow&>(*row).ListAllColumns(printer);
      // The row is turned into texts of its own here, while `bytes` and `store` still exist.
      rows.push_back(std::move(printer.row));
    }
  }
  return tables;
}

/// Everything that a cell may refer to, as pairs of a kind and a value.
class Targets {
 public:
  // Every cell of every table becomes a target under `Table.Column`, so a new reference to a
  // column needs only a line in `kReferences`.
  Targets(Job& job, const Tables& tables) {
    for (const auto& [table, rows] : tables) {
      for (const Row& row : rows) {
        for (const auto& [column, values] : row) {
          for (const std::string& value : values) Add(fmt::format("{}.{}", table, column), value);
        }
      }
    }
    for (const std::string& file : job.BakedFiles()) AddFile(job, file);
  }

  bool Has(std::string_view kind, const std::string& value) const {
    // The match is by exact text within one kind: an id 7 of `Sound` doesn't satisfy a reference
    // to `Item.Id`.
    return known.contains({std::string(kind), value});
  }

 private:
  void Add(std::string kind, std::string value) {
    known.emplace(std::move(kind), std::move(value));
  }

  // One file can supply several kinds. `Scenes/Plots/Rain.vantis` is the scene `Scenes/Plots/Rain`
  // and also the plot scene `Rain`.
  void AddFile(Job& job, const std::string& file) {
    const AssetFileInfo info(file);
    // -1 stands for a file without an asset id.
    if (info.AssetID() != -1) Add("asset id", std::to_string(info.AssetID()));
    if (info.Extension() == "vantis") Add("scene", WithoutExtensions(file));
    if (info.Extension() == "vantis" && file.starts_with(kPlotFolder))
      Add("plot scene", WithoutExtensions(file).substr(kPlotFolder.size()));
    if (info.Extension() == "png") {
      Add("picture in " + info.FullDirectoryName(), info.NameWithoutExtension());
    }
    if (info.Extension() == "atlas") {
      const JsonView atlas = JsonView::Parse(job.ReadBaked(file), file);
      // Reads the `sprites` object that `BakeAtlas` writes, whose keys are the sprite names. The
      // atlases must therefore be baked before this check.
      for (const auto& sprite : atlas["sprites"].Members())
        Add("sprite of " + info.Notes(), sprite.first);
    }
    // One language is enough, because `BakeDictionaries` writes the same keys for all of them.
    if (file == "Localization/uiText_English.csv") {
      const std::string text = job.ReadBaked(file);
      CsvLocalizationHelper::ReadEntries(PackagedData::Text(text), [this](std::string key, auto) {
        Add("UI text", std::move(key));
        return true;
      });
    }
  }

  std::set<std::pair<std::string, std::string>> known;
};

// A text that is no number counts as 1 and so is not "none": `0`, `-1` and the empty text mean
// none, `7` and `Rain` don't.
bool MeansNone(const std::string& value) { return value.empty() || ToInt(value).value_or(1) <= 0; }

/// The rules of the story that a reference alone cannot state.
std::string StoryFaults(const Tables& tables) {
  std::string faults;
  const auto spokenRows = [&](const std::string& theme) {
    // Counts the rows of a theme that someone other than the player speaks.
    return std::ranges::count_if(tables.at("Dialog"), [&](const Row& row) {
      return row.at("ThemeId").front() == theme && row.at("PlayerIdx").front() != kPlayer;
    });
  };
  for (const Row& level : tables.at("Level")) {
    const std::string& id = level.at("Id").front();
    const std::string& theme = level.at("DialogId").front();
    if (theme == kGuideTheme)
      faults +=
          fmt::format("\n  DataTables/Level.txt: row {}: DialogId: the guide opens by itself", id);
    const std::string& plot = level.at("SpecialPlot").front();
    // A theme with three rows, two of them the player's, counts as one line and is reported.
    // Levels without a plot may have any number.
    if (!MeansNone(plot) && spokenRows(theme) < 2)
      faults += fmt::format(
          "\n  DataTables/Level.txt: row {}: theme {} leads to the plot {} with fewer than two "
          "lines",
          id, theme, plot);
  }
  // A friend's row is posted as one bubble, so its further pieces would turn up as the player's
  // replies.
  for (const Row& row : tables.at("Dialog")) {
    // Only rows of the chat theme that a friend speaks are looked at; the player's own rows may
    // hold a `#`.
    if (row.at("ThemeId").front() != kChatTheme || row.at("PlayerIdx").front() == kPlayer) continue;
    if (row.at("Message").front().find('#') != std::string::npos)
      faults +=
          fmt::format("\n  DataTables/Dialog.txt: row {}: Message: a friend's line holds a '#'",
                      row.at("Id").front());
  }
  return faults;
}

/// What the form of each reward module needs of its prizes: how many rows, and for those that
/// show their prize in the reward popup, an icon for it.
struct PrizeNeed {
  // Compared as text with both `AdModule.ModuleType` and `RewardRnd.Type`.
  std::string_view type;
  /// Who needs them, and why, around the count: "the nine chests need {}: one for each chest".
  std::string_view form;
  // Both bounds are inclusive. Equal ones ask for an exact count, and `SIZE_MAX` means that there
  // is no upper limit.
  size_t least;
  size_t most;
  bool showsIcon;
};

constexpr std::string_view kWheelsGift = "1001";
constexpr PrizeNeed kPrizeNeeds[] = {
    {"1", "the lucky wheel needs {}: one for each of its cells", 8, 8, true},
    {"2", "the nine chests need {}: one for each chest", 9, SIZE_MAX, false},
    {"3", "the scratch card needs {}", 1, SIZE_MAX, true},
    {"4", "the big treasure needs {}", 1, SIZE_MAX, true},
    {"5", "the three chests need {}: one for each chest", 3, SIZE_MAX, false},
};

std::string CheckPrizes(const Tables& tables) {
  std::string faults;
  std::map<std::string, const Row*> items;
  // Points into `tables`, which outlives this map. If an id occurs twice, the later row counts.
  for (const Row& item : tables.at("Item")) items[item.at("Id").front()] = &item;
  std::set<std::string> modules;
  for (const Row& module : tables.at("AdModule")) {
    const std::string& type = module.at("ModuleType").front();
    // Only the repeated rows of a module type are reported, not the first one.
    if (modules.insert(type).second) continue;
    faults += fmt::format("\n  DataTables/AdModule.txt: row {}: a second row of module type {}",
                          module.at("Id").front(), type);
  }
  for (const auto& [type, form, least, most, showsIcon] : kPrizeNeeds) {
    // A form whose module is not in `AdModule` puts no demands on the prizes.
    if (!modules.contains(std::string(type))) continue;
    size_t count = 0;
    size_t gifts = 0;
    for (const Row& prize : tables.at("RewardRnd")) {
      if (prize.at("Type").front() != type) continue;
      ++count;
      const std::string& itemId = prize.at("ItemId").front();
      if (itemId == kWheelsGift) ++gifts;
      // The wheel's gift pays coins.
      const auto item = items.find(itemId == kWheelsGift ? "1" : itemId);
      // An id that is not in `Item` is passed over here, since the `RewardRnd.ItemId` reference
      // already reports it. `CheckReferences` puts both lists into one error.
      if (showsIcon && item != items.end() && item->second->at("IconName").front().empty()) {
        faults += fmt::format(
            "\n  DataTables/RewardRnd.txt: row {}: item {} has no IconName for the reward popup",
            prize.at("Id").front(), item->first);
      }
    }
    if (count < least || count > most) {
      // Gives `8` for the lucky wheel and `9 or more` for the nine chests.
      const std::string need = fmt::format("{}{}", least, most == least ? "" : " or more");
      faults += fmt::format("\n  DataTables/RewardRnd.txt: type {} has {} prizes, and {}", type,
                            count, fmt::format(fmt::runtime(form), need));
    }
    // None is as wrong as two. The gift also counts as one of the wheel's eight prizes.
    if (type == "1" && gifts != 1) {
      faults += fmt::format(
          "\n  DataTables/RewardRnd.txt: type 1 has {} rows of item {}, and the "
          "lucky wheel needs exactly one gift",
          gifts, kWheelsGift);
    }
  }
  return faults;
}

}  // namespace

void CheckReferences(Job& job) {
  const Tables tables = ReadTables(job);
  const Targets targets(job, tables);

  std::string faults;
  for (const auto& [table, column, target, need, applies] : kReferences) {
    for (const Row& row : tables.at(table)) {
      if (applies && !applies(row)) continue;
      for (const std::string& value : row.at(column)) {
        // The lookup comes first, so a value such as `0` passes if it really exists, even where a
        // target is required.
        if (targets.Has(target, value) || (need == Optional && MeansNone(value))) continue;
        faults += fmt::format("\n  DataTables/{}.txt: row {}: {}: '{}' is no {}", table,
                              row.at("Id").front(), column, value, target);
      }
    }
  }
  // The photo screen draws an id from 1 to the number of comments.
  for (size_t id = 1; id <= tables.at("Comment").size(); ++id) {
    if (targets.Has("Comment.Id", std::to_string(id))) continue;
    faults += fmt::format("\n  DataTables/Comment.txt: row {} is missing", id);
  }
  std::string report;
  if (!faults.empty()) report = fmt::format("references lead nowhere:{}", faults);
  if (const std::string prizes = CheckPrizes(tables); !prizes.empty()) {
    if (!report.empty()) report += "\n";
    report += fmt::format("the reward modules' prizes don't fit their forms:{}", prizes);
  }
  // Stops before the story rules, which would otherwise report the same cause again: a `DialogId`
  // that leads nowhere has no lines, so its plot would seem to lack them.
  if (!report.empty()) throw ContentError("{}", report);
  faults = StoryFaults(tables);
  if (!faults.empty()) throw ContentError("the story does not hold together:{}", faults);
}

}  // namespace modara::bake
