/*
 * Finds elements in XML text by searching for angle brackets and quotes, without building a tree.
 * `Root` and `WithAttribute` find a start tag, and the constructor then walks from tag to tag to
 * the matching end. An `Element` holds only a view and offsets into the caller's text, so that
 * text must outlive it and stay unchanged while it is in use. `WithoutComments` should run first,
 * because a `<` inside a comment would be counted as a tag.
 */
#include "bake/sprites/markup.h"

#include <cctype>

#include "engine/base/error.h"

namespace modara::bake {
namespace {

constexpr size_t kNowhere = std::string_view::npos;

// Finds `name="`, and accepts it only after white space. Looking for `id` in `<g data-id="a"
// id="b">` therefore skips the tail of `data-id` and stops at the second one.
size_t FindAttribute(std::string_view text, std::string_view name, size_t from = 0) {
  const std::string key = std::string(name) + "=\"";
  size_t at = text.find(key, from);
  while (at != kNowhere && (at == 0 || !std::isspace(static_cast<unsigned char>(text[at - 1])))) {
    at = text.find(key, at + 1);
  }
  return at;
}

}  // namespace

// `start` must be the offset of a `<`. In `<a><b/></a>` the first tag gives depth 1 and `contents`
// 3, `<b/>` leaves the depth alone, and `</a>` brings it to 0 with `contentsEnd` 7 and `end` 11.
Element::Element(std::string_view text, size_t start) : text(text), start(start) {
  int depth = 0;
  end = start;
  do {
    contentsEnd = text.find('<', end);
    const size_t close = text.find('>', contentsEnd);
    // Running out of `<` ends here too, since a search from `npos` finds nothing.
    if (close == kNowhere)
      throw ContentError("never closed: {}", text.substr(start, contents - start));
    end = close + 1;
    if (contentsEnd == start) contents = end;
    if (text[contentsEnd + 1] == '/') {
      --depth;
    } else if (text[close - 1] != '/' && text[close - 1] != '?') {
      ++depth;
    }
  } while (depth > 0);
  // For a single `<a/>` the loop ends with `contentsEnd` still at `start`; raising it to
  // `contents` makes the contents empty instead of giving them a negative length.
  contentsEnd = std::max(contentsEnd, contents);
}

std::optional<Element> Element::WithAttribute(std::string_view text, std::string_view name,
                                              size_t from) {
  const size_t at = FindAttribute(text, name, from);
  if (at == kNowhere) return std::nullopt;
  return Element(text, text.rfind('<', at));
}

Element Element::Root(std::string_view text) {
  const size_t start = text.find("<svg");
  if (start == kNowhere) throw ContentError("there is no svg element");
  return Element(text, start);
}

std::string Element::Attribute(std::string_view name) const {
  // Only the start tag is searched, so an attribute of a child is never taken for the element's
  // own.
  const std::string_view tag = text.substr(start, contents - start);
  const size_t at = FindAttribute(tag, name);
  if (at == kNowhere) return "";
  const size_t value = tag.find('"', at) + 1;
  return std::string(tag.substr(value, tag.find('"', value) - value));
}

std::string Element::Without(std::string_view name) const {
  std::string copy(Whole());
  const size_t at = FindAttribute(copy, name);
  // The copy begins at `start`, so `contents - start` is the length of its start tag. The
  // comparison rejects both a child's attribute and `kNowhere`, which is larger than any offset.
  if (at < contents - start) copy.erase(at, copy.find('"', copy.find('"', at) + 1) + 1 - at);
  return copy;
}

std::string WithoutComments(std::string text) {
  constexpr std::string_view kEnd = "-->";
  for (size_t at = 0; (at = text.find("<!--", at)) != kNowhere;) {
    const size_t end = text.find(kEnd, at);
    if (end == kNowhere) throw ContentError("a comment is never closed");
    // `at` stays where it is, because the text behind the comment has moved up to it: `a<!--x-->b`
    // becomes `ab`, and the search goes on at the `b`.
    text.erase(at, end + kEnd.size() - at);
  }
  return text;
}

}  // namespace modara::bake
