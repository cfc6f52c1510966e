/*
 * Fills a prize cell from one reward row, taking the picture from the reward atlas and the caption
 * from the count or a fixed text.
 */
#include "screens/rewards/spin_cell_test.h"

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/data/localization/localization_extension.h"
#include "foundation/ui/sprite_atlas_manager.h"

namespace modara {
namespace {

constexpr int kGiftCaptionKey = 5006;

}  // namespace

void SpinCellTest::Describe(Fields& fields) {
  fields.Required("m_icon", m_icon);
  fields.Required("m_prizeName", m_prizeName);
}

void SpinCellTest::RefreshUI(const DRRewardRnd& row) {
  // Only the address is kept, so the row has to outlive the cell's use of it.
  spinCellData = &row;
  m_icon->SetSprite(SpriteAtlasManager::Instance().GetSprite(AtlasID::NewReward, row.ImageName));
  m_prizeName->SetText(row.ItemId == kGiftItemId ? UiText(kGiftCaptionKey)
                                                 : fmt::format("x{}", row.Num));
}

}  // namespace modara
