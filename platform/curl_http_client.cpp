// The desktop's and the headless runs' web requests, with libcurl: one worker thread a request,
// so that loading the library (the first time), connecting, the TLS handshake and waiting for the
// answer never hold up a frame. Each worker drives its transfer through a multi handle of its
// own, whose wait another thread can cut short: that is how CancelAll stops a transfer at once
// instead of at its time-out.
#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/curl_library.h"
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
        if (multi_) curl_->multi_wakeup(multi_);
    }
    bool Stopped() {
        std::lock_guard lock(mutex_);
        return stopped_;
    }
    // The worker's multi handle while its transfer runs; nullptr once it is gone.
    void Attach(const CurlLibrary* curl, CURLM* multi) {
        std::lock_guard lock(mutex_);
        curl_ = curl;
        multi_ = multi;
    }

  private:
    std::mutex mutex_;
    bool stopped_ = false;
    const CurlLibrary* curl_ = nullptr;
    CURLM* multi_ = nullptr;
};

// Runs the prepared transfer to its end; nothing when it was stopped first.
std::optional<CURLcode> Perform(const CurlLibrary& lib, CURL* curl, Stopper& stopper) {
    CURLM* multi = lib.multi_init();
    if (!multi) return CURLE_OUT_OF_MEMORY;
    stopper.Attach(&lib, multi);
    lib.multi_add_handle(multi, curl);
    std::optional<CURLcode> result;
    int running = 1;
    while (!stopper.Stopped()) {
        if (lib.multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        if (running == 0) {
            result = CURLE_OK;
            int left = 0;
            while (CURLMsg* msg = lib.multi_info_read(multi, &left))
                if (msg->msg == CURLMSG_DONE) result = msg->data.result;
            break;
        }
        // libcurl's own time-outs end the wait as well as the sockets do; so does Stop.
        lib.multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    lib.multi_remove_handle(multi, curl);
    stopper.Attach(nullptr, nullptr);
    lib.multi_cleanup(multi);
    return result;
}

// The settings that keep the request to a trusted https peer within its time; false when the
// loaded library refuses one (one older than the headers this was built with), so that nothing
// is sent without them.
bool Guard(const CurlLibrary& lib, CURL* curl, const HttpClientOptions& options) {
    const long timeoutMs = std::max(1L, static_cast<long>(options.timeoutSeconds * 1000));
    bool ok = true;
    auto set = [&](CURLoption option, auto value) {
        ok = ok && lib.easy_setopt(curl, option, value) == CURLE_OK;
    };
    // Refused by curl too, and never followed elsewhere: no redirect can turn this into http.
    set(CURLOPT_PROTOCOLS_STR, "https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) set(CURLOPT_CAINFO, options.caFile.c_str());
    set(CURLOPT_TIMEOUT_MS, timeoutMs);
    set(CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    return ok;
}

HttpReply Transfer(const HttpClientOptions& options, const std::string& url,
                   const std::string& body, const std::string& contentType, Stopper& stopper) {
    HttpReply reply;
    const CurlLoad load = LoadCurlLibrary(options.library);
    if (!load.library) {
        reply.error = load.error;
        return reply;
    }
    const CurlLibrary& lib = *load.library;
    CURL* curl = lib.easy_init();
    if (!curl) {
        reply.error = "the web library did not start";
        return reply;
    }
    if (!Guard(lib, curl, options)) {
        lib.easy_cleanup(curl);
        reply.error = "the web library cannot check the server or the time-out";
        return reply;
    }
    char detail[CURL_ERROR_SIZE] = {};
    curl_slist* headers = lib.slist_append(nullptr, ("Content-Type: " + contentType).c_str());
    lib.easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Signals belong to the program, not to a worker thread's name lookup.
    lib.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib.easy_setopt(curl, CURLOPT_POST, 1L);
    lib.easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    lib.easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    lib.easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    lib.easy_setopt(curl, CURLOPT_USERAGENT, "Gatolar/1.0.0");
    lib.easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
    lib.easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
    lib.easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);

    const std::optional<CURLcode> result = Perform(lib, curl, stopper);
    long status = 0;
    lib.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    reply.status = static_cast<int>(status);
    if (!result) {
        reply = HttpReply{};
        reply.cancelled = true;
        reply.error = "cancelled";
    } else if (*result != CURLE_OK) {
        reply.error = detail[0] ? detail : lib.easy_strerror(*result);
        reply.body.clear();
    } else if (status < 200 || status > 299) {
        reply.error = "the server answered " + std::to_string(status);
        reply.body.clear();
    } else {
        reply.ok = true;
    }
    lib.slist_free_all(headers);
    lib.easy_cleanup(curl);
    return reply;
}

class CurlHttpClient : public HttpClient {
  public:
    // The library is loaded by the first request's worker, not here: every run makes a client.
    explicit CurlHttpClient(HttpClientOptions options) : options_(std::move(options)) {}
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
