/*
 * Turns the phone's message into a model, with malformed input giving an empty result.
 */
#include "bridge/ads/app_state_model.h"

#include "bridge/services/servers/server_reply.h"
#include "engine/base/error.h"
#include "engine/base/json.h"

namespace modara {

std::optional<AppStateModel> AppStateModel::Parse(std::string_view text) {
  try {
    const JsonView json = JsonView::Parse(text, "the foreground message");
    // An absent duration counts as 0, but one that WholeNumber cannot read rejects the whole
    // message.
    const std::optional<int64_t> duration = json["duration"] ? WholeNumber(json["duration"]) : 0;
    if (!duration) return std::nullopt;
    return AppStateModel{json["isForeground"].Or(false), *duration};
  } catch (const ContentError&) {
    return std::nullopt;
  }
}

}  // namespace modara
