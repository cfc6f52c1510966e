/*
 * Fills a row of reply buttons from a list of strings and routes a tap on one of them back to the
 * caller.
 */
#include "modes/story/dialog_node.h"

#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace modara {

void DialogNode::Offer(SlotList<DialogNode>& nodes, const std::vector<std::string>& replies,
                       const Tracked& owner, const std::function<void(DialogNode&)>& onChosen) {
  nodes.SetCount(static_cast<int>(replies.size()));
  for (int i = 0; i < nodes.Count(); ++i) {
    const Ref<DialogNode> node = nodes.GetSlot(i);
    node->SetIndex(i);
    node->SetInfo(replies[i]);
    // A slot that served an earlier offer still carries that offer's listener; without the clear,
    // one tap would call both.
    node->NodeBtn->Clicked().Clear();
    node->NodeBtn->Clicked().Listen(owner, [node, onChosen] { onChosen(*node); });
  }
}

void DialogNode::Describe(Fields& fields) {
  fields.Required("m_nodeTxt", m_nodeTxt);
  fields.Required("NodeBtn", NodeBtn);
}

void DialogNode::SetInfo(const std::string& msg) {
  m_nodeTxt->SetRich(false);
  m_nodeTxt->SetText(msg);
}

std::string DialogNode::Info() const { return m_nodeTxt->GetText(); }

}  // namespace modara
