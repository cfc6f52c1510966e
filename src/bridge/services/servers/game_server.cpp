/*
 * Builds a GET from a path, the user token and extra parameters, runs it as a routine across
 * frames, and hands the accepted "result" to a callback. Control goes from `SendKeyAction` through
 * `HandleNormalRequest` to `CoWebRequest`, whose reply is judged by `ResultOf` and
 * `CheckParseResponseData`. An absent value stands for failure along the way. Lines that may
 * contain the token go through `MaskedLog`.
 */
#include "bridge/services/servers/game_server.h"

#include <nlohmann/json.hpp>

#include "bridge/sdk/kovra.h"
#include "bridge/services/servers/server_def.h"
#include "bridge/services/servers/server_reply.h"
#include "engine/base/log.h"
#include "engine/web/url.h"
#include "engine/web/web_request.h"
#include "framework/text.h"

namespace modara {
namespace {

/// Writes the log lines about one request. A server may echo the token anywhere in its reply, so
/// the whole line is searched for each spelling of it.
class MaskedLog {
 public:
  // Collects up to three spellings of the token. For a token a"b they are a%22b from the URL, a\"b
  // as JSON writes it, and the plain text.
  explicit MaskedLog(std::string_view url) {
    const std::string pair = fmt::format("{}=", ServerDef::TokenKey);
    for (const std::string_view piece : SplitAt(url, "?&")) {
      if (piece.starts_with(pair)) Hide(std::string(piece.substr(pair.size())));
    }
    const std::string token = GameServer::GetToken();
    // With the `replace` handler, a token that isn't valid UTF-8 gives substitute characters; the
    // default handler would throw.
    const std::string quoted = Json(token).dump(-1, ' ', false, Json::error_handler_t::replace);
    // Cuts off the two quotes that `dump` puts around a string, since a reply may embed the token
    // in a longer text.
    Hide(quoted.substr(1, quoted.size() - 2));
    Hide(token);
  }

  void Info(std::string line) const { Log::Write(LogType::Log, Masked(std::move(line))); }
  void Error(std::string line) const { Log::Write(LogType::Error, Masked(std::move(line))); }

 private:
  void Hide(std::string secret) {
    // An absent token leaves an empty text, which gives nothing to search for.
    if (!secret.empty()) secrets.push_back(std::move(secret));
  }

  std::string Masked(std::string line) const {
    for (const std::string& secret : secrets) line = Replaced(line, secret, "***");
    return line;
  }

  std::vector<std::string> secrets;
};

JsonView ResultOf(const std::string& url, const WebReply& reply) {
  const MaskedLog log(url);
  if (!reply.Succeeded()) {
    log.Error(fmt::format("[Http] Request Error, url: {}, Code: {}, Error: {}", url, reply.status,
                          reply.error));
    return {};
  }
  log.Info(fmt::format("[http] Response: {} \nFrom Url: {}", reply.body, url));
  return GameServer::CheckParseResponseData(url, reply.body);
}

}  // namespace

void GameServer::SendKeyAction(const std::string& eventType, Callback call) {
  HandleNormalRequest(ServerDef::UrlSendKeyEvent, std::move(call), {"event_type", eventType});
}

void GameServer::HandleNormalRequest(const std::string& urlPath, Callback dataCallback,
                                     const std::vector<std::string>& urlParam) {
  const std::string token = GetToken();
  if (token.empty()) {
    Log::Error("[http] CoRequestData() Invalid token or udid, token: ");
    if (dataCallback) dataCallback(false, JsonView(Json(""), "the reply"));
    return;
  }
  // The token leads the list as an ordinary pair, so it is percent-encoded like the other values.
  std::vector<std::string> query = {ServerDef::TokenKey, token};
  query.insert(query.end(), urlParam.begin(), urlParam.end());
  const std::string url = ServerDef::ServerAddress() + urlPath + "?" + ParseUrlGetParam(query);
  StartRoutine(CoWebRequest(url, "GET", std::nullopt, std::move(dataCallback)));
}

// The texts are taken by value because the routine outlives the call that starts it; references
// could dangle after the first wait.
Routine GameServer::CoWebRequest(std::string url, std::string method,
                                 std::optional<std::string> postData, Callback responseCallback) {
  const MaskedLog log(url);
  JsonView result;
  // True for a GET with a body and for any other method without one. Nothing is sent then, but the
  // callback is still told.
  if ((method == "GET") == postData.has_value()) {
    log.Error("[http] CoWebRequest() Invalid method with postData, url: " + url);
  } else {
    log.Info(fmt::format("[http][{}]: {}", method, url));
    if (postData) log.Info("Post Data: " + *postData);
    const WebQuery query{
        .url = url, .method = method, .body = postData, .timeoutSeconds = ServerDef::TimeOut};
    const WebRequest request(query);
    while (!request.IsDone()) co_await NextFrame();
    result = ResultOf(url, request.Reply());
  }
  // `result` is still absent after a bad method, a failed request or a refused reply, so its
  // presence alone decides `ok`.
  if (responseCallback) responseCallback(static_cast<bool>(result), result);
}

JsonView GameServer::CheckParseResponseData(const std::string& url, const std::string& strMsg) {
  const MaskedLog log(url);
  // Text that isn't a JSON object gives an absent view, which the missing 'result_code' branch
  // then reports.
  const JsonView reply = ParseServerReply(strMsg);
  if (strMsg.empty()) {
    log.Error("[http][POST] No Response Data\n");
  } else if (!reply["result_code"]) {
    log.Error("[http][POST] No 'result_code' info\n" + strMsg);
  } else if (!IsInteger(reply["result_code"], ServerDef::ResultCodeOK)) {
    log.Error("[http][POST] Error! result_code: " + reply["result_code"].Dump());
  } else if (!reply["result"]) {
    log.Error("[http][POST] No 'result' info\n" + strMsg);
  } else {
    return reply["result"];
  }
  return {};
}

std::string GameServer::GetToken() { return Kovra::Instance().Usage().getToken(); }

std::string GameServer::ParseUrlGetParam(const std::vector<std::string>& arr) {
  std::string query;
  // Adding to `key` keeps the test correct for an empty list, where `size() - 1` would wrap round.
  // {"k", "a&b", "n", "1"} gives k=a%26b&n=1; the keys are written unencoded.
  for (size_t key = 0; key + 1 < arr.size(); key += 2) {
    query += fmt::format("{}{}={}", key == 0 ? "" : "&", arr[key], PercentEncode(arr[key + 1]));
  }
  return query;
}

void GameServer::OnKeyActionResponse(bool success, const JsonView&) {
  Log::Info("OnKeyActionResponse() success: {}", success ? "True" : "False");
}

}  // namespace modara
