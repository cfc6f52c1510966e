#pragma once

#include <functional>
#include <vector>

#include "engine/ui/controls/scroll_view.h"

namespace modara {

/// A vertical scroll view of any number of rows of one height, with objects only for those in
/// sight. A row keeps its object for as long as it stays in sight. The content hangs from the top
/// of the view, so its anchored y is how far the list has scrolled.
class ListView final : public ScrollView {
 public:
  /// Fills the object that is about to show the item `index`.
  using RowRenderer = std::function<void(int index, SceneObject& row)>;

  void Describe(Fields& fields) override;
  void OnFieldsSet() override;

  /// The renderer is dropped with its owner.
  void SetRenderer(const Tracked& owner, RowRenderer render);

  int ItemCount() const { return itemCount; }
  /// The rows in sight are rendered anew, late in this frame.
  void SetItemCount(int count);
  /// Renders the rows in sight again, now.
  void RenderRows();
  /// Empties the list and destroys its rows.
  void Clear();

  /// The inactive object of which the rows are copies.
  UiRect& RowTemplate() const { return *rowTemplate; }
  float RowHeight() const { return rowTemplate->Size().y; }
  float Spacing() const { return spacing; }

 private:
  static constexpr int kNoItem = -1;

  struct Row {
    Ref<UiRect> rect;
    int item = kNoItem;
  };

  void OnLateFrame() override;
  void Recycle();
  Row& FreeRow();
  void Render(const Row& row) const;

  Ref<UiRect> rowTemplate;
  float spacing = 0;
  int itemCount = 0;
  Ref<const Tracked> rendererOwner;
  RowRenderer renderer;
  std::vector<Row> rows;
  bool stale = false;
};

}  // namespace modara
