#pragma once

#include "engine/scene/component.h"
#include "foundation/data/rows/reward_rows.h"

namespace modara {

class Text;
class UiImage;

/// One prize cell of the lucky wheel.
class SpinCellTest final : public Component {
 public:
  static constexpr int kGiftItemId = 1001;

  void Describe(Fields& fields) override;

  /// Shows the row: its picture, and its count or, for the gift, the gift's caption.
  void RefreshUI(const DRRewardRnd& row);
  /// The row's item; 0 before the first `RefreshUI`.
  int Id() const { return spinCellData ? spinCellData->ItemId : 0; }
  const DRRewardRnd* Data() const { return spinCellData; }

 private:
  Ref<UiImage> m_icon;
  Ref<Text> m_prizeName;
  const DRRewardRnd* spinCellData = nullptr;
};

}  // namespace modara
