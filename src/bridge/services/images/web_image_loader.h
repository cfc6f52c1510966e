#pragma once

#include <string>

#include "bridge/services/images/cached_image.h"
#include "engine/scene/component.h"

namespace modara {

class UiImage;

/// Shows the image at a URL, through the image cache. A loader that is disabled stops waiting.
class WebImageLoader : public Component {
 public:
  virtual std::string_view Tag() const { return "WebImageLoader"; }

  /// Asks for the image at `Url`. True when it is already there.
  virtual bool LoadTexture(TextureDownloaded onTextureDownloaded = {},
                           TextureErrorLoading onTextureErrorLoading = {});

  /// Shows the image at `url`, and the default texture until it has arrived.
  virtual void Load(const std::string& url, TextureDownloaded onTextureDownloaded = {},
                    TextureErrorLoading onTextureErrorLoading = {});

  virtual void SetDefaultTexture() = 0;
  virtual void SetTexture(Asset<Texture> texture) = 0;

  std::string Url;

 protected:
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }
};

/// A loader for the image on its own object.
class UIWebImageLoader : public WebImageLoader {
 public:
  void SetTexture(Asset<Texture> profileTexture) override;
  void Cleanup() { Image = nullptr; }

  Ref<UiImage> Image;

 protected:
  void OnCreate() override;
};

/// A loader that also shows the game's own textures, when the URL is an asset path.
class CommonImageLoader : public WebImageLoader {
 public:
  static constexpr std::string_view WebUrlProof = "://";

  static bool IsLocalUrl(std::string_view url);

  void Describe(Fields& fields) override;
  std::string_view Tag() const override { return "CommonImageLoader"; }
  Ref<UiImage> GetImage() const { return Image; }

  void Load(const std::string& url, TextureDownloaded onTextureDownloaded = {},
            TextureErrorLoading onTextureErrorLoading = {}) override;
  void SetDefaultTexture() override;
  void SetTexture(Asset<Texture> texture) override;

 private:
  Ref<UiImage> Image;
  Asset<Texture> DefaultTexture;
};

}  // namespace modara
