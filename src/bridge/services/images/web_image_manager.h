#pragma once

#include <string>
#include <string_view>

#include "bridge/services/images/cached_image.h"

namespace modara {

/// The cache of images fetched by URL: in memory for the run, and on the disk for seven days.
/// Failed downloads are tried again without limit. Nothing is logged. Main loop only.
class WebImageManager {
 public:
  /// The prefs key of the list of cached URLs.
  static constexpr std::string_view UrlsPref = "WebImageManagerUrls";

  /// Reads the cached images back from the disk. `actionLimit` is how many downloads a frame
  /// attends to.
  static void Init(int actionLimit);

  /// Moves the downloads on. Call it once a frame, after the updates.
  static void Step();

  /// Deletes the expired files, writes the missing ones and stores the list. For each pause.
  static void SaveCachedImages();

  /// Gets the image at the loader's URL for it. True when the loader was given it at once.
  static bool Load(WebImageLoader& imageLoader, TextureDownloaded onTextureDownloaded = {},
                   TextureErrorLoading onTextureErrorLoading = {});

  /// Queues a download. For a known URL the callback runs at once, even if no image has arrived.
  static void Preload(const std::string& url, TextureDownloaded onTextureDownloaded = {});

  static void Remove(WebImageLoader& imageLoader);

  /// Deletes the file of a known URL; the image stays in memory.
  static void Delete(const std::string& url);

  /// Drops the textures that no loader shows.
  static void UnloadTextures();

  static std::string CachePath();
};

}  // namespace modara
