#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace modara {

class XMLNode;

/// Nodes in order.
class XMLNodeList {
 public:
  /// Returns the new count.
  int Push(std::shared_ptr<XMLNode> item);
  /// Removes the last node; throws when there is none.
  std::shared_ptr<XMLNode> Pop();

  const std::vector<std::shared_ptr<XMLNode>>& Nodes() const { return nodes; }

 private:
  std::vector<std::shared_ptr<XMLNode>> nodes;
};

/// An element as a table: its name under "_name", its text under "_text", each attribute under its
/// name, and under each child tag's name the list of those children.
class XMLNode {
 public:
  using Item = std::variant<std::string, bool, XMLNodeList, std::shared_ptr<XMLNode>>;

  /// `path` is one key. Each is null when the key is missing or holds another kind of item.
  const Item* GetObject(std::string_view path) const;
  const std::string* GetValue(std::string_view path) const;
  const XMLNode* GetNode(std::string_view path) const;
  const XMLNodeList* GetNodeList(std::string_view path) const;

  std::map<std::string, Item, std::less<>> items;
};

}  // namespace modara
