#include "flow/game_entry_component.h"

#include "flow/builtin_data_component.h"
#include "flow/main_controller.h"
#include "foundation/game_entry.h"

namespace modara {

void GameEntryComponent::OnStart() {
  GameEntry::InitBuiltinComponents();
  InitCustomComponents();
  MainController::OnStart();
  MainController::Main = this;
}

void GameEntryComponent::InitCustomComponents() {
  GameEntry::BuiltinData = Services::Get<BuiltinDataComponent>();
}

void GameEntryComponent::OnLateFrame() { MainController::OnLateFrame(); }

// Before the start the play-time record has not been read, and saving would wipe it.
void GameEntryComponent::OnAppPause(bool paused) {
  if (MainController::Main) MainController::OnPause(paused);
}

void GameEntryComponent::OnAppQuit() {
  if (MainController::Main) MainController::OnQuit();
}

}  // namespace modara
