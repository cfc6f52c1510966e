/*
 * Keeps one entry per URL and moves it from the download queue to the list of arrived images.
 * `Init` restores entries from the disk, `Load` and `Preload` queue new ones, `Step` advances the
 * queue each frame, and `SaveCachedImages` writes files and the URL list for the next run. The map
 * and both lists share the same entry objects. Disk failures are swallowed, because an image can
 * be downloaded again.
 */
#include "bridge/services/images/web_image_manager.h"

#include <algorithm>
#include <map>

#include "bridge/services/images/user_prefs.h"
#include "bridge/services/images/vl_file.h"
#include "bridge/services/images/web_image_loader.h"
#include "engine/base/error.h"
#include "engine/base/time.h"
#include "engine/storage/data_folder.h"

namespace modara {
namespace {

using Entry = std::shared_ptr<CachedImage>;

int actionsPerFrame = 3;
/// The download queue.
std::vector<Entry> loadingImages;
// Holds waiting and arrived entries alike, so finding a URL here does not mean that its image is
// there.
std::map<std::string, Entry> urlCachedImages;
/// The entries whose image has arrived.
std::vector<Entry> cachedImages;

Entry Find(const std::string& url) {
  const auto known = urlCachedImages.find(url);
  return known == urlCachedImages.end() ? nullptr : known->second;
}

/// Returns whether `operation` got through. The cache can do without any of its files.
template <class Operation>
bool TryOnDisk(Operation operation) {
  try {
    operation();
    return true;
  } catch (const Error&) {
    return false;
  }
}

}  // namespace

void WebImageManager::Init(int actionLimit) {
  actionsPerFrame = actionLimit;
  TryOnDisk([] { VLDirectory::CreateDirectory(CachePath()); });
  for (const std::string& url : UserPrefs::GetCollectionAsList(UrlsPref)) {
    // Skips a URL that is listed twice or was requested before this call.
    if (Find(url)) continue;
    const auto entry = std::make_shared<CachedImage>(url, CachePath());
    TryOnDisk([&] { entry->Bytes = VLFile::ReadAllBytes(entry->CacheFilePath); });
    // A restored entry bypasses the queue. One that fails to decode stays unknown, so the next
    // request downloads it.
    if (entry->LoadTextureFromBytes()) {
      urlCachedImages[url] = entry;
      cachedImages.push_back(entry);
    } else {
      // A damaged file would never be written again while it is there.
      entry->DeleteImage();
    }
  }
}

void WebImageManager::Step() {
  size_t index = 0;
  for (int budget = actionsPerFrame; budget > 0 && index < loadingImages.size();) {
    // A copy of the pointer, which keeps the entry alive after it leaves the queue and stays valid
    // if the vector reallocates.
    const Entry entry = loadingImages[index];
    if (entry->ErrorTimer > 0) {
      entry->ErrorTimer -= Time::Delta();
      return;
    }
    if (!entry->IsDownloading()) entry->InitWWW();
    const DownloadStatus status = entry->IsTextureDownloaded();
    if (status == DownloadStatus::NotDone) {
      ++index;
    } else {
      // `index` stays, as the next entry slides into this place. With a limit of 3 and a queue of
      // A (done), B and C (not done), A leaves at index 0, B moves the index to 1 and C to 2, and
      // the budget is spent.
      std::erase(loadingImages, entry);
    }
    if (status == DownloadStatus::Done) cachedImages.push_back(entry);
    // A failed download goes to the back of the queue and costs no budget.
    if (status == DownloadStatus::Error) loadingImages.push_back(entry);
    if (status == DownloadStatus::Done || status == DownloadStatus::NotDone) --budget;
  }
}

void WebImageManager::SaveCachedImages() {
  std::vector<std::string> urls;
  for (const Entry& entry : cachedImages) {
    if (entry->HasExpired()) {
      entry->DeleteImage();
      urlCachedImages.erase(entry->Url);
    } else if (std::find(urls.begin(), urls.end(), entry->Url) == urls.end()) {
      // A URL can occur twice in `cachedImages`, because `Load` may replace an entry; it is stored
      // once. If its file can't be written, it stays off the list, so `Init` won't look for it.
      const std::string& file = entry->CacheFilePath;
      if (!file.empty() &&
          (VLFile::Exists(file) || TryOnDisk([&] { VLFile::WriteAllBytes(file, entry->Bytes); }))) {
        urls.push_back(entry->Url);
      }
    }
  }
  UserPrefs::SetCollection(UrlsPref, urls);
}

bool WebImageManager::Load(WebImageLoader& imageLoader, TextureDownloaded onTextureDownloaded,
                           TextureErrorLoading onTextureErrorLoading) {
  const std::string url = imageLoader.Url;
  std::vector<Ref<WebImageLoader>> waiting = {imageLoader};
  if (const Entry known = Find(url)) {
    known->AddImageLoader(imageLoader);
    if (known->Texture || known->LoadTextureFromBytes()) {
      // The callbacks passed in are dropped here: the caller learns of success from the return
      // value.
      known->SetTextureToWebImageLoader(imageLoader);
      return true;
    }
    // `Preload` queues only unknown URLs, so the unusable entry leaves the map first. Its loaders
    // are kept for the new entry, and `known` keeps the old one alive meanwhile.
    waiting = known->WebImageLoaders;
    urlCachedImages.erase(url);
    onTextureErrorLoading = nullptr;
  }
  Preload(url, std::move(onTextureDownloaded));
  // Never null after `Preload`. The map owns the entry, so the reference outlives the temporary
  // pointer.
  CachedImage& fresh = *Find(url);
  if (!fresh.OnTextureDownloaded) fresh.WebImageLoaders = std::move(waiting);
  fresh.OnTextureErrorLoading = std::move(onTextureErrorLoading);
  return false;
}

void WebImageManager::Preload(const std::string& url, TextureDownloaded onTextureDownloaded) {
  if (const Entry known = Find(url)) {
    if (onTextureDownloaded) onTextureDownloaded(*known);
    return;
  }
  const auto entry = std::make_shared<CachedImage>(url, CachePath());
  entry->OnTextureDownloaded = std::move(onTextureDownloaded);
  urlCachedImages[url] = entry;
  loadingImages.push_back(entry);
}

void WebImageManager::Remove(WebImageLoader& imageLoader) {
  if (const Entry known = Find(imageLoader.Url)) known->RemoveImageLoader(imageLoader);
}

void WebImageManager::Delete(const std::string& url) {
  if (const Entry known = Find(url)) known->DeleteImage();
}

void WebImageManager::UnloadTextures() {
  // Downloads still in the queue are not touched. `Load` can decode a dropped texture again from
  // the entry's bytes.
  for (const Entry& entry : cachedImages) entry->UnloadTexture();
}

std::string WebImageManager::CachePath() { return DataFolder::PathOf("ImageCache"); }

}  // namespace modara
