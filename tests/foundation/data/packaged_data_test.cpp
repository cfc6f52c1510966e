#include "foundation/data/localization/localization_extension.h"
#include "foundation/data/localization/localization_manager.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/support/foundation_test.h"

namespace modara {
namespace {

TEST_F(FoundationTest, TheBakedDataLoads) {
  EXPECT_EQ(UiText(24, 7), "Level 7");
  EXPECT_EQ(ProxyManager::UserProxy()->Level(), 1);
}

}  // namespace
}  // namespace modara
