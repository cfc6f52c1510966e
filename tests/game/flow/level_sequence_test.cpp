#include <string>
#include <vector>

#include "foundation/ui/ui_form_type.h"
#include "game/support/game_test.h"
#include "playtest/sight.h"

namespace modara {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

class LevelSequenceTest : public GameTest {
 protected:
  /// The sequence entries that were entered since the last call, by their ids.
  std::vector<std::string> EnteredEntries() {
    std::vector<std::string> entered;
    for (const std::string& event : TakeEvents()) {
      if (event.starts_with("enter_level ")) entered.push_back(event.substr(event.find('=') + 1));
    }
    return entered;
  }
};

TEST_F(LevelSequenceTest, TheLevelCountGoesOnPastTheLastEntryAndTheEntriesBeginAgain) {
  // The sequence has thirty entries.
  EnterAtLevel(29);
  EXPECT_THAT(EnteredEntries(), ElementsAre("29"));
  Do("play 3");
  EXPECT_THAT(EnteredEntries(), ElementsAre("30", "1", "2"));
  EXPECT_EQ(playtest::ReadProgress().level, 32);
  // The first entry's runner level shows as it did in the first lap, under the new count.
  EXPECT_THAT(Texts(UIFormType::UIMainForm), Contains(StartsWith("Level 32")));
}

}  // namespace
}  // namespace modara
