/*
 * Checks how a level number is matched to its theme and how the start screen shows that theme. The
 * lookup tests run on rows built in memory: the lookup returns a place that points at one of them,
 * and Describe turns it into numbers that can be compared and printed. The bar tests enter a level
 * and read the digits on the screen.
 */
#include <deque>

#include "flow/level_manager.h"
#include "foundation/data/rows/level_rows.h"
#include "foundation/ui/ui_form_type.h"
#include "game/screens/results_test.h"
#include "screens/theme/theme_lookup.h"

namespace modara {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Theme rows of these level counts, in this order.
class Themes {
 public:
  Themes(std::initializer_list<int> counts) {
    for (const int count : counts) {
      DRThemeLogic& row = rows.emplace_back();
      row.LevelCountTest2 = count;
      pointers.push_back(&row);
    }
  }
  const std::vector<const DRThemeLogic*>& Rows() const { return pointers; }
  int IndexOf(const DRThemeLogic* row) const {
    return static_cast<int>(std::ranges::find(pointers, row) - pointers.begin());
  }

 private:
  // A deque, because pointers to its rows must stay valid while more are added. A copied Themes
  // would still point into the original's rows, so pass it by reference.
  std::deque<DRThemeLogic> rows;
  std::vector<const DRThemeLogic*> pointers;
};

struct Place {
  int theme;
  int index;
  bool last;
  friend bool operator==(const Place&, const Place&) = default;
  friend void PrintTo(const Place& place, std::ostream* out) {
    *out << "theme " << place.theme << " index " << place.index << (place.last ? " last" : "");
  }
};

std::optional<Place> Describe(const Themes& themes, const std::optional<ThemePlace>& place) {
  if (!place) return std::nullopt;
  return Place{themes.IndexOf(place->row), place->index, place->IsLast()};
}

TEST(ThemeLookupTest, AWonLevelFindsItsThemeOnceAndANegativeCountEndsTheRows) {
  const Themes themes{4, 6, 5};
  struct Case {
    int level;
    std::optional<Place> place;
  } cases[] = {
      {1, Place{0, 0, false}}, {4, Place{0, 3, true}},  {7, Place{1, 2, false}},
      {10, Place{1, 5, true}}, {15, Place{2, 4, true}}, {16, std::nullopt},
      {0, std::nullopt},
  };
  // With 4, 6 and 5 levels, level 7 is 7 - 4 = 3, the third of the second theme, so its index is
  // 2; 16 lies past the 15 levels there are.
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(themes, FindFinishedTheme(themes.Rows(), c.level)), c.place) << c.level;
  }
  // Level 6 lies past the first theme's 4, and the negative count stops the search before the
  // third row.
  const Themes ended{4, -1, 5};
  EXPECT_EQ(FindFinishedTheme(ended.Rows(), 6), std::nullopt);
  EXPECT_EQ(Describe(ended, FindFinishedTheme(ended.Rows(), 3)), (Place{0, 2, false}));
}

TEST(ThemeLookupTest, TheLevelToPlayFindsItsThemeWithTheThemesRepeating) {
  const Themes themes{4, 6, 5};
  // One round is 15 levels: 30 - 15 = 15 is the last of the third theme, and 34 - 30 = 4 the last
  // of the first.
  for (const auto& [level, place] : {std::pair{7, Place{1, 2, false}},
                                     {16, Place{0, 0, false}},
                                     {30, Place{2, 4, true}},
                                     {34, Place{0, 3, true}}}) {
    EXPECT_EQ(Describe(themes, FindCurrentTheme(themes.Rows(), level)), place) << level;
  }
  // These would walk for ever.
  for (const Themes& endless : {Themes{}, Themes{0, 0}, Themes{-3, 2}}) {
    EXPECT_EQ(FindCurrentTheme(endless.Rows(), 7), std::nullopt);
  }
  EXPECT_EQ(FindCurrentTheme(themes.Rows(), 0), std::nullopt);
}

class ThemeBarTest : public ResultsTest {
 protected:
  /// The numbers on the start screen's dots.
  static std::vector<std::string> Dots() {
    std::vector<std::string> numbers;
    for (const std::string& text : Texts(UIFormType::UIMainForm)) {
      // A dot's label starts with a digit and has at most two characters, which drops numbers such
      // as 500. The cast is needed because isdigit is undefined for a negative char.
      if (!text.empty() && std::isdigit(static_cast<unsigned char>(text[0])) && text.size() <= 2) {
        numbers.push_back(text);
      }
    }
    return numbers;
  }
};

TEST_F(ThemeBarTest, TheStartScreenShowsTheLevelsOfTheThemeButNotOnABonusLevel) {
  EnterAt(7);
  // Level 6 is passed and shows its tick; 7 is the level to play.
  EXPECT_THAT(Dots(), ElementsAre("7", "8", "9", "10"));
  LevelManager::Instance().SwitchRewardLevel(0);
  Do("wait 1");
  EXPECT_THAT(Dots(), IsEmpty());
}

TEST_F(ThemeBarTest, TheFirstTwoLevelsHaveNoThemeBar) {
  EnterAt(2);
  EXPECT_THAT(Dots(), IsEmpty());
}

}  // namespace
}  // namespace modara
