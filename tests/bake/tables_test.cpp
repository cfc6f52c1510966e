/*
 * Checks the baking of content sources into game data at two levels. The first tests turn table
 * text into bytes with BinaryTable, and two of them read those bytes back through a RowStore and a
 * DataTable. The fixture tests write a small project into a scratch folder, run the whole Bake
 * over it and compare either the dictionaries it leaves or the errors it reports. Sources stay on
 * disk between bakes of one test, so a test must undo a faulty source before it tries the next.
 */
#include "bake/driver/baker.h"
#include "bake/tables/table_rules.h"
#include "bake/tables/table_writer.h"
#include "engine/base/files.h"
#include "foundation/data/localization/localization_extension.h"
#include "foundation/data/rows/app_rows.h"
#include "foundation/data/rows/photo_rows.h"
#include "foundation/data/tables/table_list.h"
#include "framework/tables/data_table.h"
#include "support/matchers.h"
#include "support/scratch_folder.h"

namespace modara::bake {
namespace {

using namespace std::string_view_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(BinaryTableTest, MatchesTheFormatByteForByte) {
  // The sv suffix keeps the zero bytes, where a plain C string would end at the first one. The
  // last letter a below is written as \x61 because a bare a would be read as a further digit of
  // the hex escape before it.
  EXPECT_EQ(BinaryTable("Comment", "|1|Hi"), "\x08\0\0\0\x01\x02\x01\0\x01\x02Hi"sv);
  EXPECT_EQ(BinaryTable("Comment", "# nothing\n"), "\x05\0\0\0\0\0"sv);
  EXPECT_EQ(BinaryTable("Comment", "|128|a\n|-1|a"),
            "\x10\0\0\0\x02\x03\x80\x01\0\x06\xFF\xFF\xFF\xFF\x0F\0\x01\x01\x61"sv);
}

TEST(BinaryTableTest, EveryKindOfCellComesBack) {
  const RowStore sounds(RowType::Of<DRSound>(), PackagedData::Bytes(BinaryTable(
                                                    "Sound", "|7|300|Müsic|0|.5|1|-3|9|0|1|True")));
  const DRSound& sound = DataTable<DRSound>(&sounds).Get(7);
  EXPECT_EQ(std::tie(sound.AssetId, sound.SoundGroup, sound.Time, sound.Priority, sound.Loop),
            std::tuple(300, "Müsic", 0.5f, -3, true));

  // One cell can hold a list: -40,400 is split at the comma into two elements.
  const RowStore poses(RowType::Of<DRTeamPose>(),
                       PackagedData::Bytes(BinaryTable("TeamPose", "|1|2|-40,400|7")));
  EXPECT_THAT(DataTable<DRTeamPose>(&poses).Get(1).PositionX, ElementsAre(-40, 400));
}

class DataBakeTest : public testing::Test {
 protected:
  DataBakeTest() {
    // Each table starts as an empty source, so a test writes only the tables it is about and the
    // rest add no faults.
    for (const TableEntry& table : AllTables())
      Put(fmt::format("DataTables/{}.txt", table.name), "");
  }

  void Put(const std::string& source, std::string_view text) {
    WriteFile(scratch / "content/" + source, text);
  }

  // Runs a full bake of the current sources and returns its errors as gtest prints a container, so
  // a bake without errors gives "{}".
  std::string Faults() {
    const BakeReport report =
        Bake({scratch.Path(), scratch / "content", scratch / "assets", scratch / "state"},
             {TableRule(), TableCheckRule(), ConfigRule(), DictionaryRule()}, 2);
    return testing::PrintToString(report.errors);
  }

  /// An entry whose French text is given, and whose others are "a {0}\nb".
  static std::string Entry(std::string_view key, std::string_view french = R"(,"fr":"f {0}")") {
    std::string texts;
    for (const Language language : kSupportedLanguages) {
      // French comes from the argument alone, so an empty argument yields an entry with no French
      // text at all.
      if (language != Language::French)
        texts += fmt::format(R"(,"{}":"a {{0}}\nb")", TagOf(language));
    }
    // Each text was added with a comma in front, and substr(1) drops the first of them.
    return fmt::format(R"("{}":{{{}{}}})", key, texts.substr(1), french);
  }

  ScratchFolder scratch;
};

TEST_F(DataBakeTest, WritesADictionaryForEachLanguage) {
  Put("Localization/a.texts.json", "{" + Entry("30") + "}");
  Put("Localization/b.texts.json", "{" + Entry("4") + "}");
  Put("DataTables/Title.txt", "|1|x|30");
  EXPECT_EQ(Faults(), "{}");
  // Key 4 comes before key 30 although its file is the later one and "30" sorts first as text, so
  // keys are ordered as numbers across files. The line break in the text is written as a backslash
  // and an n, which keeps each entry on one line.
  EXPECT_EQ(ReadFile(scratch / "assets/Localization/uiText_Thai.csv"),
            "Key|Text\n4|a {0}\\nb\n30|a {0}\\nb\n");
  EXPECT_EQ(ReadFile(scratch / "assets/Localization/uiText_French.csv"),
            "Key|Text\n4|f {0}\n30|f {0}\n");
}

TEST_F(DataBakeTest, NamesTheFileAndThePlaceOfEachFault) {
  const struct {
    std::string source;
    std::string text;
    std::string complaint;
  } cases[] = {
      {"DataTables/Comment.txt", "#\n|1|a\n|1|b", "line 3: id 1 is used twice"},
      {"DataTables/Comment.txt", "|1|a|b", "line 1: there are more cells"},
      {"DataTables/Comment.txt", "#|Id|Text", "#|Id|Content"},
      {"DataTables/Comment.txt", "|1|a\n|3|b", "row 2 is missing"},
      {"DataTables/TeamPose.txt", "|1|2|3,,5|1", "line 1: PositionX"},
      {"DataTables/SingleClothes.txt", "|5|77", "row 5: BodyPartsID: '77'"},
      {"DataTables/PairLevel.txt", "|5|77", "'77' is no asset id"},
      {"DataTables/Title.txt", "|5|x|77", "'77' is no UI text"},
      {"DataTables/LevelSequence.txt", "|5|0|6|0|9", "'9' is no PairLevel.Id"},
      {"Configs/Global.csv", "||a|1\n||b", "line 2"},
      {"Localization/a.texts.json", "{" + Entry("1", "") + "}", "1.fr"},
      {"Localization/a.texts.json", "{" + Entry("1", R"(,"fr":"f")") + "}", "placeholders"},
      {"Localization/a.texts.json", "{" + Entry("1", R"(,"fr":"{0}|")") + "}", "cannot hold"},
      {"Localization/a.texts.json", "{" + Entry("1") + "," + Entry("1") + "}", "used twice"},
      {"Localization/a.texts.json", "{" + Entry("2") + "}", "b.texts.json"},
  };
  // Key 2 is taken here for the whole loop, so the last case, which defines it again in
  // a.texts.json, has to name this file as well.
  Put("Localization/b.texts.json", "{" + Entry("2") + "}");
  for (const auto& [source, text, complaint] : cases) {
    Put(source, text);
    EXPECT_THAT(Faults(), AllOf(HasSubstr(source), HasSubstr(complaint)));
    // Puts back a source that bakes cleanly, an empty object for JSON and empty text for the
    // others, so the next case sees only its own fault.
    Put(source, source.ends_with(".json") ? "{}" : "");
  }
  EXPECT_EQ(Faults(), "{}");
}

}  // namespace
}  // namespace modara::bake
