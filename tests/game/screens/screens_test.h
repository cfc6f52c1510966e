#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/scene/scene_object.h"
#include "foundation/resources/sound_extension.h"
#include "foundation/ui/ui_extension.h"
#include "game/support/game_test.h"

namespace modara {

/// The first object of that name at or below `root`.
inline Ref<SceneObject> FindObject(const SceneObject& root, std::string_view name) {
  if (root.Name() == name) return Ref(const_cast<SceneObject&>(root));
  for (const Ref<SceneObject>& child : root.Children()) {
    if (const Ref<SceneObject> found = FindObject(*child, name)) return found;
  }
  return nullptr;
}

/// The forms of this folder, opened over the launch scene once the data has loaded.
class ScreensTest : public GameTest {
 protected:
  static constexpr int kChime = 2010;

  /// Launches a player who has agreed to the terms, and waits for the data.
  void Start() {
    StoreSettings(R"({"EULA": true})");
    Launch();
    Do("wait 2");
    // The launch page lies over the dialogs' group.
    UIExtension::CloseUIForm(UIFormType::LaunchUI);
  }

  void Open(int form, const UserData& userData = {}) {
    UIExtension::OpenUIForm(form, userData);
    Until([form] { return playtest::IsOpen(form); }, 2, "the form to open");
    Do("wait 0.4");
  }

  /// The loudest sample of the mix over the next seconds, with an effect and the music playing.
  float Listen(double seconds) {
    SoundExtension::PlaySound(kChime);
    Systems::Get<Mixer>().TakePeak();
    Do(fmt::format("wait {}", seconds));
    return Systems::Get<Mixer>().TakePeak();
  }

  std::vector<JournalEntry> Calls(std::string_view method) {
    std::vector<JournalEntry> calls;
    for (JournalEntry& call : Player().GetHost().TakeJournal()) {
      if (call.method == method) calls.push_back(std::move(call));
    }
    return calls;
  }
};

}  // namespace modara
