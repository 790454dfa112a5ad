/*
 * Holds the part of a web request that does not depend on the transfer: the address check, and the
 * reply that one thread stores and another polls under the call's mutex. Post either finishes the
 * call itself as refused or hands it to the client's Send.
 */
#include "platform/http_client.h"

#include <cctype>
#include <utility>

#include "platform/services.h"

namespace eng {
namespace {

class UnavailableHttpClient : public HttpClient {
  protected:
    void Send(std::shared_ptr<HttpCall> call, std::string, std::string, std::string) override {
        HttpReply reply;
        reply.error = "no web requests in this build";
        // Finished before Post returns, so the caller's first Done is already true.
        call->Finish(std::move(reply));
    }
};

}  // namespace

bool HttpCall::Done() const {
    std::lock_guard lock(mutex_);
    return done_;
}

HttpReply HttpCall::Reply() const {
    std::lock_guard lock(mutex_);
    // Copied while the lock is held, so the caller's reply is its own.
    return reply_;
}

void HttpCall::Finish(HttpReply reply) {
    std::lock_guard lock(mutex_);
    // The first reply stands; a later one is dropped.
    if (done_) return;
    reply_ = std::move(reply);
    done_ = true;
}

bool IsHttpsUrl(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    // The bare scheme, 8 characters, is refused: something must follow it.
    if (url.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}

std::shared_ptr<HttpCall> HttpClient::Post(std::string_view url, std::string body,
                                           std::string contentType) {
    auto call = std::make_shared<HttpCall>();
    if (!IsHttpsUrl(url)) {
        HttpReply refused;
        refused.error = "only https:// addresses are allowed";
        call->Finish(std::move(refused));
        return call;
    }
    Send(call, std::string(url), std::move(body), std::move(contentType));
    return call;
}

HttpClient& HttpClient::Current() {
    return *Services::Current().http;
}

std::shared_ptr<HttpClient> HttpClient::Unavailable() {
    return std::make_shared<UnavailableHttpClient>();
}

#ifdef __EMSCRIPTEN__
std::shared_ptr<HttpClient> MakeHttpClient(const HttpClientOptions&) {
    return HttpClient::Unavailable();
}
#endif

}  // namespace eng
