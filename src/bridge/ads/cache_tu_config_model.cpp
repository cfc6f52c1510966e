/*
 * Reads the remote lists of ad units, treating an absent key and an explicit null alike.
 */
#include "bridge/ads/cache_tu_config_model.h"

#include "engine/base/json.h"

namespace modara {

CacheTuConfigModel CacheTuConfigModel::Parse(std::string_view text) {
  const JsonView json = JsonView::Parse(text, "cache_tu_configure");
  CacheTuConfigModel model;
  // A bare null is no error: it gives empty lists and no queue.
  if (json.IsNull()) return model;

  const auto has = [&json](const char* key) { return json[key] && !json[key].IsNull(); };
  const auto units = [&](const char* key) {
    return has(key) ? json[key].As<std::vector<int>>() : std::vector<int>();
  };
  model.rewarded_tu = units("rewarded_tu");
  model.interstitial_tu = units("interstitial_tu");
  model.feeded_tu = units("feeded_tu");
  model.banner_tu = units("banner_tu");
  model.full_screen_tu = units("full_screen_tu");
  // Here [] gives a queue with no groups, while null leaves the optional unset.
  if (has("post_queue")) model.post_queue = json["post_queue"].As<Groups>();
  return model;
}

}  // namespace modara
