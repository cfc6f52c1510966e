/*
 * Finds a level's theme by adding up the rows' level counts until the sum reaches the level;
 * FindFinishedTheme stops after the last row, FindCurrentTheme starts over.
 */
#include "screens/theme/theme_lookup.h"

#include "foundation/data/rows/level_rows.h"

namespace modara {

std::optional<ThemePlace> FindFinishedTheme(const std::vector<const DRThemeLogic*>& rows,
                                            int level) {
  if (level < 1) return std::nullopt;
  int64_t total = 0;
  for (const DRThemeLogic* row : rows) {
    const int count = DRThemeLogicExtension::GetLevelCount(*row);
    if (count < 0) return std::nullopt;
    if (level <= total + count) {
      // Counts of 3 and 5 put level 5 in the second row at index 5 - 3 - 1 = 1.
      return ThemePlace{row, static_cast<int>(level - total - 1), count};
    }
    total += count;
  }
  return std::nullopt;
}

std::optional<ThemePlace> FindCurrentTheme(const std::vector<const DRThemeLogic*>& rows,
                                           int level) {
  int64_t lap = 0;
  for (const DRThemeLogic* row : rows) lap += DRThemeLogicExtension::GetLevelCount(*row);
  // Without this the walk would never reach the level.
  if (level < 1 || lap <= 0) return std::nullopt;

  int64_t total = 0;
  for (size_t i = 0;; i = (i + 1) % rows.size()) {
    const int count = DRThemeLogicExtension::GetLevelCount(*rows[i]);
    total += count;
    // The total already includes this row, so its count is taken off again: with rows of 3 and 5,
    // level 10 stops at 11 in the first row, index 9 - 8 = 1.
    if (total >= level)
      return ThemePlace{rows[i], static_cast<int>(level - 1 - (total - count)), count};
  }
}

}  // namespace modara
