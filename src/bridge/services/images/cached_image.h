#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/core/assets.h"

namespace modara {

class CachedImage;
class Texture;
class WebImageLoader;
class WebRequest;

enum class DownloadStatus { Done, NotDone, Error, FormatNotSupported };

/// Takes the place of the loaders' update when a download has arrived.
using TextureDownloaded = std::function<void(CachedImage& image)>;
/// Told of each failed attempt.
using TextureErrorLoading = std::function<void(CachedImage& image, DownloadStatus status)>;

/// The image cache's entry for one URL: its download, its file, its texture and who shows it.
class CachedImage {
 public:
  /// The seconds to wait after a failure.
  static constexpr float FailErrorTime = 0.5f;

  CachedImage(std::string url, const std::string& cacheFolder);
  ~CachedImage();

  /// Starts the download.
  void InitWWW();
  bool IsDownloading() const { return Www != nullptr; }

  /// Looks at the download. Once it has ended, the loaders or callbacks are told and the request
  /// is dropped. What doesn't decode as PNG or JPEG is an `Error`, unless it is a GIF.
  DownloadStatus IsTextureDownloaded();
  static bool IsGif(std::string_view bytes);

  /// False during a download, and when there are no bytes or they don't decode.
  bool LoadTextureFromBytes();
  /// Drops the texture unless a loader shows it, and detaches `OnTextureDownloaded`.
  void UnloadTexture();

  void AddImageLoader(Ref<WebImageLoader> imageLoader);
  void RemoveImageLoader(Ref<WebImageLoader> imageLoader);
  /// Does nothing unless there is a texture and the loader is registered.
  void SetTextureToWebImageLoader(Ref<WebImageLoader> webImageLoader) const;

  /// Whether the file is older than `CacheExpiry`. This and `DeleteImage` ignore file errors.
  bool HasExpired() const;
  void DeleteImage() const;

  const std::string Url;
  const std::string EncryptedUrl;
  const std::string CacheFilePath;
  Asset<modara::Texture> Texture;
  /// The image file, as it was downloaded.
  std::string Bytes;
  std::vector<Ref<WebImageLoader>> WebImageLoaders;
  /// The seconds until the entry is looked at again.
  float ErrorTimer = 0;
  /// In seconds; 0 for never.
  int64_t CacheExpiry = 7 * 24 * 3600;
  TextureDownloaded OnTextureDownloaded;
  TextureErrorLoading OnTextureErrorLoading;

 private:
  DownloadStatus Fail(DownloadStatus status);

  std::unique_ptr<WebRequest> Www;
};

}  // namespace modara
