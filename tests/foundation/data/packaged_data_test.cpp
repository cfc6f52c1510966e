/*
 * Loads the packaged tables, configurations, dictionaries and asset table, first intact and then
 * damaged. The loading tests issue requests through the framework's services and collect the
 * resulting events in one list, so their order can be compared. The parsing tests call the CSV
 * helpers directly. The damage tests feed truncated and mutated bytes to the parsers, where the
 * only accepted outcomes are a normal return and a ContentError.
 */
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/core/assets.h"
#include "engine/ui/text.h"
#include "foundation/data/assets/asset_table_xml_provider.h"
#include "foundation/data/config/config_extension.h"
#include "foundation/data/config/csv_config_helper.h"
#include "foundation/data/localization/csv_localization_helper.h"
#include "foundation/data/localization/localization_extension.h"
#include "foundation/data/rows/clothes_rows.h"
#include "foundation/data/tables/data_table_extension.h"
#include "foundation/data/tables/table_list.h"
#include "foundation/data/tables/tables.h"
#include "foundation/support/foundation_test.h"
#include "framework/text.h"
#include "support/matchers.h"

namespace modara {
namespace {

using namespace std::string_view_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class PackagedDataTest : public FoundationTest {
 protected:
  PackagedDataTest() : FoundationTest(Start::FrameworkOnly) {}

  template <class Event>
  void Record() {
    // Other loads raise the same events, so only those carrying this fixture's listener are kept.
    // All event types share one list, which preserves the order between them.
    GameEntry::Event->Subscribe<Event>(listener, [this](const Event& event) {
      if (event.IsFor(listener)) heard.push_back(TypeName<Event>() + " " + event.name);
    });
  }

  static bool ParseConfig(PackagedData data) {
    return GameEntry::Config->Object().Get<CsvConfigHelper>()->ParseConfig(data);
  }

  static bool ParseDictionary(PackagedData data) {
    return GameEntry::Localization->Object().Get<CsvLocalizationHelper>()->ParseDictionary(data);
  }

  static std::string Baked(const std::string& file) { return ReadFile(Assets::File(file, "")); }

  /// Loads every truncation and many mutations; each must load or throw a `ContentError`.
  static void Damage(const std::string& intact, int mutations,
                     const std::function<void(std::string_view)>& load) {
    // This call stands outside the try block: intact data that fails to load fails the test.
    load(intact);
    const auto attempt = [&](std::string_view bytes) {
      // A buffer of the exact size, so that the sanitizer sees a read past its end.
      const std::vector<char> exact(bytes.begin(), bytes.end());
      // Anything but a ContentError escapes and fails the test, so parsers must turn every library
      // exception into that type.
      try {
        load({exact.data(), exact.size()});
      } catch (const ContentError&) {
      }
    };
    for (size_t size = 0; size < intact.size(); ++size) attempt(intact.substr(0, size));

    // The sv suffix is essential: the set begins with a zero byte, and a view made from a plain
    // literal would be empty.
    constexpr std::string_view kTelling = "\0\x7F\x80\xFF|\n\"'<>/!?= "sv;
    // The seed depends on the data alone, so a failing mutation can be reproduced by running the
    // test again on the same file.
    RandomStream random(intact.size());
    for (int i = 0; i < mutations; ++i) {
      std::string bytes = intact;
      for (int edits = random.Range(1, 5); edits > 0; --edits) {
        // Odd rounds draw from the bytes that mean something to the formats, such as separators,
        // quotes and brackets; even rounds draw from all values.
        const char byte = i % 2 ? kTelling[random.Bits() % kTelling.size()] : char(random.Bits());
        // The removed and inserted lengths are drawn separately, so one edit may delete, insert or
        // overwrite, and shift whatever follows.
        bytes.replace(random.Bits() % bytes.size(), random.Range(0, 2), random.Range(0, 4), byte);
      }
      attempt(bytes);
    }
  }

  Tracked listener;
  std::vector<std::string> heard;
};

TEST_F(PackagedDataTest, TablesAreInAtOnceAndAnnouncedBeforeTheTexts) {
  ConfigExtension::LoadConfig(*GameEntry::Config, "GlobalConfig", false, Ref(listener));
  // Only "Suit" leads to an event. The other names are passed over, without even a TableFailed in
  // the list below.
  for (const auto name : {"Suit", "A_B_C", "", "Nothing"}) {
    DataTableExtension::LoadDataTable(*GameEntry::DataTable, name, true, Ref(listener));
  }
  // No listener is given here, so this load must not show up in the recorded events.
  DataTableExtension::LoadDataTable(*GameEntry::DataTable, "Player", true);
  LocalizationExtension::LoadDictionary(*GameEntry::Localization, "uiText_French", false,
                                        Ref(listener));
  // No frame has run yet: a table can be read as soon as its load call returns, and one that was
  // not requested gives a null result.
  EXPECT_GT(TableOf<DRSuit>().Count(), 0);
  EXPECT_FALSE(TableOf<DRBodyParts>());

  const Text& label = *Build(R"({"components": {"Text": {"key": "24"}}})").Get<Text>();
  // Subscribing after the load calls is early enough, because the events are only sent while
  // frames run. That holds for the tables too, although their rows are already in.
  Record<ConfigLoaded>();
  Record<TableLoaded>();
  Record<TableFailed>();
  Record<DictionaryLoaded>();
  RunFrames(3);
  EXPECT_THAT(heard, ElementsAre("TableLoaded Suit", "ConfigLoaded GlobalConfig",
                                 "DictionaryLoaded uiText_French"));
  EXPECT_EQ(GameEntry::Config->GetInt(Constant::Config::SceneDressingRoom), 7);
  EXPECT_EQ(UiText(24, 3), "Niveau 3");
  // The label was built before the dictionary arrived, so it must have refreshed itself. It shows
  // the raw pattern, whereas UiText fills in the 3.
  EXPECT_EQ(label.GetText(), "Niveau {0}");
}

TEST_F(PackagedDataTest, AFailedLoadIsNamedOnStderrEvenWithTheLogOff) {
  Record<ConfigFailed>();
  Record<TableFailed>();
  Log::SetEnabled(false);
  // Capturing must begin before the load calls, since a table is read during the call itself.
  testing::internal::CaptureStderr();
  DataTableExtension::LoadDataTable(*GameEntry::DataTable, "Suit_Extra", true, Ref(listener));
  ConfigExtension::LoadConfig(*GameEntry::Config, "AssetTable", false, Ref(listener));
  RunFrames(2);
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              AllOf(HasSubstr("Suit_Extra.bytes"), HasSubstr("AssetTable.csv: line 1")));
  EXPECT_THAT(heard, ElementsAre("TableFailed Suit_Extra", "ConfigFailed AssetTable"));
  // The switch is global and would otherwise stay off for the tests that follow.
  Log::SetEnabled(true);
}

TEST_F(PackagedDataTest, ReadsBothFormsOfAConfiguration) {
  const ConfigService& config = *GameEntry::Config;
  // In the text form the third of four cells is the name and the fourth the value. Lines starting
  // with '#' are skipped, and a lone carriage return ends a line as well.
  EXPECT_TRUE(ParseConfig(PackagedData::Text("#a|b\r\n\na|b|Name|5\r||name|TRUE")));
  // In the byte form each string follows its length: 1 for "k", then 3 for "-.5".
  EXPECT_TRUE(ParseConfig(PackagedData::Bytes("\x01k\x03-.5")));
  EXPECT_EQ(config.GetInt("Name"), 5);
  EXPECT_FALSE(config.GetBool("Name"));
  EXPECT_TRUE(config.GetBool("name"));
  EXPECT_EQ(config.GetFloat("k"), -0.5f);
  // The fallback is for absent names only. "k" exists, and -.5 read as a whole number is 0, so the
  // 9 is not used.
  EXPECT_EQ(config.GetInt("k", 9), 0);
  EXPECT_EQ(config.GetInt("absent", 9), 9);
  EXPECT_THAT(ErrorOf([&] { config.GetInt("absent"); }), HasSubstr("absent"));

  // Refused are too few cells, too many cells, a line of blanks, and a name that is already set.
  for (const auto text : {"a|b|c", "a|b|c|5|6", "   ", "||Name|6"}) {
    EXPECT_FALSE(ParseConfig(PackagedData::Text(text))) << text;
  }
  // The length given for the value reaches past the end of the data, so it must be checked before
  // reading.
  EXPECT_FALSE(ParseConfig(PackagedData::Bytes("\x01z\xFF\xFF\xFF\xFF\x07")));
}

TEST_F(PackagedDataTest, ReadsADictionary) {
  // The first line is a header and is skipped. Keys are numbers, so " 007 " is stored as 7. Lines
  // with a key of zero or below, a key that is no number, or no second cell are dropped without
  // failing the whole dictionary.
  EXPECT_TRUE(ParseDictionary(
      PackagedData::Text("1|header\n 007 | a\\nb |c\r\n0|x\n-3|x\nabc|x\n9\n8|{1} of {0}\n")));
  EXPECT_EQ(UiText("7"), "a\nb");
  EXPECT_EQ(UiText(8, "two", 1.5), "1.5 of two");
  // The pattern needs a second argument. A missing one gives a visible error text instead of an
  // exception, so a bad translation can't stop the caller.
  EXPECT_THAT(UiText(8, 2), StartsWith("<Error>8,{1} of {0},2,"));
  for (const std::string key : {"1", "0", "-3", "9"}) EXPECT_EQ(UiText(key), "<NoKey>" + key);
  EXPECT_THROW(UiText(""), Error);
  // Unlike a malformed line, a key that is already present makes the parse fail.
  EXPECT_FALSE(ParseDictionary(PackagedData::Text("\n7|again")));

  // Translators' wide and no-break spaces go too, around the line as around its cells.
  EXPECT_TRUE(ParseDictionary(PackagedData::Text(
      "h\n\u3000 11|\u00A0wide\u2003\n\u00A012\u202F|narrow\u3000\n13 |\u2003|x\n")));
  EXPECT_EQ(UiText("11"), "wide");
  EXPECT_EQ(UiText("12"), "narrow");
  // A cell of nothing but a wide space is trimmed to an empty text, yet the key exists, so no
  // <NoKey> appears.
  EXPECT_EQ(UiText("13"), "");
  EXPECT_FALSE(ParseDictionary(PackagedData::Bytes("")));
}

TEST_F(PackagedDataTest, ADamagedTableLoadsOrFailsWithAnError) {
  for (const TableEntry& table : AllTables()) {
    Damage(Baked(fmt::format("DataTables/{}.bytes", table.name)), 400,
           [&](std::string_view bytes) { RowStore(table.rowType, PackagedData::Bytes(bytes)); });
  }
}

TEST_F(PackagedDataTest, ADamagedConfigurationOrDictionaryLoadsOrFailsWithAnError) {
  // Converting each value here puts damaged numbers through the conversions as well, which must
  // cope with any text. An empty name is refused, so the readers also meet a callback that returns
  // false.
  const auto add = [](std::string_view name, std::string_view value) {
    std::ignore = std::tuple(ToInt(value), ToFloat(value), ToBool(value));
    return !name.empty();
  };
  Damage(Baked("Configs/GlobalConfig.csv"), 3000,
         [&](auto text) { CsvConfigHelper::ReadEntries(PackagedData::Text(text), add); });
  // The literal is split because a hex escape takes in every hex digit after it: joined, the 5
  // would become part of the length byte.
  Damage(
      "\x04Name\x01"
      "5\x06Player\x03Mia",
      3000, [&](auto bytes) { CsvConfigHelper::ReadEntries(PackagedData::Bytes(bytes), add); });
  Damage(Baked("Localization/uiText_English.csv"), 3000,
         [&](auto text) { CsvLocalizationHelper::ReadEntries(PackagedData::Text(text), add); });
}

TEST_F(PackagedDataTest, ADamagedAssetTableLoadsOrFailsWithAnError) {
  // The records are all alike, so the first few stand for the rest.
  const std::string whole = Baked("Configs/AssetTable.xml");
  // The cut falls on the first line break from offset 1500 on, so no record is halved, and the
  // closing tag is put back.
  const std::string start = whole.substr(0, whole.find('\n', 1500)) + "</AssetTable>";
  // The 5 skips "AID=" and the opening quote; stoi then stops at the closing one.
  const int firstId = std::stoi(whole.substr(whole.find("AID=") + 5));
  EXPECT_TRUE(AssetTableXMLProvider(start).AssetInfoByAssetID(firstId));

  // Damaged tables may print a message for each attempt. The output is captured and dropped to
  // keep the test log readable.
  testing::internal::CaptureStderr();
  Damage(start, 3000, [&](auto text) { AssetTableXMLProvider(text).AssetInfoByAssetID(firstId); });
  testing::internal::GetCapturedStderr();
}

}  // namespace
}  // namespace modara
