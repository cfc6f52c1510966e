#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/size_source.h"
#include "engine/ui/text/text_mesh.h"

namespace modara {

/// A label in any language, sharp at any scale, with an optional outline and drop copy. It wraps at
/// its rectangle and shrinks when it would not fit; a rectangle with no width does neither. Texts
/// are UTF-8 and may hold the tags that `RichText` reads. Measuring needs no graphics context.
class Text : public Graphic, public SizeSource {
 public:
  /// Sets how a key becomes a text. Call it again when the answers change, and every label with a
  /// key asks anew. Until the first call such a label shows its own text.
  static void SetDictionary(std::function<std::string(const std::string& key)> lookUp);

  void Describe(Fields& fields) override;
  void OnFieldsSet() override;

  /// With its tags.
  virtual std::string GetText() const;
  /// Replaces the text, and any key.
  void SetText(std::string value);
  void SetKey(std::string value);
  /// What a reader sees: no tags, and none of the characters that they make see-through.
  std::string VisibleText() const;

  float FontSize() const { return style.size; }
  void SetFontSize(float size);
  /// Whether tags are read. Turn it off for what a player has typed.
  void SetRich(bool value);

  /// Nothing when the label has no outline.
  std::optional<Color> OutlineColor() const { return paint.outline; }
  void SetOutlineColor(std::optional<Color> value);

  // The size that the text takes without shrinking.
  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;

  /// The lines as they are shown, in the object's local space.
  const TextBlock& Block() const;
  /// Where a caret before that character stands, at the middle of its line.
  Vec2 CaretPoint(int character) const;
  /// The id of the `<link>` at a point of the object's local space.
  std::optional<std::string> LinkAt(Vec2 point) const;
  const std::vector<TextLink>& Links() const { return Shaped().Source().links; }

 protected:
  /// What is laid out. A subclass that overrides it calls `MarkTextDirty` when the answer changes.
  virtual std::string Markup() const { return GetText(); }
  void MarkTextDirty();

  void BuildMesh(UiMesh& mesh) override;
  void OnRectChanged() override;

 private:
  const Paragraph& Shaped() const;

  std::string ownText;
  std::string key;
  TextStyle style;
  TextPaint paint;
  std::optional<float> tracking;
  std::optional<float> minSize;
  Alignment alignment = Alignment::Center;
  bool wrap = true;
  bool rich = true;

  mutable std::optional<Paragraph> paragraph;
  mutable std::optional<TextBlock> block;
};

}  // namespace modara
