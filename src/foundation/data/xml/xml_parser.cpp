/*
 * Turns XML text into a tree of nodes in one forward walk, with no lookahead beyond short marks.
 * Each step first offers the character to the scan of declarations, comments and character data,
 * and what that declines goes to the markup state machine in `place`. Text, tag names and
 * attributes collect in string buffers that are emptied when the piece they hold is complete.
 * `current` is the node being filled and `parents` the stack of nodes around it, so opening pushes
 * and closing pops.
 */
#include "foundation/data/xml/xml_parser.h"

#include <utility>

#include "engine/base/error.h"

namespace modara {
namespace {

constexpr char LT = '<';
constexpr char GT = '>';
constexpr char SPACE = ' ';
constexpr char QUOTE = '"';
constexpr char QUOTE2 = '\'';
constexpr char SLASH = '/';
constexpr char EQUALS = '=';
constexpr std::string_view kDataStart = "<![CDATA[";

// `_text` exists from the start, so a reader finds it even on an element without text. Since it
// holds a string, a child element named `_text` is refused in `OpenElement`.
std::shared_ptr<XMLNode> NewNode() {
  auto node = std::make_shared<XMLNode>();
  node->items["_text"] = std::string();
  return node;
}

class Scanner {
 public:
  explicit Scanner(std::string_view content) : content(content) {}

  std::shared_ptr<XMLNode> Run() {
    for (; at < content.size(); ++at) {
      if (!ScanEnclosed()) ScanMarkup(content[at]);
    }
    return root;
  }

 private:
  enum class Place { Content, TagName, BetweenAttributes, AttributeName, AttributeValue };

  bool Sees(std::string_view mark) const { return content.substr(at).starts_with(mark); }

  /// Whether the mark is here; if so, this step consumes all of it.
  bool Takes(std::string_view mark) {
    if (!Sees(mark)) return false;
    // One less than the mark's length, because the loop in `Run` steps over the last character
    // itself.
    at += mark.size() - 1;
    return true;
  }

  /// Declarations, comments and character data. False when this character is none of theirs.
  bool ScanEnclosed() {
    if (inDeclaration) {
      inDeclaration = !Takes("?>");
    } else if (!quoted && Sees("<?")) {
      inDeclaration = true;
    } else if (inComment) {
      inComment = !(content[at - 1] == '-' && Takes("->"));
    } else if (!quoted && Sees("<!")) {
      const bool isData = at + kDataStart.size() < content.size() && Takes(kDataStart);
      (isData ? inData : inComment) = true;
    } else if (inData) {
      inData = !Takes("]]>");
      // Character data joins the same buffer as plain text, so `a<![CDATA[b]]>c` gives the single
      // text `abc`.
      if (inData) text += content[at];
    } else {
      return false;
    }
    return true;
  }

  void ScanMarkup(char c) {
    if (place == Place::Content) {
      if (c == LT) {
        place = Place::TagName;
      } else {
        text += c;
      }
    } else if (place == Place::TagName) {
      ScanTagName(c);
    } else if (!quoted && Takes("/>")) {
      // An attribute still waiting for a value becomes true here: `<a flag />` stores true for
      // `flag`, while `<a flag>` stores an empty string.
      EndTag(value.empty() ? XMLNode::Item(true) : XMLNode::Item(value));
      current = parents.Pop();
    } else if (!quoted && c == GT) {
      EndTag(value);
    } else {
      ScanAttribute(c);
    }
  }

  void ScanTagName(char c) {
    if (c != SPACE && c != GT) {
      tagName += c;
      return;
    }
    place = c == GT ? Place::Content : Place::BetweenAttributes;
    if (tagName.empty()) {
      tagName += c;
      return;
    }
    // Must come before `current` changes, since the text read so far belongs to the node around
    // this tag. An empty run is skipped so that it can't wipe earlier text: in `<a>x<b>y</b></a>`,
    // `a` keeps `x`.
    if (!text.empty()) current->items["_text"] = std::exchange(text, {});
    if (tagName.front() == SLASH) {
      current = parents.Pop();
    } else {
      OpenElement();
    }
    tagName.clear();
  }

  void OpenElement() {
    // Children of one name share a list in document order. An attribute occupies the same map, so
    // `<a b="1"><b>` finds a string under `b` and throws.
    XMLNode::Item& item = current->items.try_emplace(tagName, XMLNodeList()).first->second;
    auto* siblings = std::get_if<XMLNodeList>(&item);
    if (!siblings) throw ContentError("the element '{}' is named like an attribute", tagName);
    if (parents.Push(current) > XMLParser::kMaxDepth) {
      throw ContentError("elements are nested more than {} deep", XMLParser::kMaxDepth);
    }
    current = NewNode();
    current->items["_name"] = tagName;
    siblings->Push(current);
  }

  void ScanAttribute(char c) {
    if (place == Place::AttributeValue) {
      ScanValue(c);
    } else if (place == Place::AttributeName && (c == SPACE || c == EQUALS)) {
      place = Place::AttributeValue;
    } else if (c != SPACE) {
      attribute += c;
      place = Place::AttributeName;
    }
  }

  void ScanValue(char c) {
    const bool isQuote = c == QUOTE || c == QUOTE2;
    // Inside quotes, blanks and `>` are part of the value, so `x="a>b"` stores `a>b`. Outside them
    // a blank ends the attribute with an empty value.
    if (quoted ? isQuote : c == SPACE) {
      StoreAttribute(value);
      place = Place::BetweenAttributes;
      quoted = false;
    } else if (quoted) {
      value += c;
    } else {
      quoted = isQuote;
    }
  }

  void EndTag(XMLNode::Item pendingValue) {
    StoreAttribute(std::move(pendingValue));
    place = Place::Content;
  }

  void StoreAttribute(XMLNode::Item item) {
    if (!attribute.empty()) current->items[attribute] = std::move(item);
    attribute.clear();
    value.clear();
  }

  std::string_view content;
  size_t at = 0;
  std::shared_ptr<XMLNode> root = NewNode();
  std::shared_ptr<XMLNode> current = root;
  XMLNodeList parents;

  Place place = Place::Content;
  bool inDeclaration = false;
  bool inComment = false;
  bool inData = false;
  bool quoted = false;
  std::string text;
  std::string tagName;
  std::string attribute;
  std::string value;
};

}  // namespace

std::shared_ptr<XMLNode> XMLParser::Parse(std::string_view content) {
  return Scanner(content).Run();
}

}  // namespace modara
