// Pins the engine's HTTP client where it guards the credentials and the frame: a redirect is not
// followed (the query never goes to the other address), an answer over its size limit fails, a
// status outside 2xx is no success, the log form of an address has no query, and the system's
// interface list has the loopback interface, in the state the system reports (unknown), with 127.0.0.1 and an all-zero hardware address.
#include <gtest/gtest.h>

#include <algorithm>

#include "MockHttpServer.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/NetworkInterfaces.h"
#include "support/Harness.h"

using namespace reporter_test;

namespace {

engine::HttpResponse Fetch(testing_support::HeadlessEngine& game, engine::HttpRequest request) {
    auto send = engine::HttpClient::SendAsync(std::move(request));
    EXPECT_TRUE(game.StepUntil([&] { return send.IsDone(); }, 50'000'000).satisfied);
    return send.Result();
}

}  // namespace

TEST(HttpClient, RedirectsAreNotFollowedAndLimitsHold) {
    testing_support::HeadlessEngine game;
    MockHttpServer other([](const RecordedRequest&) { return Reply{200, "secret-taker"}; });
    MockHttpServer server([&other](const RecordedRequest& r) {
        if (r.path == "/moved")
            return Reply{302, "", "text/plain", "Location: " + other.BaseUrl() + "/x\r\n"};
        if (r.path == "/big") return Reply{200, std::string(2048, 'x')};
        return Reply{503, "busy"};
    });

    engine::HttpRequest moved;
    moved.url = server.BaseUrl() + "/moved?token=abc";
    auto answer = Fetch(game, moved);
    EXPECT_TRUE(answer.completed);
    EXPECT_EQ(answer.status, 302);
    EXPECT_FALSE(answer.Succeeded());
    EXPECT_TRUE(other.Requests().empty());

    engine::HttpRequest big;
    big.url = server.BaseUrl() + "/big";
    big.maxResponseBytes = 1024;
    answer = Fetch(game, big);
    EXPECT_FALSE(answer.completed);
    EXPECT_EQ(answer.body, "");
    EXPECT_EQ(answer.error, "answer larger than 1024 bytes");

    engine::HttpRequest busy;
    busy.url = server.BaseUrl() + "/busy";
    answer = Fetch(game, busy);
    EXPECT_TRUE(answer.completed);
    EXPECT_EQ(answer.status, 503);
    EXPECT_EQ(answer.body, "busy");
    EXPECT_FALSE(answer.Succeeded());
}

TEST(HttpClient, LogFormOfAnAddressHasNoQuery) {
    EXPECT_EQ(engine::HttpClient::Redact("https://h.example/1/cards/c1/?key=k&token=t"),
              "https://h.example/1/cards/c1/");
    EXPECT_EQ(engine::HttpClient::Redact("http://127.0.0.1:80/ip#x"), "http://127.0.0.1:80/ip");
    EXPECT_EQ(engine::HttpClient::Escape("a b&c=d#e+f\n~._-"), "a%20b%26c%3Dd%23e%2Bf%0A~._-");
}

// Loopback's operational state is "unknown" as Linux reports it, not "up".
TEST(NetworkInterfaces, LoopbackIsListedWithItsAddressInTheStateTheSystemReports) {
    auto list = engine::ListNetworkInterfaces();
    auto lo = std::find_if(list.begin(), list.end(),
                           [](const engine::NetworkInterface& n) { return n.name == "lo"; });
    ASSERT_NE(lo, list.end());
    EXPECT_EQ(lo->state, engine::OperationalState::Unknown);
    EXPECT_EQ(lo->hardwareAddress, (std::vector<unsigned char>(6, 0)));
    ASSERT_FALSE(lo->addresses.empty());
    EXPECT_EQ(lo->addresses[0].family, engine::AddressFamily::IPv4);
    EXPECT_EQ(lo->addresses[0].text, "127.0.0.1");
}
