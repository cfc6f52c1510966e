#pragma once

#include <functional>
#include <string>

#include "engine/base/json.h"
#include "engine/time/routine.h"
#include "foundation/util/singleton.h"

namespace modara {

/// The incentive server: its address, its paths and the form of a request to it.
class HttpResponseCache : public Singleton<HttpResponseCache> {
 public:
  static constexpr char Req_AdModule[] = "/a/qz/open/incentive/config";
  static constexpr char Req_Debug[] = "/a/qz/open/whitelist/switch";

  /// With no trailing slash; empty when the build has none, and then every request fails.
  static std::string QZG_URL();

  /// The cookie that carries the user token.
  static std::string GetToken();

  /// No reply is fetched ahead of time.
  void PreRequest() const {}

  /// A routine for the caller to start. It posts the install's media source to `path`, and calls
  /// `onAccepted` with the "data" object of an accepted reply. Any failure passes in silence.
  static Routine Post(std::string path, std::function<void(const JsonView& data)> onAccepted);
};

}  // namespace modara
