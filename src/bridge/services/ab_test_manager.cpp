/*
 * Keeps the table of A/B tests and answers which value applies for a key. InitAB fills the table
 * and reads the saved overrides, so it must run before GetValue, which gives 0 for an unregistered
 * key. The table and the trigger bits have no lock, so calls belong on one thread.
 */
#include "bridge/services/ab_test_manager.h"

#include "bridge/sdk/kovra.h"
#include "foundation/game_entry.h"
#include "framework/settings/setting_service.h"
#include "framework/text.h"

namespace modara {
namespace {

std::vector<ABTestManager::ABData> tests;
/// The bits of the tests whose diversion has been triggered in this process.
uint32_t abInitState = 0;

// The pointer is valid only until the next AddABTest, which may move the table's elements.
ABTestManager::ABData* Find(std::string_view key) {
  for (ABTestManager::ABData& test : tests) {
    if (test.diversion == key) return &test;
  }
  return nullptr;
}

std::string OverrideKey(std::string_view key) { return fmt::format("TEST_{}", key); }

}  // namespace

// Can run only once per process, since a second run would throw on the first key.
void ABTestManager::InitAB() {
  AddABTest(DIV_LEVEL_BG_COLOR, "div_level_bg_color", "关卡背景实验", 1);
  AddABTest(DIV_GATE_CLOTHES, "div_gate_clothes", "选择门模型数量", 1);
  AddABTest(DIV_ADMOB_LAUNCH_AD_V2, "div_admob_launch_ad_v2", "Admob启动广告", 2);
  AddABTest(DIV_BIDDING, "BIDDING_IF", "接入bidding实验[1228]", 2);
  AddABTest(DIV_OPEN_ADS, "open_ads_if", "插屏广告触发时间配置", 2);
  AddABTest(DIV_MODARA_NETWORK, "network_judge", "玩游戏检查网络", 2);
  // Comes after the registrations because GetDebugABTEST reads a setting only for a registered
  // key.
  for (ABData& test : tests) test.TEST_VALUE = GetDebugABTEST(test.diversion);
}

void ABTestManager::AddABTest(std::string_view diversion, std::string_view param,
                              std::string_view name, int expCount) {
  if (Find(diversion)) throw Error("The A/B test {} is already registered.", diversion);
  // The bit follows from the position: the first test gets 1 << 1 = 2, the second 4, the sixth 64.
  // With 32 bits, that leaves room for 31 tests.
  tests.push_back({.div_bit = 1u << (tests.size() + 1),
                   .diversion = std::string(diversion),
                   .paramname1 = std::string(param),
                   .name = std::string(name),
                   .expGroupCount = expCount});
}

const std::vector<ABTestManager::ABData>& ABTestManager::abMap() { return tests; }

int ABTestManager::GetValue(std::string_view divKey) {
  const ABData* test = Find(divKey);
  if (!test) return 0;
  // An override of 0 counts too; only a negative value leads on to the remote one. An overridden
  // test does not trigger its diversion.
  if (test->TEST_VALUE >= 0) return test->TEST_VALUE;
  const ABTest& remote = Kovra::Instance().ABTest();
  if ((abInitState & test->div_bit) == 0) {
    remote.triggerDiversion(test->diversion);
    abInitState |= test->div_bit;
  }
  // Text that does not parse as a number counts as 0.
  return ToInt(remote.GetParamStringValue(test->paramname1, "0")).value_or(0);
}

void ABTestManager::SetDebugABTEST(std::string_view key, int value) {
  ABData* test = Find(key);
  if (!test) return;
  // Changes the value for the next GetValue, while the setting lets a later InitAB find it again.
  test->TEST_VALUE = value;
  GameEntry::Setting->SetInt(OverrideKey(key), value);
}

int ABTestManager::GetDebugABTEST(std::string_view key) {
  return Find(key) ? GameEntry::Setting->GetInt(OverrideKey(key), kNoOverride) : kNoOverride;
}

}  // namespace modara
