#pragma once
// A small HTTPS server on loopback for the tests of web requests: a certificate of its own, made
// when the server starts and signed by itself, written to a scratch folder for the client under
// test to trust (HttpClientOptions::caFile); one thread that answers each request with the reply
// it was given, or holds the connection without a word (a server that never answers). It keeps
// what each request carried so that a test can see what left the client.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testing_https {

struct Request {
    std::string head;  // the request line and the headers
    std::string body;
};

class Server {
  public:
    // `names`: what the certificate is for, in the subjectAltName form ("DNS:localhost").
    explicit Server(const std::filesystem::path& folder, const std::string& names = "DNS:localhost")
        : caFile_((folder / "server-ca.pem").string()) {
        // A client that hangs up mid-answer must not end the test process.
        std::signal(SIGPIPE, SIG_IGN);
        MakeCertificate(names);
        Listen();
        thread_ = std::thread([this] { Serve(); });
    }
    ~Server() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
        SSL_CTX_free(ctx_);
        std::filesystem::remove(caFile_);
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    int port() const { return port_; }
    std::string Url(const std::string& host = "localhost") const {
        return "https://" + host + ":" + std::to_string(port_) + "/code";
    }
    const std::string& caFile() const { return caFile_; }

    void Answer(std::string body, int status = 200) {
        std::lock_guard lock(mutex_);
        reply_ = std::move(body);
        status_ = status;
        silent_ = false;
    }
    // Requests are read and never answered until the server stops.
    void StaySilent() {
        std::lock_guard lock(mutex_);
        silent_ = true;
    }
    std::vector<Request> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

  private:
    void MakeCertificate(const std::string& names) {
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* cert = X509_new();
        if (!key || !cert) throw std::runtime_error("no key for the test server");
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("Gatolar test server"),
                                   -1, -1, 0);
        X509_set_issuer_name(cert, name);
        X509V3_CTX v3;
        X509V3_set_ctx_nodb(&v3);
        X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
        for (auto [nid, value] : {std::pair{NID_subject_alt_name, names.c_str()},
                                  std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, value);
            X509_add_ext(cert, ext, -1);
            X509_EXTENSION_free(ext);
        }
        X509_sign(cert, key, EVP_sha256());

        FILE* out = std::fopen(caFile_.c_str(), "w");
        if (!out) throw std::runtime_error("cannot write " + caFile_);
        PEM_write_X509(out, cert);
        std::fclose(out);

        ctx_ = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(ctx_, cert);
        SSL_CTX_use_PrivateKey(ctx_, key);
        X509_free(cert);
        EVP_PKEY_free(key);
    }

    void Listen() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof at;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&at), size) != 0 ||
            ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &size) != 0)
            throw std::runtime_error("the test server cannot listen");
        port_ = ntohs(at.sin_port);
    }

    // Waits for the socket to be readable, looking at the stop flag now and then.
    bool Readable(int fd) {
        pollfd p{fd, POLLIN, 0};
        while (!stop_)
            if (::poll(&p, 1, 20) > 0) return true;
        return false;
    }

    void Serve() {
        while (Readable(listener_)) {
            int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) continue;
            // A client that stops talking mid-handshake cannot hold the server for long.
            timeval limit{2, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
            SSL* ssl = SSL_new(ctx_);
            SSL_set_fd(ssl, fd);
            if (SSL_accept(ssl) == 1) Talk(ssl);
            SSL_free(ssl);
            ::close(fd);
            ERR_clear_error();
        }
    }

    void Talk(SSL* ssl) {
        std::string in;
        char buffer[4096];
        size_t headEnd = std::string::npos;
        size_t length = 0;
        while (true) {
            if (headEnd != std::string::npos && in.size() >= headEnd + 4 + length) break;
            int n = SSL_read(ssl, buffer, sizeof buffer);
            if (n <= 0) return;
            in.append(buffer, n);
            if (headEnd == std::string::npos &&
                (headEnd = in.find("\r\n\r\n")) != std::string::npos)
                length = ContentLength(in.substr(0, headEnd));
        }
        std::string reply;
        int status = 0;
        {
            std::lock_guard lock(mutex_);
            requests_.push_back({in.substr(0, headEnd), in.substr(headEnd + 4, length)});
            if (!silent_) {
                reply = reply_;
                status = status_;
            }
        }
        if (status == 0) {
            while (!stop_ && Silent()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return;
        }
        std::string out = "HTTP/1.1 " + std::to_string(status) +
                          " Reply\r\nContent-Type: text/plain\r\nContent-Length: " +
                          std::to_string(reply.size()) + "\r\nConnection: close\r\n\r\n" + reply;
        SSL_write(ssl, out.data(), static_cast<int>(out.size()));
        SSL_shutdown(ssl);
    }

    bool Silent() {
        std::lock_guard lock(mutex_);
        return silent_;
    }

    static size_t ContentLength(const std::string& head) {
        std::string lower;
        for (char c : head) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        size_t at = lower.find("\r\ncontent-length:");
        return at == std::string::npos ? 0 : std::stoul(lower.substr(at + 17));
    }

    std::string caFile_;
    SSL_CTX* ctx_ = nullptr;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::string reply_ = "true";
    int status_ = 200;
    bool silent_ = false;
    std::vector<Request> requests_;
};

}  // namespace testing_https
