#pragma once

#include <optional>

#include <vector>

namespace modara {

struct DRThemeLogic;

/// Where a level lies in the run of levels of its theme.
struct ThemePlace {
  const DRThemeLogic* row = nullptr;
  /// 0-based place of the level within the theme.
  int index = 0;
  /// The theme's number of levels.
  int levelCount = 0;

  /// The level is the theme's last.
  bool IsLast() const { return index + 1 == levelCount; }
};

/// The theme of a level that has been won, among the theme rows in table order. The rows are read
/// once, in table order, and a negative level count ends them; a level past them, or below 1, has
/// no theme.
std::optional<ThemePlace> FindFinishedTheme(const std::vector<const DRThemeLogic*>& rows,
                                            int level);

/// The theme of the level to play. The themes repeat after the last row; a table whose rows add up
/// to no level at all has no theme for any level, nor has a level below 1.
std::optional<ThemePlace> FindCurrentTheme(const std::vector<const DRThemeLogic*>& rows, int level);

}  // namespace modara
