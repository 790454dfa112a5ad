// The desktop's and the headless runs' web requests, with libcurl: one worker thread a request,
// so that connecting, the TLS handshake and waiting for the answer never hold up a frame. Each
// worker drives its transfer through a multi handle of its own, whose wait another thread can
// cut short: that is how CancelAll stops a transfer at once instead of at its time-out.
#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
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

// What the main thread holds of a transfer to stop it: the flag, and the wait to wake.
class Stopper {
  public:
    void Stop() {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        if (multi_) curl_multi_wakeup(multi_);
    }
    bool Stopped() {
        std::lock_guard lock(mutex_);
        return stopped_;
    }
    // The worker's multi handle while its transfer runs; nullptr once it is gone.
    void Attach(CURLM* multi) {
        std::lock_guard lock(mutex_);
        multi_ = multi;
    }

  private:
    std::mutex mutex_;
    bool stopped_ = false;
    CURLM* multi_ = nullptr;
};

// Runs the prepared transfer to its end; nothing when it was stopped first.
std::optional<CURLcode> Perform(CURL* curl, Stopper& stopper) {
    CURLM* multi = curl_multi_init();
    if (!multi) return CURLE_OUT_OF_MEMORY;
    stopper.Attach(multi);
    curl_multi_add_handle(multi, curl);
    std::optional<CURLcode> result;
    int running = 1;
    while (!stopper.Stopped()) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        if (running == 0) {
            result = CURLE_OK;
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left))
                if (msg->msg == CURLMSG_DONE) result = msg->data.result;
            break;
        }
        // libcurl's own time-outs end the wait as well as the sockets do; so does Stop.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    curl_multi_remove_handle(multi, curl);
    stopper.Attach(nullptr);
    curl_multi_cleanup(multi);
    return result;
}

HttpReply Transfer(const HttpClientOptions& options, const std::string& url,
                   const std::string& body, const std::string& contentType, Stopper& stopper) {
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

    const std::optional<CURLcode> result = Perform(curl, stopper);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    reply.status = static_cast<int>(status);
    if (!result) {
        reply = HttpReply{};
        reply.cancelled = true;
        reply.error = "cancelled";
    } else if (*result != CURLE_OK) {
        reply.error = detail[0] ? detail : curl_easy_strerror(*result);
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

    void CancelAll() override {
        for (Worker& w : workers_) w.stopper->Stop();
        for (Worker& w : workers_) w.thread.join();
        workers_.clear();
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
        w.stopper = std::make_shared<Stopper>();
        w.thread = std::thread([options = options_, call, stopper = w.stopper, url = std::move(url),
                                body = std::move(body), type = std::move(contentType)] {
            call->Finish(Transfer(options, url, body, type, *stopper));
        });
        workers_.push_back(std::move(w));
    }

  private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<HttpCall> call;
        std::shared_ptr<Stopper> stopper;
    };
    HttpClientOptions options_;
    std::vector<Worker> workers_;
};

}  // namespace

std::shared_ptr<HttpClient> MakeHttpClient(const HttpClientOptions& options) {
    return std::make_shared<CurlHttpClient>(options);
}

}  // namespace eng
