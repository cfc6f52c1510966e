/*
 * Turns markup into characters with one style each, plus the ranges of links. The parser walks the
 * markup once with a list of open tags: a tag it knows changes that list, and anything else is
 * decoded and given the style that the list then adds up to. The open tags are views into the
 * markup, which must outlive the run.
 */
#include "engine/ui/text/rich_text.h"

#include <algorithm>
#include <charconv>

#include "engine/ui/text/unicode.h"

namespace modara {
namespace {

std::optional<float> ParseSize(std::string_view text) {
  constexpr float kLargest = 1000;
  float size = 0;
  const char* end = text.data() + text.size();
  // Rejects trailing characters, as in "12px". An empty or overflowing number leaves `size` at 0,
  // which the range test below turns away.
  if (std::from_chars(text.data(), end, size).ptr != end) return std::nullopt;
  return size > 0 && size <= kLargest ? std::optional(size) : std::nullopt;
}

std::string_view Unquoted(std::string_view value) {
  const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  return quoted ? value.substr(1, value.size() - 2) : value;
}

class Parser {
 public:
  RichText Run(std::string_view markup) {
    while (!markup.empty()) {
      // A second '<' before any '>' means that the first one is plain text.
      const std::size_t close = markup.front() == '<' ? markup.find_first_of("<>", 1) : markup.npos;
      if (close != markup.npos && markup[close] == '>' && Apply(markup.substr(1, close - 1))) {
        markup.remove_prefix(close + 1);
        continue;
      }
      // The search starts at 1, so a '<' that opened no tag is itself consumed and the loop always
      // moves on.
      const std::string_view literal = markup.substr(0, markup.find('<', 1));
      text.characters += DecodeUtf8(literal);
      text.styles.resize(text.characters.size(), CurrentStyle());
      markup.remove_prefix(literal.size());
    }
    while (!open.empty()) Close(open.back().name);
    return std::move(text);
  }

 private:
  struct OpenTag {
    std::string_view name;
    std::string_view value;
    int begin = 0;
  };

  /// False when `tag` is not one of ours.
  bool Apply(std::string_view tag) {
    if (tag.starts_with('/')) return Close(tag.substr(1));
    const std::size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = equals == tag.npos ? "" : Unquoted(tag.substr(equals + 1));
    // `b` and `u` are compared with the whole tag, so "b=1" stays in the text.
    const bool known = tag == "b" || tag == "u" || (name == "link" && !value.empty()) ||
                       (name == "color" && Color::FromHex(value)) ||
                       (name == "size" && ParseSize(value));
    if (known) open.push_back({name, value, Length()});
    return known;
  }

  bool Close(std::string_view name) {
    // Searches from the innermost tag outwards, and tags may cross: in "<b><u></b>" the bold ends
    // and the underline goes on.
    const auto tag = std::find_if(open.rbegin(), open.rend(),
                                  [&](const OpenTag& each) { return each.name == name; });
    if (tag == open.rend()) return false;
    if (name == "link") text.links.push_back({std::string(tag->value), tag->begin, Length()});
    open.erase(std::next(tag).base());
    return true;
  }

  CharacterStyle CurrentStyle() const {
    CharacterStyle style;
    float alpha = 1;
    for (const OpenTag& tag : open) {
      if (tag.name == "color") {
        // Alpha carries inwards, so that a see-through span also hides the coloured words in it.
        style.color = Color::FromHex(tag.value);
        // Alpha 0.5 inside alpha 0.5 gives 0.25. Sizes do not combine: the innermost wins.
        alpha = style.color->a *= alpha;
      }
      if (tag.name == "size") style.size = ParseSize(tag.value);
      if (tag.name == "b") style.bold = true;
      if (tag.name == "u") style.underline = true;
    }
    return style;
  }

  int Length() const { return static_cast<int>(text.characters.size()); }

  RichText text;
  std::vector<OpenTag> open;
};

}  // namespace

RichText RichText::Parse(std::string_view markup) { return Parser().Run(markup); }

RichText RichText::Plain(std::string_view text) {
  RichText plain;
  plain.characters = DecodeUtf8(text);
  plain.styles.resize(plain.characters.size());
  return plain;
}

std::string RichText::Escaped(std::string_view text) {
  std::string markup;
  for (const char byte : text) {
    markup += byte;
    // An empty span parts the bracket from whatever would make a tag of it.
    if (byte == '<') markup += "<u></u>";
  }
  return markup;
}

}  // namespace modara
