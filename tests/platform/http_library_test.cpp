// The client loads its web library on the first request; a machine without a usable one gets a
// failed request that says why, never a crash, and nothing leaves the device.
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

eng::HttpReply WaitFor(const std::shared_ptr<eng::HttpCall>& call) {
    for (int i = 0; i < 4000 && !call->Done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(call->Done());
    return call->Reply();
}

TEST(HttpClientLibrary, WithoutAUsableLibraryEveryRequestFailsSayingWhy) {
    const auto folder = TestTempDir("http-library");
    {
        testing_https::Server server(folder);
        server.Answer("true");
        struct Case {
            const char* what;
            const char* library;
            const char* says;
        } cases[] = {
            {"no such file", "libgatolar-no-such-web-library.so.4", "could not be loaded"},
            {"a library without the web functions", "libm.so.6", "curl_global_init"},
        };
        for (const Case& c : cases) {
            auto client = eng::MakeHttpClient({server.caFile(), 5.0, c.library});
            // The second request gets the answer the first one's load left behind.
            for (int attempt = 0; attempt < 2; ++attempt) {
                eng::HttpReply reply = WaitFor(client->Post(server.Url(), "RBY50-GIFT"));
                EXPECT_FALSE(reply.ok) << c.what;
                EXPECT_FALSE(reply.cancelled) << c.what;
                EXPECT_EQ(reply.status, 0) << c.what;
                EXPECT_NE(reply.error.find(c.library), std::string::npos) << reply.error;
                EXPECT_NE(reply.error.find(c.says), std::string::npos) << reply.error;
                EXPECT_EQ(reply.error.find("RBY50"), std::string::npos) << reply.error;
            }
            client->CancelAll();
        }
        EXPECT_TRUE(server.Requests().empty());

        // The system's library is loaded beside them all the same.
        eng::HttpReply reply =
            WaitFor(eng::MakeHttpClient({server.caFile(), 5.0})->Post(server.Url(), "x"));
        EXPECT_TRUE(reply.ok) << reply.error;
        EXPECT_EQ(reply.body, "true");
        EXPECT_EQ(server.Requests().size(), 1u);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
