#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "foundation/util/mono_singleton.h"

namespace modara {

/// Sends key events to the game server. Nothing is retried, and the user token reaches no log line.
class GameServer : public MonoSingleton<GameServer> {
 public:
  /// Told once, on the main loop, possibly after its caller is gone: capture a `Ref`, never `this`.
  /// `result` is the reply's "result" member.
  using Callback = std::function<void(bool ok, const JsonView& result)>;

  /// With no user token, `call` is told of the failure before this returns.
  void SendKeyAction(const std::string& eventType, Callback call);

  /// A GET with the token and the alternating keys and values of `urlParam` as its query.
  void HandleNormalRequest(const std::string& urlPath, Callback dataCallback,
                           const std::vector<std::string>& urlParam);

  /// One request. "GET" goes without a body, any other method with one, a JSON text.
  static Routine CoWebRequest(std::string url, std::string method,
                              std::optional<std::string> postData, Callback responseCallback);

  /// The "result" of an accepted reply. Any other reply is logged, and gives an absent value.
  static JsonView CheckParseResponseData(const std::string& url, const std::string& strMsg);

  static std::string GetToken();

  /// Joins alternating keys and values into a query, with the values percent-encoded. A last key
  /// with no value is dropped.
  static std::string ParseUrlGetParam(const std::vector<std::string>& arr);

  /// A callback that only logs.
  static void OnKeyActionResponse(bool success, const JsonView& data);
};

}  // namespace modara
