#pragma once

#include "engine/core/assets.h"
#include "engine/scene/component.h"

namespace modara {

class Texture;
class UiImage;

/// One print on the photo screen's board; its rectangle carries its size, place and tilt.
class SuccessPhotoUI final : public Component {
 public:
  void Describe(Fields& fields) override;

  void ChangePhoto(const Asset<Texture>& texture2D, float photoWidth, float photoHeight,
                   float anchoredX, float anchoredY, float rotationZ);

 private:
  Ref<UiImage> photo;
};

}  // namespace modara
