/*
 * Points the game at a data folder that can be neither made nor written, plays two levels, and
 * checks that the progress still counts while stderr gets a single line naming the folder.
 */
#include <algorithm>
#include <string>

#include "engine/base/files.h"
#include "game/support/game_test.h"
#include "playtest/sight.h"

namespace modara {
namespace {

using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

class UnwritableDataTest : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(UnwritableDataTest, IsNamedOnceAndTheGamePlaysOnWithWhatItWon) {
  // A plain file takes the place of a parent folder, so no folder can be made at "file/data".
  WriteFile(scratch / "file", "");
  options.game.dataFolder = GetParam() == "below a file" ? scratch / "file/data" : GetParam();
  // Captured from before the launch until after Quit, so that a second complaint at any later save
  // would raise the line count.
  CaptureStderr();
  Launch();
  Do("play 2");
  const playtest::Progress progress = playtest::ReadProgress();
  Quit();
  const std::string said = GetCapturedStderr();
  EXPECT_EQ(progress.level, 3);
  EXPECT_GT(progress.coins, 100);
  EXPECT_THAT(said, HasSubstr(options.game.dataFolder));
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

// Even root can neither make a folder below a file, nor a file in /proc.
INSTANTIATE_TEST_SUITE_P(Folders, UnwritableDataTest,
                         testing::Values("below a file", "/proc/self/fdinfo"));

}  // namespace
}  // namespace modara
