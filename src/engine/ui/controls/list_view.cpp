/*
 * Shows a long list with few row objects, handing them from item to item as the content scrolls.
 * `SetItemCount` only resizes the content and marks the rows stale; `Recycle`, run late in each
 * frame, frees rows out of sight, places new ones and calls the renderer.
 */
#include "engine/ui/controls/list_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/fields.h"
#include "engine/scene/templates.h"

namespace modara {

void ListView::Describe(Fields& fields) {
  ScrollView::Describe(fields);
  fields.Required("row", rowTemplate);
  fields.Optional("spacing", spacing);
}

void ListView::OnFieldsSet() {
  ScrollView::OnFieldsSet();
  rowTemplate->Object().SetActive(false);
  Content().SetPivot({Content().Pivot().x, 1});
  Content().SetAnchors({Content().AnchorMin().x, 1}, {Content().AnchorMax().x, 1});
}

void ListView::SetRenderer(const Tracked& owner, RowRenderer render) {
  rendererOwner = owner;
  renderer = std::move(render);
  stale = true;
}

void ListView::SetItemCount(int count) {
  itemCount = std::max(count, 0);
  const float height = static_cast<float>(itemCount) * (RowHeight() + spacing);
  Content().SetSizeDelta({Content().SizeDelta().x, height});
  stale = true;
}

void ListView::RenderRows() {
  stale = true;
  Recycle();
}

void ListView::Clear() {
  for (const Row& row : std::exchange(rows, {})) {
    row.rect->Object().SetActive(false);
    row.rect->Object().Destroy();
  }
  SetItemCount(0);
  SetNormalizedPosition({0, 1});
}

void ListView::OnLateFrame() {
  ScrollView::OnLateFrame();
  Recycle();
}

void ListView::Recycle() {
  // At least 1, so that the divisions below hold for a row without height. With a pitch of 50, a
  // scroll of 120 and a view of 200, items 2 to 6 are in sight.
  const float pitch = std::max(RowHeight() + spacing, 1.f);
  const float scrolled = Content().AnchoredPosition().y;
  const int first = std::max(0, static_cast<int>(std::floor(scrolled / pitch)));
  const int end =
      std::min(itemCount, static_cast<int>(std::ceil((scrolled + GetRect().Size().y) / pitch)));
  // Freeing comes first, so that the loop below can reuse these objects.
  for (Row& row : rows) {
    if (row.item == kNoItem || (row.item >= first && row.item < end)) continue;
    row.item = kNoItem;
    row.rect->Object().SetActive(false);
  }

  const bool renderAll = std::exchange(stale, false);
  for (int item = first; item < end; ++item) {
    if (const auto shown = std::ranges::find(rows, item, &Row::item); shown != rows.end()) {
      if (renderAll) Render(*shown);
      continue;
    }
    Row& row = FreeRow();
    row.item = item;
    Rect place = row.rect->AreaInParent();
    // Half the spacing goes above the row and half below: item 2, with height 40 and spacing 10,
    // spans -145 to -105 in its slot from -150 to -100.
    place.y = -pitch * static_cast<float>(item) - spacing / 2 - place.height;
    row.rect->SetAreaInParent(place);
    row.rect->Object().SetActive(true);
    Render(row);
  }
}

// Growing `rows` may move them, so the result holds only until the next call.
ListView::Row& ListView::FreeRow() {
  const auto unused = std::ranges::find(rows, kNoItem, &Row::item);
  if (unused != rows.end()) return *unused;
  UiRect& rect = Instantiate(*rowTemplate, Content().Object());
  // Hung from the top, a row stays put when the list grows.
  rect.SetAnchors({rect.AnchorMin().x, 1}, {rect.AnchorMax().x, 1});
  return rows.emplace_back(Row{rect});
}

void ListView::Render(const Row& row) const {
  // The renderer may capture its owner, so it isn't called once that has gone.
  if (rendererOwner) renderer(row.item, row.rect->Object());
}

}  // namespace modara
