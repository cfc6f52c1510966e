/*
 * Starts table loads by name and turns the text of single cells into values. The parsers share two
 * helpers: Require turns a failed conversion into a ContentError that quotes the text, and Parts
 * splits a composite cell and checks its length. Colours, rectangles and quaternions with float
 * parts all go through ParseVector4.
 */
#include "foundation/data/tables/data_table_extension.h"

#include "engine/base/error.h"
#include "foundation/constant.h"
#include "foundation/data/assets/asset_utility.h"
#include "foundation/data/tables/table_list.h"
#include "framework/tables/table_service.h"
#include "framework/text.h"

namespace modara {
namespace {

template <class T>
T Require(std::optional<T> parsed, std::string_view text, std::string_view what) {
  if (!parsed) throw ContentError("'{}' is not {}", text, what);
  return *parsed;
}

// The count is a minimum: asked for 3 parts, "1,2,3,4" passes and its 4 goes unused, while "1,2"
// throws.
std::vector<std::string_view> Parts(std::string_view value, size_t count) {
  std::vector<std::string_view> parts = SplitAt(value, ",");
  if (parts.size() < count) throw ContentError("'{}' has fewer than {} parts", value, count);
  return parts;
}

template <glm::length_t N>
glm::vec<N, float> ParseFloats(std::string_view value) {
  const auto parts = Parts(value, N);
  glm::vec<N, float> result;
  // Each part is parsed by itself, so an error quotes the bad part and not the whole cell.
  for (glm::length_t i = 0; i < N; ++i) result[i] = DataTableExtension::ParseFloat(parts[i]);
  return result;
}

}  // namespace

void DataTableExtension::LoadDataTable(TableService& dataTableComponent,
                                       std::string_view dataTableName, bool fromBytes,
                                       UserData userData) {
  // "Level_Extra" gives the row class of "Level" and the second name "Extra"; plain "Level" gets
  // an empty second name. "Level_A_B" has three parts and is dropped.
  const auto parts = SplitAt(dataTableName, "_");
  const TableEntry* table = FindTable(parts.front());
  if (!table || parts.size() > 2) return;
  dataTableComponent.Load(
      table->rowType, std::string(parts.size() == 2 ? parts.back() : ""),
      {std::string(dataTableName), AssetUtility::GetDataTableAsset(dataTableName, fromBytes),
       Constant::AssetPriority::DataTableAsset, std::move(userData)});
}

int DataTableExtension::ParseInt32(std::string_view value) {
  return Require(ToInt(value), value, "an integer");
}

bool DataTableExtension::ParseBool(std::string_view value) {
  return Require(ToBool(value), value, "True or False");
}

float DataTableExtension::ParseFloat(std::string_view value) {
  return Require(ToFloat(value), value, "a number");
}

// Takes any number of parts, but one bad part fails the whole cell.
std::vector<int> DataTableExtension::ParseInt32Array(std::string_view value) {
  std::vector<int> values;
  for (const std::string_view part : SplitAt(value, ",")) values.push_back(ParseInt32(part));
  return values;
}

Color32 DataTableExtension::ParseColor32(std::string_view value) {
  const auto parts = Parts(value, 4);
  const auto byte = [&](int i) { return Require(ToByte(parts[i]), parts[i], "a byte"); };
  return {byte(0), byte(1), byte(2), byte(3)};
}

Color DataTableExtension::ParseColor(std::string_view value) {
  return Color::FromVec4(ParseVector4(value));
}

// The cell lists x, y, z, w, whereas Quat is built with w first: "0,0,0,1" becomes w = 1 with x, y
// and z at 0, which is no rotation.
Quat DataTableExtension::ParseQuaternion(std::string_view value) {
  const Vec4 v = ParseVector4(value);
  return {v.w, v.x, v.y, v.z};
}

Rect DataTableExtension::ParseRect(std::string_view value) {
  const Vec4 v = ParseVector4(value);
  return {v.x, v.y, v.z, v.w};
}

Vec2 DataTableExtension::ParseVector2(std::string_view value) { return ParseFloats<2>(value); }
Vec3 DataTableExtension::ParseVector3(std::string_view value) { return ParseFloats<3>(value); }
Vec4 DataTableExtension::ParseVector4(std::string_view value) { return ParseFloats<4>(value); }

}  // namespace modara
