#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace modara {

/// What to ask of a web server.
struct WebQuery {
  /// An http or https address; anything else fails as a network error, and nothing is sent.
  std::string url;
  std::string method = "GET";
  /// A name or value that holds a line break fails the request in the same way.
  std::vector<std::pair<std::string, std::string>> headers = {};
  std::optional<std::string> body = {};
  /// For the whole exchange, on the real clock.
  float timeoutSeconds = 30;
  /// A longer reply fails as a network error.
  size_t maxReplyBytes = 1 << 20;
};

/// How a request ended.
struct WebReply {
  /// The whole reply arrived and its status is not an error.
  bool Succeeded() const { return error.empty(); }

  /// The HTTP status; 0 when no server answered.
  int status = 0;
  /// Empty after a network error.
  std::string body;
  /// What went wrong, on the network or by the status. It never quotes the query.
  std::string error;
};

/// One HTTP exchange, which starts when it is made and is abandoned when it is destroyed. It runs
/// beside the main loop and checks the server's certificate.
class WebRequest {
 public:
  explicit WebRequest(WebQuery query);
  ~WebRequest();

  /// Never waits on the real clock. On the virtual clock every request takes exactly one frame, so
  /// that runs repeat: asking in any later frame waits for the end.
  bool IsDone() const;

  /// Throws unless the request is done.
  const WebReply& Reply() const;

 private:
  class Transfer;

  int64_t startFrame;
  std::unique_ptr<Transfer> transfer;
};

}  // namespace modara
