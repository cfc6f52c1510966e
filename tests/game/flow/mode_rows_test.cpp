#include "bridge/components.h"
#include "flow/level_manager.h"
#include "foundation/data/proxies/proxy_manager.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/data/rows/level_rows.h"
#include "foundation/support/foundation_test.h"
#include "host/host.h"
#include "support/matchers.h"

namespace modara {
namespace {

using testing::HasSubstr;

/// Three entries: a runner level, a runner level whose row is missing, and a pair level.
constexpr const char* kSequence = "|1|1|1|1|1\n|2|1|1|2|99\n|3|6|6|1|1";

class ModeRowsTest : public FoundationTest {
 protected:
  ModeRowsTest() : FoundationTest(Start::FrameworkOnly) {
    AddBridgeComponents();
    host = Host::Start({}, {.lockstep = true});
    LoadGameData({{"LevelSequence", kSequence}});
  }

  /// The entry for that level becomes the current one.
  static const LevelManager& AtLevel(int level) {
    UserProxy& user = *ProxyManager::UserProxy();
    user.AddLevel(level - user.Level());
    LevelManager::Instance().InitLevel();
    return LevelManager::Instance();
  }

  /// Entering an entry tells the analytics.
  Ref<Host> host;
};

TEST_F(ModeRowsTest, AnEntryThatNamesNoRowOfItsModeIsAnErrorThatNamesBoth) {
  const LevelManager& sequence = AtLevel(2);
  EXPECT_THAT(ErrorOf([&] { sequence.CurrentModeRow<DRLevel>(SceneType::Dress); }),
              HasSubstr("LevelSequence row 2 names Level row 99, which is missing."));
  // Another mode, entered out of turn as the developer form can, plays its first row.
  EXPECT_EQ(sequence.CurrentModeRow<DRPairLevel>(SceneType::Pair).Id, 1);

  EXPECT_EQ(AtLevel(1).CurrentModeRow<DRLevel>(SceneType::Dress).Id, 1);
  EXPECT_EQ(AtLevel(3).CurrentModeRow<DRPairLevel>(SceneType::Pair).Id, 1);
}

}  // namespace
}  // namespace modara
