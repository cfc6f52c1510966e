#pragma once

#include <memory>
#include <string_view>

#include "foundation/data/xml/xml_node.h"

namespace modara {

/// A one-pass reader of the asset table's dialect of XML. It decodes no entities, separates only at
/// blanks, lets either kind of quote end a value, and doesn't compare closing tags' names.
struct XMLParser {
  /// Deeper trees would overflow the stack when they are freed.
  static constexpr int kMaxDepth = 256;

  /// The root, whose children are the top elements. Throws a `ContentError` for a closing with
  /// nothing open, a child that is named like an attribute, and nesting beyond `kMaxDepth`.
  static std::shared_ptr<XMLNode> Parse(std::string_view content);

  static std::string_view ProcessAttributName(std::string_view attname) { return attname; }
};

}  // namespace modara
