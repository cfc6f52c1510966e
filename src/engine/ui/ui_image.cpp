#include "engine/ui/ui_image.h"

#include "engine/scene/fields.h"

namespace modara {

void UiImage::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Optional("sprite", sprite);
  fields.Optional("mode", look.mode);
  fields.Optional("sliceScale", look.sliceScale);
  fields.Optional("fill", look.fill);
  fields.Optional("fillAmount", look.fillAmount);
  fields.Optional("bottomColor", bottomColor);
  fields.Optional("additive", additive);
}

void UiImage::OnFieldsSet() {
  Graphic::OnFieldsSet();
  const UiRect& rect = GetRect();
  if (rect.SizeDelta() == Vec2(0) && rect.AnchorMin() == rect.AnchorMax()) SetNativeSize();
}

void UiImage::SetSprite(Sprite value) {
  sprite = std::move(value);
  MarkMeshDirty();
}

void UiImage::SetNativeSize() {
  if (sprite) GetRect().SetSize(sprite.size);
}

void UiImage::SetMode(ImageMode mode) {
  look.mode = mode;
  MarkMeshDirty();
}

void UiImage::SetFillAmount(float amount) {
  look.fillAmount = Clamp01(amount);
  MarkMeshDirty();
}

void UiImage::BuildMesh(UiMesh& mesh) {
  const Rect area = GetRect().Area();
  BuildSpriteMesh(sprite, area, look, GetColor(), mesh);
  mesh.additive = additive;
  if (!bottomColor) return;
  const Color bottom = bottomColor->WithAlpha(bottomColor->a * Alpha());
  for (UiVertex& vertex : mesh.vertices) {
    vertex.color = Lerp(bottom, GetColor(), (vertex.position.y - area.y) / area.height);
  }
}

std::vector<const Texture*> TexturesShownUnder(const SceneObject& root) {
  std::vector<const Texture*> textures;
  for (const Ref<UiImage>& image : root.GetAllInChildren<UiImage>(Inactive::Include)) {
    if (image->GetSprite()) textures.push_back(image->GetSprite().texture.get());
  }
  return textures;
}

}  // namespace modara
