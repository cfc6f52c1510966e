#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace modara {

/// A real HTTP server on the loopback interface, for as long as this object lives.
class TestServer {
 public:
  struct Answer {
    int status = 200;
    std::string body = {};
    /// How long the server keeps silent first.
    std::chrono::milliseconds delay = {};
    /// Promises twice the body, and hangs up after sending it once.
    bool cutOff = false;
    std::string location = {};
  };

  struct Request {
    std::string method;
    /// The path and the query, as they were sent.
    std::string target;
    std::string contentType;
    std::string cookie;
    std::string body;
  };

  /// With `Security::SelfSigned` it speaks https, under a certificate that nobody vouches for.
  enum class Security { None, SelfSigned };

  explicit TestServer(Security security = Security::None);
  ~TestServer();

  /// The base address, with no trailing slash.
  std::string Url() const;

  /// What every request gets from now on.
  void SetAnswer(Answer answer);

  /// The requests since the last call.
  std::vector<Request> TakeRequests();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace modara
