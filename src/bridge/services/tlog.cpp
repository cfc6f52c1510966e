/*
 * Turns typed calls into named events whose values are all text, and hands them to the usage
 * service. Most methods list their entries for `Add`, while those that may leave an entry out
 * build the dictionary themselves. Both ways end in `Record`. The keys and event names are what
 * the recorded data is read by, so renaming one splits its history.
 */
#include "bridge/services/tlog.h"

#include "bridge/sdk/kovra.h"
#include "bridge/services/file_log_helper.h"
#include "bridge/services/usage_extend.h"
#include "engine/storage/data_folder.h"

namespace modara {
namespace {

// Takes the dictionary by value, so that callers can give theirs up. The event's name joins it as
// one more entry, under "event".
void Record(std::string_view eventName, SdkDictionary dict) {
  UsageExtend::recordExtend(Kovra::Instance().Usage(), eventName, std::move(dict));
}

}  // namespace

// Seven significant digits, without trailing zeros: 0.1 becomes "0.1", and 12345678 becomes
// "1.234568E+07".
TLog::Parameter::Parameter(std::string_view key, float value)
    : key(key), text(fmt::format("{:.7G}", value)) {}

void TLog::Add(std::string_view eventName, std::initializer_list<Parameter> parameters) {
  SdkDictionary dict;
  // Repeated keys aren't looked for: both entries are added, in the order given.
  for (const Parameter& parameter : parameters) dict.emplace_back(parameter.key, parameter.text);
  Record(eventName, std::move(dict));
}

// Built by hand, since an initializer list can't skip an entry. Only a missing value is left out:
// an `action` that is given but empty is recorded as empty text.
void TLog::rate_show(int record, std::optional<std::string> action,
                     std::optional<std::string> star) {
  SdkDictionary dict;
  dict.emplace_back("record", std::to_string(record));
  if (action) dict.emplace_back("action", *action);
  if (star) dict.emplace_back("star", *star);
  Record("rate_show", std::move(dict));
}

void TLog::launch_page_show(int entry) { Add("launch_page_show", {{"entry", entry}}); }

void TLog::home_page_show(int level, int coins) {
  Add("home_page_show", {{"level", level}, {"coins", coins}});
}

void TLog::game_settlement(int level, std::string_view result, int coins, std::string_view theme,
                           int error_time) {
  Add("game_settlement", {{"level", level},
                          {"result", result},
                          {"coins", coins},
                          {"theme", theme},
                          {"error_time", error_time}});
}

// Goes under the same event name as `game_settlement`, so readers of that event must expect
// entries without "theme" and "error_time".
void TLog::game_settlement_normal(int level, std::string_view result, int coins) {
  Add("game_settlement", {{"level", level}, {"result", result}, {"coins", coins}});
}

// The level is part of the event's name and not a parameter: level 5 records "achieved_level_5",
// with no entries of its own.
void TLog::achieved_level_xx(int level) { Add(fmt::format("achieved_level_{}", level)); }

// As with levels, each count is an event of its own, such as "ad_shown_3".
void TLog::ad_shown_xx(int count) { Add(fmt::format("ad_shown_{}", count)); }

void TLog::pose_unlock(std::string_view type, int level) {
  Add("pose_unlock", {{"level", level}, {"type", type}});
}

void TLog::bonus_level_entrance(int bonus_level, int level, std::string_view action,
                                std::string_view click_record) {
  SdkDictionary dict;
  dict.emplace_back("bonus_level", std::to_string(bonus_level));
  dict.emplace_back("level", std::to_string(level));
  dict.emplace_back("action", std::string(action));
  // Here empty text means that there is nothing to record, unlike in `rate_show`, where an
  // optional says so.
  if (!click_record.empty()) dict.emplace_back("click_record", std::string(click_record));
  Record("bonus_level_entrance", std::move(dict));
}

void TLog::bonus_level_end(int bonus_level, int level) {
  Add("bonus_level_end", {{"bonus_level", bonus_level}, {"level", level}});
}

void TLog::dressing_entrance(int level, std::string_view action, int coins) {
  Add("dressing_entrance", {{"level", level}, {"action", action}, {"coins", coins}});
}

// The four arguments are all integers, so the compiler won't notice two that are swapped at a
// call.
void TLog::dressing_game(int level, int dressing_id, int unlock_type, int coins) {
  Add("dressing_game", {{"level", level},
                        {"dressing_id", dressing_id},
                        {"unlock_type", unlock_type},
                        {"coins", coins}});
}

void TLog::reward_click(std::string_view type, int level) {
  Add("reward_click", {{"type", type}, {"level", level}});
}

void TLog::open_treasure_chest(std::string_view action, int level, int time) {
  Add("open_treasure_chest", {{"action", action}, {"level", level}, {"time", time}});
}

void TLog::game_dialogue(int level, int result, int step) {
  // The entries put "step" before "result", while the arguments come the other way round. Both are
  // integers, so match them by key and not by place.
  Add("game_dialogue", {{"level", level}, {"step", step}, {"result", result}});
}

void TLog::game_name_change(int level) { Add("game_name_change", {{"level", level}}); }

void TLog::no_network(std::string_view action, int level) {
  Add("no_network", {{"action", action}, {"level", level}});
}

// To be called before the host begins to write, or the new run's lines would be moved away with
// the old ones. `Add` doesn't write to this file itself.
void TLog::InitTlog() { RotateLog(CurrentTLogPath(), PreviousTLogPath()); }

std::string TLog::CurrentTLogPath() { return DataFolder::PathOf("record.log"); }

std::string TLog::PreviousTLogPath() { return DataFolder::PathOf("pre-record.log"); }

}  // namespace modara
