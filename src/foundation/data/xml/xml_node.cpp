/*
 * Holds the element tree as nodes with keyed items. The typed getters go through GetObject and
 * return pointers into the node's map, which the node keeps owning.
 */
#include "foundation/data/xml/xml_node.h"

#include "engine/base/error.h"

namespace modara {

int XMLNodeList::Push(std::shared_ptr<XMLNode> item) {
  nodes.push_back(std::move(item));
  return static_cast<int>(nodes.size());
}

std::shared_ptr<XMLNode> XMLNodeList::Pop() {
  if (nodes.empty()) throw ContentError("an element is closed that was never opened");
  // Moved out first, because pop_back destroys the slot.
  std::shared_ptr<XMLNode> last = std::move(nodes.back());
  nodes.pop_back();
  return last;
}

const XMLNode::Item* XMLNode::GetObject(std::string_view path) const {
  const auto found = items.find(path);
  return found == items.end() ? nullptr : &found->second;
}

const std::string* XMLNode::GetValue(std::string_view path) const {
  // get_if gives null for a null pointer too, so a missing key needs no check of its own.
  return std::get_if<std::string>(GetObject(path));
}

const XMLNode* XMLNode::GetNode(std::string_view path) const {
  const auto* node = std::get_if<std::shared_ptr<XMLNode>>(GetObject(path));
  return node ? node->get() : nullptr;
}

const XMLNodeList* XMLNode::GetNodeList(std::string_view path) const {
  return std::get_if<XMLNodeList>(GetObject(path));
}

}  // namespace modara
