#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/util/slot_list.h"

namespace modara {

class Button;
class Text;

/// One of the replies that the player may choose from.
class DialogNode final : public Component {
 public:
  /// Shows one node for each reply and hides the rest. Until the next offer, and while `owner`
  /// lives, a tap on one calls `onChosen` with it.
  static void Offer(SlotList<DialogNode>& nodes, const std::vector<std::string>& replies,
                    const Tracked& owner, const std::function<void(DialogNode&)>& onChosen);

  void Describe(Fields& fields) override;

  /// Tags in the text are shown, not read.
  void SetInfo(const std::string& msg);
  std::string Info() const;

  /// Its place among the replies of its row.
  int Index() const { return index; }
  void SetIndex(int place) { index = place; }

  Ref<Button> NodeBtn;

 private:
  Ref<Text> m_nodeTxt;
  int index = 0;
};

}  // namespace modara
