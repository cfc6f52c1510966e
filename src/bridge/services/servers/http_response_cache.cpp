/*
 * Posts the media source as JSON to the incentive server, with the user token in a cookie header,
 * and passes on the "data" object of an accepted reply. `QueryFor` builds the request, and `Post`
 * waits for it frame by frame.
 */
#include "bridge/services/servers/http_response_cache.h"

#include <nlohmann/json.hpp>

#include "bridge/sdk/kovra.h"
#include "bridge/services/attribution_manager.h"
#include "bridge/services/servers/server_reply.h"
#include "engine/platform/device.h"
#include "engine/web/web_request.h"

namespace modara {
namespace {

constexpr float kTimeOutSeconds = 10;

WebQuery QueryFor(const std::string& path) {
  // The address and token are read anew for each request.
  const Json body = {{"media_source", AttributionManager::MediaSource()}};
  return {.url = HttpResponseCache::QZG_URL() + path,
          .method = "POST",
          .headers = {{"Content-Type", "application/json;charset=utf-8"},
                      {"cookie", HttpResponseCache::GetToken()}},
          .body = body.dump(-1, ' ', false, Json::error_handler_t::replace),
          .timeoutSeconds = kTimeOutSeconds};
}

}  // namespace

std::string HttpResponseCache::QZG_URL() { return Device::Setting("incentiveServer"); }

std::string HttpResponseCache::GetToken() {
  return "auth_token=" + Kovra::Instance().Usage().getToken();
}

// `path` is a copy, since the routine runs on after its caller returns. `onAccepted` must hold a
// function: calling an empty one throws.
Routine HttpResponseCache::Post(std::string path,
                                std::function<void(const JsonView& data)> onAccepted) {
  const WebRequest request(QueryFor(path));
  while (!request.IsDone()) co_await NextFrame();
  if (!request.Reply().Succeeded()) co_return;
  const JsonView reply = ParseServerReply(request.Reply().body);
  // An "error_code" of "0" as text is refused.
  if (IsInteger(reply["error_code"], 0) && reply["data"].IsObject()) onAccepted(reply["data"]);
}

}  // namespace modara
