#include "engine/web/web_request.h"

#include <curl/curl.h>
#include <openssl/crypto.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/base/error.h"
#include "engine/base/time.h"
#include "engine/web/url.h"

namespace modara {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kFirstErrorStatus = 400;
constexpr int kPollMilliseconds = 20;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

void StartLibraries() {
  static std::once_flag once;
  std::call_once(once, [] {
    // A request may still be running while the process exits.
    OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
    curl_global_init(CURL_GLOBAL_DEFAULT);
  });
}

bool BreaksLine(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

/// Why the query must not be sent; empty when it may be.
std::string Refusal(const WebQuery& query) {
  if (!IsWebAddress(query.url)) return "Not an http or https address";
  if (BreaksLine(query.method)) return "The method holds a line break";
  for (const auto& [name, value] : query.headers) {
    if (BreaksLine(name) || BreaksLine(value)) return "A header holds a line break";
  }
  return {};
}

}  // namespace

/// The exchange itself. It has a thread of its own, because even curl's non-blocking interface
/// spends whole frames on setting up TLS.
class WebRequest::Transfer {
 public:
  explicit Transfer(WebQuery query) : query(std::move(query)), thread([this] { Run(); }) {}

  ~Transfer() {
    abandoned = true;
    thread.join();
  }

  WebReply reply;
  std::atomic<bool> done = false;

 private:
  void Run() {
    reply.error = Refusal(query);
    if (reply.error.empty()) Exchange();
    done = true;
    done.notify_all();
  }

  void Exchange() {
    StartLibraries();
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : query.headers) {
      headers = curl_slist_append(headers, (name + ": " + value).c_str());
    }
    const Owned<curl_slist, curl_slist_free_all> headerOwner(headers);
    const Owned<CURL, curl_easy_cleanup> easy(curl_easy_init());
    Configure(easy.get(), headers);
    const CURLcode code = Perform(easy.get());

    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    reply.status = static_cast<int>(status);
    if (code != CURLE_OK) {
      reply.body.clear();
      reply.error = code == CURLE_WRITE_ERROR ? "The reply is too long" : curl_easy_strerror(code);
    } else if (status >= kFirstErrorStatus) {
      reply.error = fmt::format("HTTP status {}", status);
    }
  }

  void Configure(CURL* easy, curl_slist* headers) {
    curl_easy_setopt(easy, CURLOPT_URL, query.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up waits for a name look-up that is still running.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(query.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (query.body) {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(query.body->size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, query.body->data());
    }
    if (query.method != (query.body ? "POST" : "GET")) {
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, query.method.c_str());
    }
  }

  CURLcode Perform(CURL* easy) {
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    curl_multi_add_handle(multi.get(), easy);
    int running = 1;
    while (!abandoned && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
      curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int unread = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &unread);
    const CURLcode code = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return code;
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    if (transfer.reply.body.size() + count > transfer.query.maxReplyBytes) return 0;
    transfer.reply.body.append(bytes, count);
    return count;
  }

  const WebQuery query;
  std::atomic<bool> abandoned = false;
  std::thread thread;
};

WebRequest::WebRequest(WebQuery query)
    : startFrame(Time::Frame()), transfer(std::make_unique<Transfer>(std::move(query))) {}

WebRequest::~WebRequest() = default;

bool WebRequest::IsDone() const {
  if (Time::IsVirtual()) {
    if (Time::Frame() == startFrame) return false;
    transfer->done.wait(false);
  }
  return transfer->done;
}

const WebReply& WebRequest::Reply() const {
  if (!transfer->done) throw Error("The web request is still under way");
  return transfer->reply;
}

}  // namespace modara
