/*
 * Bakes a complete but nearly empty set of tables and looks for the complaints about prizes in the
 * errors. The fixture writes the tables that stay the same, and Faults adds the prize table for
 * given counts, bakes and returns the errors as one text. Each call replaces the previous prize
 * table, so cases don't add up, while a table changed with Put stays changed for the rest of the
 * test.
 */
#include <fmt/core.h>

#include "bake/driver/baker.h"
#include "bake/tables/table_rules.h"
#include "engine/base/files.h"
#include "foundation/data/tables/table_list.h"
#include "support/matchers.h"
#include "support/scratch_folder.h"

namespace modara::bake {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Tables with every module and the items that they pay, and the prizes that a case gives.
class PrizeCheckTest : public testing::Test {
 protected:
  PrizeCheckTest() {
    // Gives each table a file first; the ones with content are then written over.
    for (const TableEntry& table : AllTables())
      Put(fmt::format("DataTables/{}.txt", table.name), "");
    // Item 901 has an empty icon cell, which the cases below rely on.
    Put("DataTables/Item.txt", "|1|Coins|1|coins|0\n|901|Pose|2||0");
    std::string modules;
    for (int type = 1; type <= 5; ++type) modules += fmt::format("|{0}|{0}|m|1|1|0|0|p|0\n", type);
    Put("DataTables/AdModule.txt", modules);
  }

  void Put(const std::string& source, std::string_view text) {
    WriteFile(scratch / "content/" + source, text);
  }

  /// `counts[t]` prizes of coins for module type t + 1, the wheel's first one its gift.
  std::string Faults(const std::vector<int>& counts, std::string_view more = "") {
    std::string prizes;
    // Ids run on across the modules. Counts of 8, 9, 1, 1 and 3 use 1 to 22, so a row 99 passed in
    // `more` doesn't clash.
    int id = 1;
    for (int type = 1; type <= std::ssize(counts); ++type) {
      for (int i = 0; i < counts[type - 1]; ++i) {
        const int item = type == 1 && i == 0 ? 1001 : 1;
        prizes += fmt::format("|{}|{}|{}|1|10|x\n", id++, type, item);
      }
    }
    // The generated rows each end in a line break, so `more` can start with its own row directly.
    Put("DataTables/RewardRnd.txt", prizes + std::string(more));
    const BakeReport report =
        Bake({scratch.Path(), scratch / "content", scratch / "assets", scratch / "state"},
             {TableRule(), TableCheckRule()}, 2);
    return testing::PrintToString(report.errors);
  }

  ScratchFolder scratch;
};

TEST_F(PrizeCheckTest, EachModuleHasThePrizesThatItsFormNeeds) {
  EXPECT_THAT(Faults({8, 9, 1, 1, 3}), Not(HasSubstr("prizes don't fit")));
  const struct {
    std::vector<int> counts;
    std::string more;
    std::string complaint;
  } cases[] = {
      {{7, 9, 1, 1, 3}, "", "type 1 has 7 prizes, and the lucky wheel needs 8: one for each"},
      {{9, 9, 1, 1, 3}, "", "type 1 has 9 prizes"},
      {{8, 8, 1, 1, 3}, "", "type 2 has 8 prizes, and the nine chests need 9 or more"},
      {{8, 9, 0, 1, 3}, "", "type 3 has 0 prizes"},
      {{8, 9, 1, 0, 3}, "", "type 4 has 0 prizes"},
      {{8, 9, 1, 1, 2}, "", "type 5 has 2 prizes, and the three chests need 3 or more"},
      {{7, 9, 1, 1, 3}, "|99|1|1001|1|10|x", "type 1 has 2 rows of item 1001"},
      {{8, 9, 1, 1, 3}, "|99|3|901|1|1|x", "row 99: item 901 has no IconName"},
  };
  for (const auto& [counts, more, complaint] : cases) {
    // Looks for one complaint within all errors, so others may stand beside it.
    EXPECT_THAT(Faults(counts, more), HasSubstr(complaint)) << complaint;
  }
  // Chests show their prizes' own pictures, so a pose without an icon is fine there.
  EXPECT_THAT(Faults({8, 9, 1, 1, 3}, "|99|2|901|1|1|x"), Not(HasSubstr("prizes don't fit")));

  // Comes last because it replaces the module table. Its second row has id 2 but type 1 again.
  Put("DataTables/AdModule.txt", "|1|1|m|1|1|0|0|p|0\n|2|1|m|1|1|0|0|p|0");
  EXPECT_THAT(Faults({8}), HasSubstr("row 2: a second row of module type 1"));
}

}  // namespace
}  // namespace modara::bake
