/*
 * Feeds faulty text commands to a running game and checks that each fails with a message naming
 * its problem, then plays on to show that none of them stopped it.
 */
#include "engine/render/image.h"
#include "game/support/game_test.h"
#include "support/matchers.h"

namespace modara {
namespace {

using testing::HasSubstr;
using DriverTest = GameTest;

TEST_F(DriverTest, AWrongCommandSaysWhatIsWrongAndTheGameGoesOn) {
  Launch();
  Do("wait 1  # the agreement is showing");
  // The tap on OnPlayButton fails only because the agreement covers it.
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "no command 'dance'"},
      {"wait soon", "found 'soon'"},
      {"wait -1", "found '-1'"},
      {"state now", "unexpected 'now'"},
      {"until open 10000 0.5", "form 10000 to be open"},
      {"tap 10003 OnPlayButton", "no touch reaches"},
      {"up", "not down"},
      {"type Ann", "no text field"},
      {"set volume 3", "volume"},
  };
  for (const auto& [command, problem] : cases)
    EXPECT_THAT(ErrorOf([&, command = command] { Do(command); }), HasSubstr(problem));

  // Presses btnOK at its listed coordinates, which clears the way for the same tap below.
  for (const JsonView& control : Do("controls")["controls"].Elements()) {
    if (control["name"].Or("") != "btnOK") continue;
    Do(fmt::format("down {} {}\n up", control["x"].As<int>(), control["y"].As<int>()));
  }
  Do("wait 0.5\n tap 10003 OnPlayButton\n shot " + scratch / "page.png");
  EXPECT_EQ(Image::Load(scratch / "page.png").Height(), 1170);
}

}  // namespace
}  // namespace modara
