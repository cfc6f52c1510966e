/*
 * Gives the bridge tests a running host and turns its journal and the log into lines that a
 * matcher can compare. The components are registered before the host starts, and one frame runs
 * before the test's own steps.
 */
#include "bridge/support/bridge_test.h"

#include <algorithm>

#include "bridge/components.h"
#include "bridge/support/analytics_events.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_rect.h"

namespace modara {

BridgeTest::BridgeTest() {
  AddBridgeComponents();
  host = Host::Start({}, {.lockstep = true, .journal = true});
  Log::Written().Listen(*host,
                        [this](LogType, std::string_view line) { logged.emplace_back(line); });
  RunFrames(1);
}

void BridgeTest::SetHost(std::string_view key, std::string_view json) {
  host->Set(key, JsonView::Parse(json, "test"));
}

BridgeTest::Lines BridgeTest::TakeCalls(std::initializer_list<std::string_view> methods) {
  Lines calls;
  // Takes the whole journal, so calls of methods not asked for are lost to later checks, events
  // included.
  for (const JournalEntry& call : host->TakeJournal()) {
    if (std::count(methods.begin(), methods.end(), call.method) > 0) {
      calls.push_back(call.method + call.args.Dump());
    }
  }
  return calls;
}

BridgeTest::Lines BridgeTest::TakeEvents() { return EventsIn(host->TakeJournal()); }

void BridgeTest::Tap(std::string_view name) {
  const Vec2 middle = UiRect::Of(*Scenes::Find(name)).ScreenArea().Center();
  // Both phases are queued before any frame runs; the two frames then let the tap take effect.
  Input::PushTouch(TouchPhase::Began, middle);
  Input::PushTouch(TouchPhase::Ended, middle);
  RunFrames(2);
}

}  // namespace modara
