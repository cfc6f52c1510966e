/*
 * Content is measured through its SizeSource, then padding is added and the result written to the
 * rectangle. Width is settled before height, since wrapped content needs its width to know its
 * height.
 */
#include "engine/ui/layout/size_fitter.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/ui/layout/size_source.h"

namespace modara {

void SizeFitter::Describe(Fields& fields) {
  fields.Optional("width", width);
  fields.Optional("height", height);
  fields.Optional("padding", padding);
  fields.Optional("minSize", minSize);
  fields.Optional("maxWidth", maxWidth);
}

Ref<SizeSource> SizeFitter::Source() const {
  Ref<SizeSource> source = Object().Get<SizeSource>();
  for (int i = 0; !source && i < Object().ChildCount(); ++i) {
    source = Object().Child(i).Get<SizeSource>();
  }
  return source;
}

void SizeFitter::Arrange() {
  const Ref<SizeSource> source = Source();
  if (!source) return;
  const Vec2 around = padding.Total();
  Vec2 size = GetRect().Size();
  if (width) {
    size.x = std::max(source->PreferredWidth() + around.x, minSize.x);
    // The cap comes after the floor, so a maxWidth smaller than minSize.x wins.
    size.x = std::min(size.x, maxWidth.value_or(size.x));
  }
  // The content is asked about the width inside the padding: 200 with 20 of padding asks for 180.
  if (height) size.y = std::max(source->PreferredHeight(size.x - around.x) + around.y, minSize.y);
  if (size != GetRect().Size()) GetRect().SetSize(size);
}

}  // namespace modara
