#pragma once
// The error reporter: every error and exception of the log stream becomes a card on the issue board,
// one card per distinct message and stack trace, whose count goes up on each repeat. Nothing in the
// game starts it: whoever does awaits Init once with the board's settings, then passes every line of
// the log stream to OnLogReceived on the main thread. One report is filed at a time; lines arriving
// meanwhile, and every line before Init has read the board, are dropped.
//
// A failure anywhere (no answer, a refused or unreadable answer, a time-out) logs one warning and
// leaves the reporter off (Init) or drops that report (a repeat files it again). The reporter itself
// writes only warnings, which it never reports, so it cannot feed itself.
#include <memory>
#include <string>

#include "LogReport/Log.h"
#include "LogReport/LogType.h"
#include "LogReport/Trello.h"
#include "Utility/Runtime/OrderedTable.h"
#include "engine/async/Task.h"

namespace Marovane::Runtime {

struct LogReportSettings {
    TrelloSettings board;
    std::string extranetIpService;  // plain http address of the echo service; empty: never asked
    long extranetIpTimeoutMs = 5000;
};

class LogReport {
public:
    static constexpr const char* STACK_LOG_FILE = "堆栈日志.txt";
    static constexpr const char* SCREENSHOT_FILE = "屏幕截图.png";

    // Reads the board "游戏日志", its list "New_Log" and the cards already there; neither is created.
    static engine::Task<void> Init(LogReportSettings settings);
    // The log stream's callback: starts the handling of one line without being awaited.
    static void OnLogReceived(std::string condition, std::string stacktrace, LogType type);
    static bool IsSkip(LogType type);
    static engine::Task<void> CreateError(std::shared_ptr<Log> currentLog);
    static engine::Task<void> UpdateError(std::shared_ptr<Log> currentLog);
    // Called by tests: back to off, with no reports.
    static void Reset();

    static bool isWaiting;
    static bool initSuccess;
    static Ostrel::Utility::OrderedTable<std::string, std::shared_ptr<Log>> logs;

private:
    static engine::Task<void> Handle(std::string condition, std::string stacktrace, LogType type);
    // Ends a report that could not be filed whole.
    static void Abandon(const std::shared_ptr<Log>& currentLog);
};

}  // namespace Marovane::Runtime
