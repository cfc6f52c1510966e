/*
 * Reads children and attributes of an XMLNode with fallbacks in place of errors. The typed getters
 * all build on Attribute, which gives an empty view for a null node, so a lookup that found
 * nothing can be passed straight on.
 */
#pragma once

#include <cstdint>
#include <span>

#include "foundation/data/xml/xml_node.h"
#include "framework/text.h"

namespace modara {

/// Readers of attributes. A null node has none.
struct UtilityXml {
  /// The first child of that name, or null.
  static const XMLNode* SelectSingleNode(const XMLNode* xn, std::string_view url) {
    // A key that holds an attribute's text is not a list and gives null as well.
    const XMLNodeList* list = xn ? xn->GetNodeList(url) : nullptr;
    return list && !list->Nodes().empty() ? list->Nodes().front().get() : nullptr;
  }

  /// Empty when it is missing or has no value.
  static std::string_view Attribute(const XMLNode* node, std::string_view name) {
    const std::string* value = node ? node->GetValue(name) : nullptr;
    // The view points into the node's own string and is valid only as long as that string is.
    return value ? *value : std::string_view();
  }

  static bool HasAttribute(const XMLNode* node, std::string_view name) {
    return !Attribute(node, name).empty();
  }

  // The default also stands in for text that isn't a number: "abc" with a default of 5 gives 5.
  static int GetIntAttribute(const XMLNode* node, std::string_view name, int defaultValue) {
    return ToInt(Attribute(node, name)).value_or(defaultValue);
  }

  static float GetFloatAttribute(const XMLNode* node, std::string_view name, float defaultValue) {
    return ToFloat(Attribute(node, name)).value_or(defaultValue);
  }

  // An attribute that is present but empty gets the default too.
  static std::string GetStringAttribute(const XMLNode* node, std::string_view name,
                                        std::string_view defaultValue = "") {
    return std::string(HasAttribute(node, name) ? Attribute(node, name) : defaultValue);
  }

  static std::string ToString(std::span<const uint8_t> array) {
    return {array.begin(), array.end()};
  }
};

}  // namespace modara
