#pragma once
// The reporter's test bench: a headless engine stepped until a report settles, a fixed device
// (loopback listed first, one wired interface up, one wireless down), the mock board, and a capture
// of every log line, none of which may carry the key or the token.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "LogReport/LogReport.h"
#include "MockBoard.h"
#include "Utility/Runtime/DeviceUtility.h"
#include "engine/core/LogSink.h"
#include "support/Harness.h"

namespace reporter_test {

// Loopback answers take a few frames; the budget only bounds a broken run.
inline constexpr int kFrameBudget = 50'000'000;

inline Ostrel::Utility::DeviceUtility::Source FixedDevice() {
    Ostrel::Utility::DeviceUtility::Source s;
    s.interfaces = [] {
        std::vector<engine::NetworkInterface> list(3);
        // Loopback's operational state is unknown, as Linux reports it.
        list[0] = {"lo",
                   engine::OperationalState::Unknown,
                   {0, 0, 0, 0, 0, 0},
                   {{engine::AddressFamily::IPv4, "127.0.0.1"}, {engine::AddressFamily::IPv6, "::1"}}};
        list[1] = {"eth0",
                   engine::OperationalState::Up,
                   {0x02, 0x42, 0xac, 0x11, 0x00, 0x02},
                   {{engine::AddressFamily::IPv4, "172.17.0.2"}}};
        list[2] = {"wlan0", engine::OperationalState::Down, {0x11, 0x22, 0x33, 0x44, 0x55, 0x66}, {}};
        return list;
    };
    s.supportsIPv6 = [] { return true; };
    s.device = [] { return engine::DeviceInfo{"TestOS 1.0", "host-a", "Model X", "id-1"}; };
    return s;
}

// The description the fixed device gives, with the date line as "Last Date: *".
inline std::string ExpectedDescription(const std::string& cardId, const std::string& hash,
                                       const std::string& type, int count,
                                       const std::string& extranet = "203.0.113.7") {
    return "CardID: " + cardId + "\nHash: " + hash + "\nType: " + type + "\nCount: " + std::to_string(count) +
           "\nLast Date: *\nGame Version: " OSTREL_VERSION
           "\nOS Version: TestOS 1.0\nDevice Name: host-a\n"
           "Device Model: Model X\nDevice Unique Identifier: id-1\nNet Local IP: 127.0.0.1\nNet Extranet "
           "IP: " +
           extranet + "\nNet MAC: 0242AC110002(eth0)\n";
}

// The description with its date checked for shape and replaced by "*".
inline std::string MaskDate(const std::string& description) {
    static const std::regex date("Last Date: [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\n");
    return std::regex_replace(description, date, "Last Date: *\n");
}

class ReporterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Marovane::Runtime::LogReport::Reset();
        Ostrel::Utility::DeviceUtility::SetSource(FixedDevice());
        game.platform().SetScreenSize({160, 90});
    }
    void TearDown() override {
        for (const auto& line : log.Texts()) {
            EXPECT_EQ(line.find(kToken), std::string::npos) << line;
            EXPECT_EQ(line.find(kKey), std::string::npos) << line;
        }
        Marovane::Runtime::LogReport::Reset();
        Ostrel::Utility::DeviceUtility::SetSource({});
    }

    template <class T>
    void Await(engine::Task<T>& task) {
        ASSERT_TRUE(game.StepUntil([&] { return task.IsDone(); }, kFrameBudget).satisfied);
    }
    void Init(const Marovane::Runtime::LogReportSettings& settings) {
        auto init = Marovane::Runtime::LogReport::Init(settings);
        Await(init);
        init.Result();
    }
    // Feeds one line and steps until its report is done.
    void Report(const std::string& condition, const std::string& stacktrace,
                Marovane::Runtime::LogType type = Marovane::Runtime::LogType::Error) {
        Marovane::Runtime::LogReport::OnLogReceived(condition, stacktrace, type);
        ASSERT_TRUE(
            game.StepUntil([] { return !Marovane::Runtime::LogReport::isWaiting; }, kFrameBudget).satisfied);
    }
    std::vector<std::string> Warnings() const {
        std::vector<std::string> out;
        for (const auto& l : log.Lines())
            if (l.level == engine::LogLevel::Warning) out.push_back(l.text);
        return out;
    }

    engine::LogCapture log;
    testing_support::HeadlessEngine game;
    MockBoard board;
};

}  // namespace reporter_test
