/*
 * Fills one leaderboard row, in two steps. SetInfo stores the player's record and writes the rank,
 * name and flag; SetIsSelf then picks the backgrounds, swaps the flag for the score and edit
 * button, and writes the name again. SetInfo comes first, because SetIsSelf(false) takes the name
 * from the stored record.
 */
#include "screens/leaderboard/rank_cell.h"

#include <fmt/format.h>

#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "engine/ui/text/breaks.h"
#include "engine/ui/text/unicode.h"
#include "engine/ui/ui_image.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/ui/sprite_atlas_manager.h"

namespace modara {
namespace {

constexpr size_t kLongestName = 7;
constexpr size_t kShortenedName = 6;

}  // namespace

void RankCell::Describe(Fields& fields) {
  fields.Required("txtIdxs", txtIdxs);
  fields.Required("txtName", txtName);
  fields.Required("txtScore", txtScore);
  fields.Required("mainBg", mainBg);
  fields.Required("mainBgRank", mainBgRank);
  fields.Required("country", country);
  fields.Required("editBtn", editBtn);
  fields.Handler("OnClickEdit", &RankCell::OnClickEdit);
}

void RankCell::SetInfo(const PlayerInfo& info) {
  playerInfo = info;
  txtIdxs->SetText(std::to_string(info.rank));
  txtName->SetText(info.pName);
  // The flags are numbered in the order of their sheet.
  country->SetSprite(Sprite::Find(fmt::format("Country/flag{:02}", info.countryId)));
}

void RankCell::SetIsSelf(bool value) {
  isSelf = value;
  SpriteAtlasManager& atlases = SpriteAtlasManager::Instance();
  mainBg->SetSprite(atlases.GetSprite(AtlasID::Rank, value ? "Rank_bg_white" : "Rank_bg_pink"));
  mainBgRank->SetSprite(
      atlases.GetSprite(AtlasID::Rank, value ? "Rank_idxbg_yellow" : "Rank_idxbg_pink"));
  editBtn->SetActive(value);
  txtScore->Object().SetActive(value);
  country->Object().SetActive(!value);
  // Calling SetInfo on the player's own row after this puts the record's name back in place of the
  // saved user name.
  txtName->SetText(value ? ShortName(UserProxy::UserName()) : playerInfo.pName);
}

std::string RankCell::ShortName(const std::string& name) {
  const std::u32string characters = DecodeUtf8(name);
  // The boundaries include both ends, so their number minus one is the count of visible
  // characters. "Isabella" has 8, which is over 7, and becomes "Isabel...".
  const std::vector<size_t> clusters = ClusterBoundaries(characters);
  if (clusters.size() - 1 <= kLongestName) return name;
  return EncodeUtf8(std::u32string_view(characters).substr(0, clusters[kShortenedName])) + "...";
}

void RankCell::OnClickEdit() {
  if (isSelf && EditClickCB) EditClickCB(*this);
}

}  // namespace modara
