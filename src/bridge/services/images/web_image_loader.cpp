/*
 * Connects a picture on screen with the shared image cache. A loader registers itself under its
 * `Url`, shows a default picture while it waits, and takes itself off the cache entry when it is
 * disabled or given another URL. `CommonImageLoader` first decides whether the text is a web URL
 * or an asset path, and loads the latter directly.
 */
#include "bridge/services/images/web_image_loader.h"

#include "bridge/services/images/web_image_manager.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_image.h"

namespace modara {

bool WebImageLoader::LoadTexture(TextureDownloaded onTextureDownloaded,
                                 TextureErrorLoading onTextureErrorLoading) {
  // An empty URL gives false without reaching the cache, so neither callback will run.
  return !Url.empty() && WebImageManager::Load(*this, std::move(onTextureDownloaded),
                                               std::move(onTextureErrorLoading));
}

void WebImageLoader::Load(const std::string& url, TextureDownloaded onTextureDownloaded,
                          TextureErrorLoading onTextureErrorLoading) {
  // Must come before `Url` changes, since the manager finds the entry to leave by the loader's
  // current `Url`.
  WebImageManager::Remove(*this);
  Url = url;
  if (!LoadTexture(std::move(onTextureDownloaded), std::move(onTextureErrorLoading))) {
    SetDefaultTexture();
  }
}

void WebImageLoader::OnDisable() { WebImageManager::Remove(*this); }

void UIWebImageLoader::SetTexture(Asset<Texture> profileTexture) {
  if (Image) Image->SetTexture(std::move(profileTexture));
}

void UIWebImageLoader::OnCreate() { Image = Object().Get<UiImage>(); }

bool CommonImageLoader::IsLocalUrl(std::string_view url) {
  return !url.empty() && url.find(WebUrlProof) == std::string_view::npos;
}

void CommonImageLoader::Describe(Fields& fields) {
  fields.Required("Image", Image);
  fields.Optional("DefaultTexture", DefaultTexture);
}

void CommonImageLoader::Load(const std::string& url, TextureDownloaded onTextureDownloaded,
                             TextureErrorLoading onTextureErrorLoading) {
  // An empty URL takes this way too, and ends at the default texture.
  if (!IsLocalUrl(url)) {
    WebImageLoader::Load(url, std::move(onTextureDownloaded), std::move(onTextureErrorLoading));
    return;
  }
  // A download that is still under way must not replace this picture.
  WebImageManager::Remove(*this);
  Url = url;
  // The callbacks are not called for a local picture.
  SetTexture(Assets::Exists(url, ".png") ? Assets::Load<Texture>(url) : DefaultTexture);
}

void CommonImageLoader::SetDefaultTexture() {
  if (DefaultTexture) SetTexture(DefaultTexture);
}

void CommonImageLoader::SetTexture(Asset<Texture> texture) {
  if (Image) Image->SetTexture(std::move(texture));
}

}  // namespace modara
