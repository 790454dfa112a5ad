// Web requests go out over HTTPS alone, to a server whose certificate and name check out, with
// the body as the only place of what is sent, and never hold up the caller: every case here talks
// to a real server on loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "https_test_server.h"
#include "platform/http_client.h"
#include "test_temp.h"

namespace {

// Polls the way a frame loop does; a request always ends by its client's time-out.
eng::HttpReply WaitFor(const std::shared_ptr<eng::HttpCall>& call) {
    for (int i = 0; i < 4000 && !call->Done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(call->Done());
    return call->Reply();
}

class HttpClientTest : public ::testing::Test {
  protected:
    HttpClientTest() : folder_(TestTempDir("http-client")), server_(folder_) {}
    ~HttpClientTest() override { std::filesystem::remove_all(folder_); }

    std::shared_ptr<eng::HttpClient> Trusting(double timeout = 5.0) {
        return eng::MakeHttpClient({server_.caFile(), timeout});
    }

    std::filesystem::path folder_;
    testing_https::Server server_;
};

TEST_F(HttpClientTest, PostsTheBodyAndReturnsTheAnswer) {
    server_.Answer("true");
    eng::HttpReply reply = WaitFor(Trusting()->Post(server_.Url(), "RBY50-GIFT"));
    EXPECT_TRUE(reply.ok) << reply.error;
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "true");
    auto requests = server_.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body, "RBY50-GIFT");
    EXPECT_EQ(requests[0].head.rfind("POST /code HTTP/1.1\r\n", 0), 0u) << requests[0].head;
    EXPECT_EQ(requests[0].head.find("RBY50"), std::string::npos);
}

TEST_F(HttpClientTest, AnErrorStatusIsAFailure) {
    server_.Answer("true", 500);
    eng::HttpReply reply = WaitFor(Trusting()->Post(server_.Url(), "x"));
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.status, 500);
    EXPECT_EQ(reply.body, "");
    EXPECT_NE(reply.error.find("500"), std::string::npos) << reply.error;
}

// None of these may deliver a byte of the body to anyone.
TEST_F(HttpClientTest, NothingIsSentWhereThePeerOrTheSchemeCannotBeTrusted) {
    const std::string port = std::to_string(server_.port());
    struct Case {
        const char* what;
        std::shared_ptr<eng::HttpClient> client;
        std::string url;
    } cases[] = {
        {"an authority the client does not trust", eng::MakeHttpClient(), server_.Url()},
        {"a certificate for another name", Trusting(), server_.Url("127.0.0.1")},
        {"plain http", Trusting(), "http://localhost:" + port + "/code"},
        {"an address with no scheme", Trusting(), "localhost:" + port + "/code"},
        {"a client without web requests", eng::HttpClient::Unavailable(), server_.Url()},
    };
    for (const Case& c : cases) {
        eng::HttpReply reply = WaitFor(c.client->Post(c.url, "DEBUGCODE1"));
        EXPECT_FALSE(reply.ok) << c.what;
        EXPECT_FALSE(reply.error.empty()) << c.what;
        EXPECT_EQ(reply.error.find("DEBUGCODE1"), std::string::npos) << c.what;
    }
    EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(HttpClientTest, ASilentServerEndsInATimeOutWithoutHoldingUpTheCaller) {
    server_.StaySilent();
    auto client = Trusting(0.5);  // a client gone waits for its requests: keep it
    auto call = client->Post(server_.Url(), "x");
    EXPECT_FALSE(call->Done());  // Post came back while the server had not said a word
    eng::HttpReply reply = WaitFor(call);
    EXPECT_FALSE(reply.ok);
    EXPECT_NE(reply.error.find("imed out"), std::string::npos) << reply.error;
}

// What a quitting program relies on: CancelAll ends a transfer that the server will not answer
// and returns with its worker done. One that only stopped at its time-out (half a minute here)
// would come back timed out, not cancelled.
TEST_F(HttpClientTest, CancellingEndsTheRequestsInFlightAtOnce) {
    server_.StaySilent();
    auto client = Trusting(30);
    auto waiting = client->Post(server_.Url(), "x");
    // The server has it and keeps quiet: the worker waits for the answer.
    for (int i = 0; i < 4000 && server_.Requests().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(server_.Requests().size(), 1u);
    client->CancelAll();
    // One given up as soon as it was sent, wherever its worker had got to.
    auto atOnce = client->Post(server_.Url(), "x");
    client->CancelAll();

    for (const auto& call : {waiting, atOnce}) {
        ASSERT_TRUE(call->Done());
        eng::HttpReply reply = call->Reply();
        EXPECT_FALSE(reply.ok);
        EXPECT_TRUE(reply.cancelled);
        EXPECT_EQ(reply.status, 0);
        EXPECT_EQ(reply.error, "cancelled");
    }
    // The client stays usable: a request after the cancel goes out and is answered.
    server_.Answer("true");
    eng::HttpReply reply = WaitFor(client->Post(server_.Url(), "x"));
    EXPECT_TRUE(reply.ok) << reply.error;
    EXPECT_FALSE(reply.cancelled);
    EXPECT_EQ(reply.body, "true");
}

TEST(HttpClient, AServerThatIsNotThereIsAFailure) {
    // A port that was just free: nothing listens on it.
    int port = 0;
    {
        auto folder = TestTempDir("http-client-gone");
        testing_https::Server gone(folder);
        port = gone.port();
        std::filesystem::remove_all(folder);
    }
    eng::HttpReply reply = WaitFor(
        eng::MakeHttpClient()->Post("https://localhost:" + std::to_string(port) + "/code", "x"));
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.status, 0);
}

}  // namespace
