/*
 * Checks how table rows are read from text and from bytes, and how a table refuses faulty input. A
 * RowStore parses the packed data for one row type when it is constructed, and a DataTable gives
 * typed access to that store. Malformed data therefore fails at construction, while a missing row
 * or an unloaded table fails on access.
 */
#include "foundation/data/rows/clothes_rows.h"
#include "foundation/data/rows/level_rows.h"
#include "foundation/data/rows/photo_rows.h"
#include "foundation/data/tables/binary_reader_extension.h"
#include "foundation/data/tables/data_table_extension.h"
#include "framework/tables/data_table.h"
#include "support/matchers.h"

namespace modara {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Gives the message of the error that building the store throws, or an empty text if the data is
// accepted.
template <class Row>
std::string FaultOf(PackagedData data) {
  return ErrorOf([&] { RowStore(RowType::Of<Row>(), data); });
}

TEST(TableTest, ReadsTheTextForm) {
  // Covers the lenient side of the format: the comment and blank lines are skipped, text before
  // the first bar and the extra cell are ignored, quotes are dropped, and +2 reads as 2. Spaces
  // inside a text cell stay, so row 2 yields " b ".
  const RowStore store(RowType::Of<DRComment>(),
                       PackagedData::Text("# head\r\n|\"9\"|\"a\"\r\rnote| +2 | b |spare\n\n|5|"));
  const DataTable<DRComment> table(&store);
  std::vector<std::string> rows;
  for (const DRComment* row : table.All()) rows.push_back(std::to_string(row->Id) + row->Content);
  EXPECT_THAT(rows, ElementsAre("9a", "2 b ", "5"));
  EXPECT_EQ(table.First([](const DRComment& row) { return row.Id < 9; }), table.Find(2));
  EXPECT_EQ(ErrorOf([&] { table.Get(3); }), "DRComment has no row 3");
  EXPECT_THAT(ErrorOf([] { DataTable<DRComment>().Count(); }), HasSubstr("not loaded"));
}

TEST(TableTest, AFaultyRowFailsTheTable) {
  EXPECT_EQ(FaultOf<DRDressRoomClothes>(PackagedData::Text("|1|0|0|FALSE|0")), "");
  EXPECT_THAT(FaultOf<DRDressRoomClothes>(PackagedData::Text("|1|0|0|1|0")), HasSubstr("Long"));
  // Among these are a gap in a number list, an id one above INT_MAX and an id used twice.
  for (const auto text : {"|1", "|1|", "|1|3,,5", "|x|1", "|2147483648|1", "|1|1\n|1|2", " "}) {
    EXPECT_THAT(FaultOf<DRPairLevel>(PackagedData::Text(text)), HasSubstr("line")) << text;
  }
}

TEST(TableTest, ReadsTheBinaryFormAndChecksEveryCount) {
  // The sv suffix keeps the zero bytes; a plain literal passed as a pointer would end at the first
  // one.
  const RowStore store(RowType::Of<DRComment>(),
                       PackagedData::Bytes("\x08\0\0\0\x01\x02\x01\0\x01\x02Hi"sv));
  EXPECT_EQ(DataTable<DRComment>(&store).Get(1).Content, "Hi");
  EXPECT_EQ(FaultOf<DRComment>(PackagedData::Bytes("\x05\0\0\0\0\0"sv)), "");

  const std::pair<std::string_view, std::string_view> comments[] = {
      {"\x06\0\0\0\0\0"sv, "rows end at byte 5"},
      {"\x05\0\0\0\0"sv, "ends early"},
      {"\x05\0\0\0\xFF\xFF\xFF\xFF\x07"sv, "count of 2147483647"},
      {"\x05\0\0\0\0\xFF\xFF\xFF\xFF\x07"sv, "count of 2147483647"},
      {"\x05\0\0\0\x80\x80\x80\x80\x80\0"sv, "five bytes"},
      {"\x08\0\0\0\x01\x02\x01\x01\x01\x02Hi"sv, "no string 1"}};
  for (const auto& [bytes, fault] : comments) {
    EXPECT_THAT(FaultOf<DRComment>(PackagedData::Bytes(bytes)), HasSubstr(std::string(fault)));
  }
  EXPECT_EQ(FaultOf<DRPairLevel>(PackagedData::Bytes("\x0B\0\0\0\x01\x05\x01\0\0\0\0\0"sv)), "");
  EXPECT_THAT(
      FaultOf<DRPairLevel>(PackagedData::Bytes("\x0B\0\0\0\x01\x05\x01\xFF\xFF\xFF\xFF\0"sv)),
      HasSubstr("count of -1"));
}

TEST(TableTest, ExperimentGroupsAnswerByKeyAndByPlace) {
  DRThemeLogic theme;
  theme.ParseDataRow(PackagedData::Text("|1|5|8|icon|one|two"), {});
  EXPECT_EQ(DRThemeLogicExtension::GetLevelCount(theme), 8);
  // Key 1 names the first variant, while place 1 is the second, as places count from 0.
  EXPECT_EQ(theme.GetNextThemeImageTest(1), "one");
  EXPECT_EQ(theme.GetNextThemeImageTestAt(1), "two");
  EXPECT_EQ(ErrorOf([&] { theme.GetLevelCountTest(1); }), "GetLevelCountTest with invalid id '1'.");
  EXPECT_EQ(ErrorOf([&] { theme.GetNextThemeImageTestAt(2); }),
            "GetNextThemeImageTestAt with invalid index '2'.");
}

TEST(TableTest, CompositeCellsKeepTheirOrder) {
  ByteReader reader("\0\0\x80\x3F\0\0\0\x40\0\0\x40\x40\0\0\x80\x40"sv);
  const Quat turn = BinaryReaderExtension::ReadQuaternion(reader);
  EXPECT_EQ(Vec4(turn.x, turn.y, turn.z, turn.w), Vec4(1, 2, 3, 4));
  // A fifth number is ignored, but too few numbers or a colour channel above 255 throw.
  EXPECT_EQ(DataTableExtension::ParseQuaternion("1,2,3,4,5"), turn);
  EXPECT_THROW(DataTableExtension::ParseVector3("1,2"), ContentError);
  EXPECT_THROW(DataTableExtension::ParseColor32("1,2,3,256"), ContentError);
}

}  // namespace
}  // namespace modara
