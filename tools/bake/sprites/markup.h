#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace modara::bake {

/// Where one element lies in an XML text. This is all that the SVG rules need of XML; checking the
/// syntax is left to the renderer.
class Element {
 public:
  /// The first element at or after `from` whose start tag has that attribute.
  static std::optional<Element> WithAttribute(std::string_view text, std::string_view name,
                                              size_t from = 0);
  /// The outermost svg element; throws when there is none.
  static Element Root(std::string_view text);

  /// Empty when there is no such attribute.
  std::string Attribute(std::string_view name) const;
  /// The element's text, less one attribute.
  std::string Without(std::string_view name) const;
  std::string_view Whole() const { return text.substr(start, end - start); }
  /// What lies between the start tag and the end tag.
  std::string_view Contents() const { return text.substr(contents, contentsEnd - contents); }

  size_t Start() const { return start; }
  size_t ContentsStart() const { return contents; }

 private:
  Element(std::string_view text, size_t start);

  std::string_view text;
  size_t start;
  size_t contents = 0;
  size_t contentsEnd = 0;
  size_t end = 0;
};

std::string WithoutComments(std::string text);

}  // namespace modara::bake
