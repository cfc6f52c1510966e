#pragma once

#include <vector>

#include "foundation/ui/base_dialog.h"

namespace modara {

class MapItemUI;
class ScrollView;

/// The path of levels, scrolled to the level to play. Closing opens the success dialog: with the
/// level's reward, or with 100 coins after the story's chat, which passes the boxed value true.
class MapUI final : public BaseDialog {
 public:
  void Describe(Fields& fields) override;

  /// Scrolls the level to play into the middle of the view.
  void SnapTo();

 protected:
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

 private:
  void OnClickClose();

  /// Entry i is the node of level i + 1.
  std::vector<Ref<MapItemUI>> mapItemUIs;
  Ref<ScrollView> m_rect;
  bool fromDialogUI = false;
};

}  // namespace modara
