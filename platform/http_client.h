#pragma once
// Requests to a web service, made off the frame loop: Post returns at once with a call that the
// transfer finishes from wherever it runs (a worker thread, the browser's fetch), and the game
// polls it once a frame from the main thread (`while (!call->Done()) co_await NextFrame();`).
//
// Only https:// addresses leave the device: anything else finishes failed before a byte is sent,
// so what a player types never travels in clear. The build's client (MakeHttpClient) verifies the
// server's certificate and host name and gives up after a time-out.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace eng {

struct HttpReply {
    bool ok = false;  // a 2xx answer arrived; its body is in `body`
    int status = 0;   // the HTTP status, 0 when none arrived
    std::string body;
    std::string error;       // why it failed, for the log; never holds what was sent
    bool cancelled = false;  // given up by CancelAll before an answer came
};

// One request in flight. Finish may be called from any thread, once.
class HttpCall {
  public:
    bool Done() const;
    // The reply once Done (an empty, failed one before).
    HttpReply Reply() const;
    void Finish(HttpReply reply);

  private:
    mutable std::mutex mutex_;
    bool done_ = false;
    HttpReply reply_;
};

class HttpClient {
  public:
    virtual ~HttpClient() = default;
    // Sends `body` to `url` with a POST; never blocks.
    std::shared_ptr<HttpCall> Post(std::string_view url, std::string body,
                                   std::string contentType = "text/plain; charset=utf-8");

    // Gives up every request in flight and returns once their transfers have stopped; each
    // finishes failed and `cancelled`. Quitting calls it, so that a server that keeps quiet
    // cannot hold the program's exit until its time-out. Requests sent later go out as usual.
    virtual void CancelAll() {}

    // The running engine's (services.h).
    static HttpClient& Current();
    // A client whose every request fails at once (a build without one).
    static std::shared_ptr<HttpClient> Unavailable();

  protected:
    // Starts the transfer of an https:// request and returns; the call is finished later.
    virtual void Send(std::shared_ptr<HttpCall> call, std::string url, std::string body,
                      std::string contentType) = 0;
};

// "https://" (in any letter case) followed by a host.
bool IsHttpsUrl(std::string_view url);

struct HttpClientOptions {
    // A PEM file of the certificate authorities to trust in place of the system's ("" for the
    // system's own).
    std::string caFile;
    // The whole request, from connecting to the last byte of the answer.
    double timeoutSeconds = 5.0;
    // The web library the desktop's client loads on its first request (a test names one that is
    // not there); a request when it cannot be loaded fails, saying so.
    std::string library = "libcurl.so.4";
};

// The build's own client: libcurl on a desktop and in headless runs (loaded by the first request,
// so a program that sends none never maps it); in the browser, one that fails every request with
// a line saying so.
std::shared_ptr<HttpClient> MakeHttpClient(const HttpClientOptions& options = {});

}  // namespace eng
