#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace modara {

/// Records the game's analytics events. An event is a name and text values under keys, in order.
/// Main loop only.
class TLog {
 public:
  /// A key and its value's text.
  struct Parameter {
    Parameter(std::string_view key, std::string_view value) : key(key), text(value) {}
    Parameter(std::string_view key, const char* value) : key(key), text(value) {}
    Parameter(std::string_view key, bool value) : key(key), text(value ? "True" : "False") {}
    Parameter(std::string_view key, int value) : key(key), text(std::to_string(value)) {}
    Parameter(std::string_view key, int64_t value) : key(key), text(std::to_string(value)) {}
    Parameter(std::string_view key, float value);

    std::string_view key;
    std::string text;
  };

  /// As in `TLog::Add("pass_door", {{"level", 3}, {"result", "good"}})`.
  static void Add(std::string_view eventName, std::initializer_list<Parameter> parameters = {});

  /// `action` and `star` are recorded only when given.
  static void rate_show(int record, std::optional<std::string> action = {},
                        std::optional<std::string> star = {});
  static void launch_page_show(int entry);
  static void home_page_show(int level, int coins);
  static void game_settlement(int level, std::string_view result, int coins, std::string_view theme,
                              int error_time);
  static void game_settlement_normal(int level, std::string_view result, int coins);
  static void achieved_level_xx(int level);
  static void ad_shown_xx(int count);
  static void pose_unlock(std::string_view type, int level);
  /// `click_record` is recorded only when it is not empty.
  static void bonus_level_entrance(int bonus_level, int level, std::string_view action,
                                   std::string_view click_record = {});
  static void bonus_level_end(int bonus_level, int level);
  static void dressing_entrance(int level, std::string_view action, int coins);
  static void dressing_game(int level, int dressing_id, int unlock_type, int coins);
  static void reward_click(std::string_view type, int level);
  static void open_treasure_chest(std::string_view action, int level, int time);
  static void game_dialogue(int level, int result, int step);
  static void game_name_change(int level);
  static void no_network(std::string_view action, int level);

  /// Moves "record.log" to "pre-record.log", ignoring errors. It is there for a host that writes
  /// that file.
  static void InitTlog();
  static std::string CurrentTLogPath();
  static std::string PreviousTLogPath();
};

}  // namespace modara
