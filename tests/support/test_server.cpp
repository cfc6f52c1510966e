/*
 * Runs an httplib server on a thread of its own and gives GET, POST and PUT requests one
 * configurable answer. The test's thread and the handlers meet in Parts, whose mutex guards the
 * answer, the recorded requests and the stopping flag. A handler records its request first, then
 * waits out the delay, then replies. Destruction cuts that wait short before it joins the thread.
 */
#include "support/test_server.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace modara {
namespace {

std::unique_ptr<httplib::Server> SelfSignedServer() {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  // Valid from a minute ago until an hour from now, so a clock that runs slightly behind still
  // accepts it.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject are the same name, as self-signing requires. The signature comes last
  // because it covers the fields set before it.
  X509_set_issuer_name(certificate.get(), name);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct TestServer::Parts {
  void Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back({request.method, request.target, request.get_header_value("Content-Type"),
                        request.get_header_value("cookie"), request.body});
    // A copy, because the wait below releases the mutex and SetAnswer may replace the answer
    // meanwhile.
    const Answer now = answer;
    stopped.wait_for(lock, now.delay, [this] { return stopping; });
    response.status = now.status;
    if (!now.location.empty()) response.set_header("Location", now.location);
    if (now.cutOff) {
      // A body of 4 bytes is announced as 8; after writing 4 the provider returns false, which
      // ends the connection. It runs after Serve has returned, so it holds its own copy of the
      // body.
      response.set_content_provider(now.body.size() * 2, "text/plain",
                                    [body = now.body](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size());
                                      return false;
                                    });
    } else {
      response.set_content(now.body, "application/octet-stream");
    }
  }

  std::unique_ptr<httplib::Server> server;
  std::string url;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable stopped;
  bool stopping = false;
  Answer answer;
  std::vector<Request> requests;
};

TestServer::TestServer(Security security) : parts(std::make_unique<Parts>()) {
  setenv("no_proxy", "127.0.0.1", 1);
  const bool secure = security == Security::SelfSigned;
  parts->server = secure ? SelfSignedServer() : std::make_unique<httplib::Server>();
  httplib::Server& server = *parts->server;
  const auto serve = [this](const auto& request, auto& response) {
    parts->Serve(request, response);
  };
  server.Get(".*", serve).Post(".*", serve).Put(".*", serve);
  parts->url = (secure ? "https://127.0.0.1:" : "http://127.0.0.1:") +
               std::to_string(server.bind_to_any_port("127.0.0.1"));
  // The port is already bound, so the URL is complete. The constructor returns only once the
  // server reports that it runs, so that the destructor's stop() meets a running loop.
  parts->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
  {
    // Set under the mutex, so that a handler about to fall asleep can't miss the wake-up.
    const std::lock_guard lock(parts->mutex);
    parts->stopping = true;
  }
  parts->stopped.notify_all();
  parts->server->stop();
  parts->thread.join();
}

std::string TestServer::Url() const { return parts->url; }

void TestServer::SetAnswer(Answer answer) {
  const std::lock_guard lock(parts->mutex);
  parts->answer = std::move(answer);
}

std::vector<TestServer::Request> TestServer::TakeRequests() {
  const std::lock_guard lock(parts->mutex);
  return std::exchange(parts->requests, {});
}

}  // namespace modara
