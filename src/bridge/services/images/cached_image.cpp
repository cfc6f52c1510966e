#include "bridge/services/images/cached_image.h"

#include <algorithm>

#include "bridge/services/images/crypto_utils.h"
#include "bridge/services/images/vl_file.h"
#include "bridge/services/images/web_image_loader.h"
#include "engine/base/error.h"
#include "engine/base/guard.h"
#include "engine/base/time.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/web/web_request.h"

namespace modara {
namespace {

constexpr size_t kMaxImageBytes = 16 << 20;

/// Null unless the bytes are a sound PNG or JPEG file. Other decoders never see a stranger's bytes.
Asset<Texture> Decode(std::string_view bytes) {
  if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) return nullptr;
  try {
    return std::make_shared<Texture>(Image::Decode(bytes));
  } catch (const Error&) {
    return nullptr;
  }
}

bool Holds(const std::vector<Ref<WebImageLoader>>& loaders, Ref<WebImageLoader> loader) {
  return std::find(loaders.begin(), loaders.end(), loader) != loaders.end();
}

}  // namespace

CachedImage::CachedImage(std::string url, const std::string& cacheFolder)
    : Url(std::move(url)),
      EncryptedUrl(CryptoUtils::Sha1(Url)),
      // With no folder there is no file: a path from the root would put it in the wrong place.
      CacheFilePath(cacheFolder.empty() ? "" : cacheFolder + "/" + EncryptedUrl) {}

CachedImage::~CachedImage() = default;

void CachedImage::InitWWW() {
  Www = std::make_unique<WebRequest>(WebQuery{.url = Url, .maxReplyBytes = kMaxImageBytes});
}

DownloadStatus CachedImage::IsTextureDownloaded() {
  if (!Www || !Www->IsDone()) return DownloadStatus::NotDone;
  const std::unique_ptr<WebRequest> request = std::move(Www);
  const WebReply& reply = request->Reply();
  if (!reply.Succeeded()) return Fail(DownloadStatus::Error);
  if (IsGif(reply.body)) return Fail(DownloadStatus::FormatNotSupported);
  Texture = Decode(reply.body);
  if (!Texture) return Fail(DownloadStatus::Error);

  Bytes = reply.body;
  Guarded([this] {
    // Copies, because whoever is told may change the entry.
    if (const TextureDownloaded callback = OnTextureDownloaded) return callback(*this);
    for (const auto& loader : std::vector(WebImageLoaders)) SetTextureToWebImageLoader(loader);
  });
  return DownloadStatus::Done;
}

bool CachedImage::IsGif(std::string_view bytes) { return bytes.starts_with("GIF"); }

bool CachedImage::LoadTextureFromBytes() {
  if (Www || Bytes.empty()) return false;
  Texture = Decode(Bytes);
  return Texture != nullptr;
}

void CachedImage::UnloadTexture() {
  if (WebImageLoaders.empty()) Texture = nullptr;
  OnTextureDownloaded = nullptr;
}

void CachedImage::AddImageLoader(Ref<WebImageLoader> imageLoader) {
  if (!Holds(WebImageLoaders, imageLoader)) WebImageLoaders.push_back(imageLoader);
}

void CachedImage::RemoveImageLoader(Ref<WebImageLoader> imageLoader) {
  std::erase(WebImageLoaders, imageLoader);
}

void CachedImage::SetTextureToWebImageLoader(Ref<WebImageLoader> webImageLoader) const {
  // An entry that was replaced during its download isn't told when its loaders move on.
  if (!Texture || !webImageLoader || webImageLoader->Url != Url) return;
  if (Holds(WebImageLoaders, webImageLoader)) webImageLoader->SetTexture(Texture);
}

bool CachedImage::HasExpired() const {
  try {
    return CacheExpiry != 0 && VLFile::Exists(CacheFilePath) &&
           Time::Calendar() > VLFile::GetLastWriteTime(CacheFilePath) + CacheExpiry;
  } catch (const Error&) {
    return false;
  }
}

void CachedImage::DeleteImage() const {
  try {
    VLFile::Delete(CacheFilePath);
  } catch (const Error&) {
    // A file that stays costs only its space.
  }
}

DownloadStatus CachedImage::Fail(DownloadStatus status) {
  ErrorTimer = FailErrorTime;
  if (OnTextureErrorLoading) Guarded([this, status] { OnTextureErrorLoading(*this, status); });
  return status;
}

}  // namespace modara
