#pragma once

#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/user_data.h"
#include "engine/render/color32.h"

namespace modara {

class TableService;

/// Loads a table by its name, and reads the cells of the text form.
struct DataTableExtension {
  static constexpr std::string_view DataRowClassPrefixName = "QZGame.DR";
  static constexpr std::string_view DataSplitSeparators = "|";
  static constexpr std::string_view DataTrimSeparators = "\"";

  /// Starts loading "Level", or "Level_Extra" as a second table of the same rows. A name that fits
  /// no row class does nothing, and no event follows.
  static void LoadDataTable(TableService& dataTableComponent, std::string_view dataTableName,
                            bool fromBytes, UserData userData = {});

  /// Each throws a `ContentError` for a cell that isn't what it expects. Parts are separated by
  /// commas, and spare ones are ignored.
  static int ParseInt32(std::string_view value);
  static bool ParseBool(std::string_view value);
  static float ParseFloat(std::string_view value);
  static std::vector<int> ParseInt32Array(std::string_view value);
  static Color32 ParseColor32(std::string_view value);
  static Color ParseColor(std::string_view value);
  static Quat ParseQuaternion(std::string_view value);
  static Rect ParseRect(std::string_view value);
  static Vec2 ParseVector2(std::string_view value);
  static Vec3 ParseVector3(std::string_view value);
  static Vec4 ParseVector4(std::string_view value);
};

}  // namespace modara
