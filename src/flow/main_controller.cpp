/*
 * Sets up the app-wide services at the start, steps the image manager each late frame, and stores
 * the play time on pause and quit. GameEntryComponent makes these calls, and holds back pause and
 * quit until OnStart has finished.
 */
#include "flow/main_controller.h"

#include "bridge/sdk/kovra.h"
#include "bridge/services/ab_test_manager.h"
#include "bridge/services/game_root_time.h"
#include "bridge/services/images/web_image_manager.h"
#include "bridge/services/platform_prefs.h"
#include "bridge/services/tlog.h"
#include "foundation/data/proxies/user_proxy.h"

namespace modara {
namespace {

constexpr int kImageActionsPerFrame = 8;

struct PlayTime {
  GameRootTime mGameTime;
  PlatformPrefs mPrefs;
};

// Built at the first call rather than at program start.
PlayTime& Record() {
  static PlayTime playTime;
  return playTime;
}

}  // namespace

void MainController::OnStart() {
  // The hook lets UserProxy report a won level without calling the log itself.
  UserProxy::recordLevelSuccess = [](int level) { TLog::Add("level_success", {{"level", level}}); };
  WebImageManager::Init(kImageActionsPerFrame);
  ABTestManager::InitAB();
  Record().mGameTime.Init();
  Record().mPrefs.Init();
  TLog::Add("OnEnterLoginScene");
}

void MainController::OnLateFrame() { WebImageManager::Step(); }

void MainController::OnPause(bool pause) {
  if (pause) WebImageManager::SaveCachedImages();
  // The clock hears of the pause before the save, and of the resume too, when nothing is saved.
  Record().mGameTime.OnAppPause(pause);
  if (pause) Record().mPrefs.Save();
  Kovra::Instance().Usage().send();
}

void MainController::OnQuit() {
  Record().mGameTime.OnAppPause(true);
  Record().mPrefs.Save();
}

}  // namespace modara
