/*
 * Carries out the steps shared by the tests of the result screens: entering a level, winning it,
 * opening forms, and reading the state and the host's journal. Most of them send text commands to
 * the running game, so a level must have been entered before the others are used. Taking the calls
 * empties the journal, which lets a test split a run into stretches.
 */
#include "game/screens/results_test.h"

#include <algorithm>

#include "bridge/support/analytics_events.h"
#include "foundation/ui/ui_extension.h"
#include "playtest/sight.h"

namespace modara {

void ResultsTest::EnterAt(int level, int coins) {
  EnterAtLevel(level, coins);
  // Calls made shortly after the entry are waited for too, so that they are dropped with the rest.
  Do("wait 1");
  TakeCalls();
}

void ResultsTest::WinTheLevel() {
  // A short drag starts the run; the column walks straight to the finish and wins.
  Do("down 270 900\n move 280 900\n move 290 900\n up\n until open 10018 120");
}

void ResultsTest::Open(int form, const UserData& payload) {
  UIExtension::OpenUIForm(form, payload);
  Until([form] { return playtest::IsOpen(form); }, 3, fmt::format("form {} to open", form));
}

void ResultsTest::Close(int form) { UIExtension::CloseUIForm(form); }

int ResultsTest::Coins() { return Do("state")["coins"].As<int>(); }

int ResultsTest::StoredLevel() { return Do("state")["level"].As<int>(); }

void ResultsTest::SetAds(HostSettings::Ads ads) {
  // A value other than Fill and None ends up as "fail-show".
  Do(ads == HostSettings::Ads::Fill   ? "set ads \"fill\""
     : ads == HostSettings::Ads::None ? "set ads \"none\""
                                      : "set ads \"fail-show\"");
}

int ResultsTest::Calls::Count(std::string_view method) const {
  return static_cast<int>(std::ranges::count(methods, method));
}

ResultsTest::Calls ResultsTest::TakeCalls() {
  // Taken once and used for both lists, since a second take would no longer find these entries.
  const std::vector<JournalEntry> journal = Player().GetHost().TakeJournal();
  Calls calls{.events = EventsIn(journal)};
  // The name of every entry goes in, including those that carry the analytics events.
  for (const JournalEntry& call : journal) calls.methods.push_back(call.method);
  return calls;
}

testing::AssertionResult InOrder(const std::vector<std::string>& events,
                                 const std::vector<std::string>& wanted) {
  auto next = events.begin();
  for (const std::string& event : wanted) {
    // A trailing "*" matches any end.
    const bool prefix = event.ends_with('*');
    const std::string_view wantedText(event.data(), event.size() - (prefix ? 1 : 0));
    next = std::find_if(next, events.end(), [&](const std::string& candidate) {
      return prefix ? candidate.starts_with(wantedText) : candidate == wantedText;
    });
    if (next == events.end()) {
      return testing::AssertionFailure()
             << "no '" << event << "' in its place in " << testing::PrintToString(events);
    }
    // Steps past the match, so one event cannot serve two wanted ones: wanting "a" twice needs two
    // of them. With the events "b", "a" and the wanted "a", "b", the search for "b" starts after
    // "a" and fails.
    ++next;
  }
  return testing::AssertionSuccess();
}

}  // namespace modara
