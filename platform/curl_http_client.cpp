// The desktop's and the headless runs' web requests, with libcurl: one worker thread a request,
// so that connecting, the TLS handshake and waiting for the answer never hold up a frame.
#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/http_client.h"

namespace eng {
namespace {

// Answers of the services we talk to are a word or two; anything much longer is not one of them.
constexpr size_t kMaxReplyBytes = 64 * 1024;

size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    const size_t n = size * count;
    if (body->size() + n > kMaxReplyBytes) return 0;  // curl stops with a write error
    body->append(data, n);
    return n;
}

HttpReply Transfer(const HttpClientOptions& options, const std::string& url,
                   const std::string& body, const std::string& contentType) {
    HttpReply reply;
    CURL* curl = curl_easy_init();
    if (!curl) {
        reply.error = "the web library did not start";
        return reply;
    }
    char detail[CURL_ERROR_SIZE] = {};
    curl_slist* headers = curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str());
    const long timeoutMs = std::max(1L, static_cast<long>(options.timeoutSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Refused by curl too, and never followed elsewhere: no redirect can turn this into http.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Signals belong to the program, not to a worker thread's name lookup.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Gatolar/1.0.0");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);

    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    reply.status = static_cast<int>(status);
    if (result != CURLE_OK) {
        reply.error = detail[0] ? detail : curl_easy_strerror(result);
        reply.body.clear();
    } else if (status < 200 || status > 299) {
        reply.error = "the server answered " + std::to_string(status);
        reply.body.clear();
    } else {
        reply.ok = true;
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return reply;
}

class CurlHttpClient : public HttpClient {
  public:
    explicit CurlHttpClient(HttpClientOptions options) : options_(std::move(options)) {
        static std::once_flag started;
        std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    }
    // Waits for the requests still in flight; each ends by its time-out at the latest.
    ~CurlHttpClient() override {
        for (Worker& w : workers_) w.thread.join();
    }

  protected:
    void Send(std::shared_ptr<HttpCall> call, std::string url, std::string body,
              std::string contentType) override {
        // The threads of finished requests are gathered here rather than left to pile up.
        std::erase_if(workers_, [](Worker& w) {
            if (!w.call->Done()) return false;
            w.thread.join();
            return true;
        });
        Worker w;
        w.call = call;
        w.thread = std::thread(
            [options = options_, call, url = std::move(url), body = std::move(body),
             type = std::move(contentType)] { call->Finish(Transfer(options, url, body, type)); });
        workers_.push_back(std::move(w));
    }

  private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<HttpCall> call;
    };
    HttpClientOptions options_;
    std::vector<Worker> workers_;
};

}  // namespace

std::shared_ptr<HttpClient> MakeHttpClient(const HttpClientOptions& options) {
    return std::make_shared<CurlHttpClient>(options);
}

}  // namespace eng
