/*
 * Strips link tags from a label's text and finds which link a click hits. TakeLinks does the
 * parsing for both sides: the markup to draw uses its output, and the hit test uses its index
 * ranges, so the two agree on character positions. HrefInfos parses again at each call and turns
 * the ranges into boxes.
 */
#include "foundation/ui/widgets/hyperlink_text.h"

#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_rect.h"
#include "framework/text.h"

namespace modara {
namespace {

constexpr std::string_view kOpening = "<a href=";
constexpr std::string_view kClosing = "</a>";
constexpr int kVerticesPerCharacter = 4;
constexpr Vec2 kLeastTouchSize{35, 40};

struct LinkedText {
  std::string output;
  std::vector<HyperlinkInfo> links;

  int VertexCount() const {
    return static_cast<int>(RichText::Parse(output).characters.size()) * kVerticesPerCharacter;
  }
};

// "Hi<a href=x>all</a>" gives the output "Hiall" and a link x with indices 8 to 19: two characters
// of four vertices come before it, and five end with it.
LinkedText TakeLinks(std::string_view text) {
  LinkedText result;
  size_t copied = 0;
  for (size_t at = 0; (at = text.find(kOpening, at)) != std::string_view::npos;) {
    const size_t start = std::exchange(at, at + kOpening.size());
    const size_t tagEnd = text.find('>', at);
    // If there is no '>', tagEnd is npos and this search fails too, so one check covers both.
    const size_t end = text.find(kClosing, tagEnd);
    if (end == std::string_view::npos) break;
    const std::string_view name = text.substr(at, tagEnd - at);
    // The search goes on behind this opening, but `copied` stays put, so the rejected tag remains
    // in the output as plain text.
    if (name.empty() || name.find_first_of(kWhiteSpace) != std::string_view::npos) continue;

    result.output += text.substr(copied, start - copied);
    const int startIndex = result.VertexCount();
    result.output += text.substr(tagEnd + 1, end - tagEnd - 1);
    result.links.push_back({startIndex, result.VertexCount() - 1, std::string(name)});
    at = copied = end + kClosing.size();
  }
  result.output += text.substr(copied);
  return result;
}

}  // namespace

void HyperlinkText::Describe(Fields& fields) {
  Text::Describe(fields);
  fields.Optional("OnHrefClick", OnHrefClick);
  fields.Handler("OnClickHyperlinkText", &HyperlinkText::OnClickHyperlinkText);
}

std::string HyperlinkText::GetOutputText(const std::string& outputText) {
  return TakeLinks(outputText).output;
}

std::vector<HyperlinkInfo> HyperlinkText::HrefInfos() const {
  std::vector<HyperlinkInfo> links = TakeLinks(GetText()).links;
  for (HyperlinkInfo& link : links) {
    // Back from vertices to characters, with an exclusive end: 8 to 19 becomes 2 to 5.
    link.boxes = Block().Boxes(link.startIndex / kVerticesPerCharacter,
                               (link.endIndex + 1) / kVerticesPerCharacter);
  }
  return links;
}

void HyperlinkText::OnClickHyperlinkText(const std::string& url) { Device::OpenUrl(url); }

void HyperlinkText::OnPointerClick(const PointerEvent& event) {
  const auto point = GetRect().ScreenToLocal(event.position);
  if (!point) return;
  for (const HyperlinkInfo& link : HrefInfos()) {
    for (const Rect& box : link.boxes) {
      // Small boxes grow about their centre: 20 by 50 is tested as 35 by 50. Where grown boxes
      // overlap, the earlier link wins.
      const Vec2 reach = glm::max(box.Size(), kLeastTouchSize) / 2.f;
      if (!Rect::FromCorners(box.Center() - reach, box.Center() + reach).Contains(*point)) continue;
      Log::Info("herf:{}", link.name);
      return OnHrefClick.Invoke(link.name);
    }
  }
}

}  // namespace modara
