/*
 * Turns the stored models into compact JSON and back. Both directions run over the same key lists,
 * which pair a JSON name with an int member, so a key added to a list is both written and read.
 * `Cash` and the rank don't fit those lists, and the user model's own `ToJson` and `ToObject`
 * handle them. Reading starts from a default record and replaces what the text gives.
 */
#include "foundation/data/proxies/json_model_helper.h"

#include <fmt/core.h>

#include "engine/base/json.h"

namespace modara {
namespace {

/// An int member of a record and its key.
template <class Record>
struct Key {
  const char* name;
  int Record::*member;
};

// An initializer list refers to its array without owning it, so passing one by value copies no
// keys. The lists below sit at namespace scope, which keeps their arrays alive for the whole run.
template <class Record>
using Keys = std::initializer_list<Key<Record>>;

constexpr Keys<UserModel> kProgressKeys = {{"Level", &UserModel::Level},
                                           {"Coin", &UserModel::Coin}};
constexpr Keys<UserModel> kPoseKeys = {{"DoubleAniId", &UserModel::DoubleAniId},
                                       {"TribleAniId", &UserModel::TribleAniId},
                                       {"FourAniId", &UserModel::FourAniId}};
constexpr Keys<UserRankData> kRankKeys = {
    {"currentRank", &UserRankData::currentRank},
    {"currentTitleIndex", &UserRankData::currentTitleIndex},
    {"totalTitleProgress", &UserRankData::totalTitleProgress},
    {"currentTitleProgress", &UserRankData::currentTitleProgress},
    {"totalScore", &UserRankData::totalScore},
    {"lastTotalScore", &UserRankData::lastTotalScore},
    {"lastRank", &UserRankData::lastRank}};
constexpr Keys<Item> kItemKeys = {{"itemId", &Item::itemId}, {"count", &Item::count}};
constexpr Keys<ShopInfo> kShopKeys = {{"itemId", &ShopInfo::itemId}, {"adCnt", &ShopInfo::adCnt}};

// Leaves out the outer braces, so that callers can join several groups into one object.
template <class Record>
std::string WriteMembers(const Record& record, Keys<Record> keys) {
  std::string text;
  for (const auto& [name, member] : keys) {
    text += fmt::format(R"({}"{}":{})", text.empty() ? "" : ",", name, record.*member);
  }
  return text;
}

template <class Record>
std::string WriteItems(const std::vector<Record>& items, Keys<Record> keys) {
  std::string list;
  for (const Record& item : items)
    list += (list.empty() ? "{" : ",{") + WriteMembers(item, keys) + "}";
  return R"({"items":[)" + list + "]}";
}

// Keeps 15 significant digits and marks the number as a double: 5 becomes 5.0, while 0.5 and 1E+20
// already hold a point or an exponent.
std::string WriteDouble(double value) {
  const std::string text = fmt::format("{:.15G}", value);
  return text.find_first_of(".E") == std::string::npos ? text + ".0" : text;
}

JsonView ParseModel(std::string_view json) {
  const JsonView model = JsonView::Parse(json, "its text");
  if (!model.IsObject()) model.Fail("not an object");
  return model;
}

bool IsGiven(const JsonView& value) { return value && !value.IsNull(); }

// `record` supplies the values for missing keys, so nested calls can fill one record from several
// lists.
template <class Record>
Record ReadMembers(const JsonView& object, Keys<Record> keys, Record record = {}) {
  if (!object.IsObject()) object.Fail("not an object");
  for (const auto& [name, member] : keys) record.*member = object[name].Or(record.*member);
  return record;
}

template <class Record>
std::vector<Record> ReadItems(std::string_view json, Keys<Record> keys) {
  std::vector<Record> items;
  // A missing or null list reads as empty. Entries with the same id are not merged.
  if (const JsonView list = ParseModel(json)["items"]; IsGiven(list)) {
    for (const JsonView& item : list.Elements()) items.push_back(ReadMembers(item, keys));
  }
  return items;
}

}  // namespace

std::string JsonModelHelper::ToJson(const UserModel& obj) {
  return fmt::format(R"({{{0},"Cash":{1},"Rank":{{{2}}},"m_rankData":{{{2}}},{3}}})",
                     WriteMembers(obj, kProgressKeys), WriteDouble(obj.Cash),
                     WriteMembers(obj.Rank, kRankKeys), WriteMembers(obj, kPoseKeys));
}

std::string JsonModelHelper::ToJson(const ItemModel& obj) {
  return WriteItems(obj.items, kItemKeys);
}
std::string JsonModelHelper::ToJson(const ShopModel& obj) {
  return WriteItems(obj.items, kShopKeys);
}

template <>
UserModel JsonModelHelper::ToObject<UserModel>(std::string_view json) {
  const JsonView text = ParseModel(json);
  UserModel model = ReadMembers(text, kPoseKeys, ReadMembers(text, kProgressKeys));
  model.Cash = text["Cash"].Or(model.Cash);
  // When both rank keys are given, the one visited last wins whole, since `ReadMembers` starts
  // again from a default record. A rank without `currentRank` therefore gets -1, whereas no rank
  // at all leaves the 15000 of a new player.
  for (const auto& [key, value] : text.Members()) {
    const bool isRank = key == "Rank" || key == "m_rankData";
    if (isRank && IsGiven(value)) model.Rank = ReadMembers(value, kRankKeys);
  }
  return model;
}

template <>
ItemModel JsonModelHelper::ToObject<ItemModel>(std::string_view json) {
  return {ReadItems(json, kItemKeys)};
}

template <>
ShopModel JsonModelHelper::ToObject<ShopModel>(std::string_view json) {
  return {ReadItems(json, kShopKeys)};
}

}  // namespace modara
