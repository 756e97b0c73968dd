// Pins the device report: the first address of the asked family in interface order (loopback
// first gives 127.0.0.1; IPv6 without system support gives none at once), the MAC entries of the
// interfaces in the asked state as 12 upper-case hex digits with or without "(name)", the state being
// the one the system reports (loopback's is unknown, so the "up" list leaves it out), the empty
// list and its console line without interfaces, and the outside address: line breaks removed from
// the echo service's answer, and the fixed failure text for a refused connection, an error answer,
// a silent service past its time limit (while frames go on) and no service address.
#include <gtest/gtest.h>

#include <fstream>

#include "ReporterFixture.h"

using namespace reporter_test;
using Ostrel::Utility::DeviceUtility;
using Type = DeviceUtility::EM_AddressType;
using Status = DeviceUtility::OperationalStatus;

namespace {

class DeviceUtilityTest : public ::testing::Test {
protected:
    void SetUp() override { DeviceUtility::SetSource(FixedDevice()); }
    void TearDown() override {
        DeviceUtility::SetSource({});
        DeviceUtility::SetExtranetService({}, 0);
    }
    // The outside address as read from url, and the frames it took.
    std::pair<std::string, int> Extranet(const std::string& url, long timeoutMs = 300) {
        DeviceUtility::SetExtranetService(url, timeoutMs);
        auto ask = DeviceUtility::GetExtranetIP();
        auto used = game.StepUntil([&] { return ask.IsDone(); }, kFrameBudget);
        EXPECT_TRUE(used.satisfied);
        return {ask.Result(), used.frames};
    }
    testing_support::HeadlessEngine game;
};

DeviceUtility::Source WithInterfaces(std::vector<engine::NetworkInterface> list, bool ipv6 = true) {
    DeviceUtility::Source s = FixedDevice();
    s.interfaces = [list] { return list; };
    s.supportsIPv6 = [ipv6] { return ipv6; };
    return s;
}

}  // namespace

TEST_F(DeviceUtilityTest, LocalAddressIsTheFirstOfItsFamilyInInterfaceOrder) {
    EXPECT_EQ(DeviceUtility::GetLocalIP(Type::IPv4), "127.0.0.1");
    EXPECT_EQ(DeviceUtility::GetLocalIP(Type::IPv6), "::1");

    engine::NetworkInterface down{
        "eth9",
        engine::OperationalState::Down,
        {},
        {{engine::AddressFamily::IPv6, "fe80::9"}, {engine::AddressFamily::IPv4, "10.1.2.3"}}};
    DeviceUtility::SetSource(WithInterfaces({down}, false));
    EXPECT_EQ(DeviceUtility::GetLocalIP(Type::IPv4), "10.1.2.3");  // interfaces that are down count too
    EXPECT_EQ(DeviceUtility::GetLocalIP(Type::IPv6), std::nullopt);

    DeviceUtility::SetSource(
        WithInterfaces({{"eth0", engine::OperationalState::Up, {}, {{engine::AddressFamily::IPv6, "fe80::1"}}}}));
    EXPECT_EQ(DeviceUtility::GetLocalIP(Type::IPv4), std::nullopt);
}

TEST_F(DeviceUtilityTest, MacEntriesOfInterfacesInTheAskedState) {
    EXPECT_EQ(DeviceUtility::GetMAC(Status::Up, true), (std::vector<std::string>{"0242AC110002(eth0)"}));
    EXPECT_EQ(DeviceUtility::GetMAC(Status::Up, false), (std::vector<std::string>{"0242AC110002"}));
    EXPECT_EQ(DeviceUtility::GetMAC(Status::Down, true), (std::vector<std::string>{"112233445566(wlan0)"}));
    EXPECT_EQ(DeviceUtility::GetMAC(Status::Unknown, true), (std::vector<std::string>{"000000000000(lo)"}));

    DeviceUtility::SetSource(WithInterfaces({{"eth0", engine::OperationalState::Down, {1, 2, 3, 4, 5, 6}, {}}}));
    EXPECT_TRUE(DeviceUtility::GetMAC(Status::Up, true).empty());

    DeviceUtility::SetSource(WithInterfaces({}));
    testing::internal::CaptureStdout();
    EXPECT_TRUE(DeviceUtility::GetMAC(Status::Up, true).empty());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "找不到可用的网卡！\n");
}

// The machine's own interfaces: each one's state is what /sys/class/net/NAME/operstate says, so
// loopback (always "unknown" there) is not among the interfaces that are up; its address still is
// the local address when it comes first.
TEST_F(DeviceUtilityTest, TheSystemsInterfacesCarryTheStateTheSystemReports) {
    DeviceUtility::SetSource({});
    const auto interfaces = engine::ListNetworkInterfaces();
    bool sawLoopback = false;
    for (const auto& n : interfaces) {
        std::ifstream in("/sys/class/net/" + n.name + "/operstate");
        std::string word;
        if (!(in >> word)) continue;
        EXPECT_EQ(n.state, engine::ParseOperationalState(word)) << n.name << " reports " << word;
        if (n.name == "lo") {
            sawLoopback = true;
            EXPECT_EQ(n.state, engine::OperationalState::Unknown);
        }
    }
    ASSERT_TRUE(sawLoopback) << "no loopback interface on this machine";
    for (const auto& entry : DeviceUtility::GetMAC(Status::Up, true))
        EXPECT_EQ(entry.find("(lo)"), std::string::npos) << entry;
    EXPECT_EQ(engine::ParseOperationalState("lowerlayerdown"), engine::OperationalState::LowerLayerDown);
    EXPECT_EQ(engine::ParseOperationalState("sideways"), engine::OperationalState::Unknown);
}

TEST_F(DeviceUtilityTest, OutsideAddressIsTheEchoAnswerWithoutLineBreaks) {
    MockBoard board;
    EXPECT_EQ(Extranet(board.Settings().extranetIpService).first, "203.0.113.7");
    EXPECT_EQ(board.RequestLines(), (std::vector<std::string>{"GET /ip"}));
}

TEST_F(DeviceUtilityTest, AnyFailureGivesTheFixedText) {
    MockBoard board;
    ClosedPort closed;
    EXPECT_EQ(Extranet(closed.BaseUrl() + "/ip").first, "异常, 未获取到外网 IP 地址");
    EXPECT_EQ(Extranet(board.Settings().extranetIpService + "/missing").first,
              "异常, 未获取到外网 IP 地址");  // refused
    EXPECT_EQ(Extranet("").first, "异常, 未获取到外网 IP 地址");

    board.silentEcho = true;
    auto [text, frames] = Extranet(board.Settings().extranetIpService, 200);
    EXPECT_EQ(text, "异常, 未获取到外网 IP 地址");
    EXPECT_GT(frames, 1);  // the wait never held a frame
}
