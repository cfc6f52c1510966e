/*
 * Layout is cached in two steps: the markup and style become a paragraph, which is then fitted and
 * aligned to the rectangle as a block. A change of text or style has to drop both through
 * MarkTextDirty, while a change of rectangle drops only the block. Preferred sizes come from the
 * paragraph alone, so a layout can ask for them before it has settled the rectangle.
 */
#include "engine/ui/text.h"

#include <limits>

#include "engine/core/system.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/unicode.h"

namespace modara {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// In ems: outlines eat into the gaps between letters.
constexpr float kOutlinedTracking = 0.02f;
constexpr float kUsualLeastScale = 0.5f;
/// In units: a fingertip is wider than a line of text.
constexpr float kLinkReach = 10;

struct Dictionary : System {
  std::function<std::string(const std::string&)> lookUp;
};

}  // namespace

void Text::SetDictionary(std::function<std::string(const std::string&)> lookUp) {
  Systems::Get<Dictionary>().lookUp = std::move(lookUp);
  // The new function is already stored, so a label that lays itself out at once uses it. Inactive
  // labels are included, or they would come back with their old cached text.
  for (const Ref<SceneObject>& root : Scenes::Roots()) {
    for (const Ref<Text>& label : root->GetAllInChildren<Text>(Inactive::Include)) {
      label->MarkTextDirty();
    }
  }
}

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Optional("text", ownText);
  fields.Optional("key", key);
  fields.Optional("size", style.size);
  fields.Optional("minSize", minSize);
  fields.Optional("weight", style.weight);
  fields.Optional("tracking", tracking);
  fields.Optional("lineHeight", style.lineHeight);
  fields.Optional("align", alignment);
  fields.Optional("wrap", wrap);
  fields.Optional("rich", rich);
  fields.Optional("bottomColor", paint.fillBottom);
  fields.Optional("outline", paint.outline);
  fields.Optional("outlineWidth", paint.outlineWidth);
  fields.Optional("drop", paint.drop);
  fields.Optional("underline", paint.underline);
}

void Text::OnFieldsSet() {
  Graphic::OnFieldsSet();
  // Describe binds the fields directly, past the setters, so the cached layout is dropped here.
  MarkTextDirty();
}

std::string Text::GetText() const {
  const Dictionary* dictionary = key.empty() ? nullptr : Systems::Find<Dictionary>();
  return dictionary && dictionary->lookUp ? dictionary->lookUp(key) : ownText;
}

void Text::SetText(std::string value) {
  // With a key set, the text on show may differ from ownText, so an equal value must still clear
  // the key.
  if (key.empty() && value == ownText) return;
  key.clear();
  ownText = std::move(value);
  MarkTextDirty();
}

void Text::SetKey(std::string value) {
  key = std::move(value);
  MarkTextDirty();
}

std::string Text::VisibleText() const {
  const RichText& source = Shaped().Source();
  std::u32string visible;
  for (size_t i = 0; i < source.characters.size(); ++i) {
    // A character without a colour of its own counts as visible; the label's own colour is not
    // considered.
    if (source.styles[i].color.value_or(kWhite).a > 0) visible += source.characters[i];
  }
  return EncodeUtf8(visible);
}

void Text::SetFontSize(float size) {
  style.size = size;
  MarkTextDirty();
}

void Text::SetRich(bool value) {
  rich = value;
  MarkTextDirty();
}

void Text::SetOutlineColor(std::optional<Color> value) {
  paint.outline = value;
  // More than the mesh changes: without a tracking of its own, the label spaces its letters by
  // whether it has an outline.
  MarkTextDirty();
}

float Text::PreferredWidth() const { return Shaped().Break(kUnlimited).size.x; }

float Text::PreferredHeight(float width) const {
  // Without wrapping, or with no width to wrap at, the height is that of the unwrapped text.
  return Shaped().Break(wrap && width > 0 ? width : kUnlimited).size.y;
}

const Paragraph& Text::Shaped() const {
  if (!paragraph) {
    TextStyle set = style;
    // A tracking that was set wins, even when it is 0.
    set.tracking = tracking.value_or(paint.outline ? kOutlinedTracking : 0);
    paragraph.emplace(rich ? RichText::Parse(Markup()) : RichText::Plain(Markup()), set);
  }
  return *paragraph;
}

const TextBlock& Text::Block() const {
  if (!block) {
    const Rect area = GetRect().Area();
    // A side of no length counts as unlimited, so it neither wraps nor shrinks the text.
    const Vec2 room(area.width > 0 ? area.width : kUnlimited,
                    area.height > 0 ? area.height : kUnlimited);
    // The least scale is a share of the font size: a minSize of 18 for a size of 24 allows
    // shrinking to 0.75.
    block = Shaped().Fit(room, wrap, minSize ? *minSize / style.size : kUsualLeastScale);
    block->AlignIn(area, PointOf(alignment));
  }
  return *block;
}

Vec2 Text::CaretPoint(int character) const {
  const Rect area = GetRect().Area();
  // Used as it stands when there are no lines, so the caret of an empty label follows the
  // alignment.
  Vec2 point = area.Min() + area.Size() * PointOf(alignment);
  for (const TextLine& line : Block().lines) {
    point = {line.box.x, line.box.Center().y};
    for (int i = line.begin; i < line.end; ++i) {
      // The comparison is not for equality, so a character without a glyph of its own gets the
      // caret before the next glyph. A character past the end leaves the caret after the last one.
      if (Block().glyphs[i].character >= character) return point;
      point.x += Block().glyphs[i].advance;
    }
  }
  return point;
}

std::optional<std::string> Text::LinkAt(Vec2 point) const {
  std::optional<std::string> nearest;
  float nearestDistance = kLinkReach;
  for (const TextLink& link : Links()) {
    for (const Rect& box : Block().Boxes(link.begin, link.end)) {
      // Clamping gives the nearest point of the box, so the distance is 0 inside it. A tie keeps
      // the earlier link, and a point exactly kLinkReach away misses.
      const float distance = glm::distance(point, glm::clamp(point, box.Min(), box.Max()));
      if (distance >= nearestDistance) continue;
      nearest = link.id;
      nearestDistance = distance;
    }
  }
  return nearest;
}

void Text::MarkTextDirty() {
  paragraph.reset();
  block.reset();
  MarkMeshDirty();
  AnnounceContent();
}

void Text::BuildMesh(UiMesh& mesh) {
  // The colour is read anew at each build, so changing it needs a new mesh but no new layout.
  paint.fill = GetColor();
  BuildTextMesh(Block(), Shaped().Source(), paint, mesh);
}

void Text::OnRectChanged() {
  Graphic::OnRectChanged();
  block.reset();
}

}  // namespace modara
