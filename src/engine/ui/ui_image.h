#pragma once

#include <optional>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/sprites/sprite_mesh.h"

namespace modara {

/// Draws a sprite over its rectangle, times its colour; with no sprite, the colour alone. A
/// rectangle to which content gave no size takes the sprite's.
class UiImage : public Graphic {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsSet() override;

  const Sprite& GetSprite() const { return sprite; }
  /// The rectangle keeps its size.
  void SetSprite(Sprite value);
  /// Shows a whole texture, such as a photo; null shows none.
  void SetTexture(Asset<Texture> texture) { SetSprite(Sprite::Of(std::move(texture))); }
  /// Gives the rectangle the size at which the sprite was drawn.
  void SetNativeSize();

  void SetMode(ImageMode mode);

  /// How much of the image shows, from 0 to 1, along its fill direction.
  float FillAmount() const { return look.fillAmount; }
  void SetFillAmount(float amount);

 protected:
  void BuildMesh(UiMesh& mesh) override;

 private:
  Sprite sprite;
  ImageLook look;
  std::optional<Color> bottomColor;
  bool additive = false;
};

/// The textures that the images on and under `root` show, active or not: those that a first
/// drawing of it will bind, for reading them ahead.
std::vector<const Texture*> TexturesShownUnder(const SceneObject& root);

}  // namespace modara
