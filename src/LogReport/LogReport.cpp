/*
 * Files runtime errors as cards on a Trello list. Init finds the board and the list and rebuilds
 * the known reports from the existing cards, keyed by hash. OnLogReceived then passes errors and
 * exceptions to Handle, which either raises the count of a known report or makes a new card with
 * its stack trace and, where possible, a screenshot. The state is static, and only one report is
 * handled at a time.
 */
#include "LogReport/LogReport.h"

#include "Utility/Runtime/DebugUtil.h"
#include "Utility/Runtime/DeviceUtility.h"
#include "Utility/Runtime/RunTimeUtil.h"
#include "engine/async/Waits.h"
#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;
using Ostrel::Utility::DeviceUtility;
using Ostrel::Utility::RunTimeUtil;

// True from the start of Handle until UpdateError, Abandon or Handle's catch clears it. Reports
// arriving in between are dropped, not queued, so a path that left it set would silence reporting
// until Reset.
bool LogReport::isWaiting = false;
// Set only at the very end of Init, so a missing board, list or readable card leaves reporting
// off.
bool LogReport::initSuccess = false;
// Shares ownership with the coroutines at work, so a report removed from here stays alive until
// they finish with it.
Ostrel::Utility::OrderedTable<std::string, std::shared_ptr<Log>> LogReport::logs;

namespace {

void Warn(const std::string& text) {
    DebugUtil::LogWarning("BugReport: " + text, DebugUtil::黄);
}

}  // namespace

void LogReport::Reset() {
    isWaiting = false;
    initSuccess = false;
    logs.Clear();
    Trello::Instance().Reset();
    DeviceUtility::SetExtranetService({}, 0);
}

engine::Task<void> LogReport::Init(LogReportSettings settings) {
    // Cleared first, so that errors logged while Init is waiting for the network are skipped, also
    // when Init is run again.
    initSuccess = false;
    DeviceUtility::SetExtranetService(settings.extranetIpService, settings.extranetIpTimeoutMs);
    Trello& trello = Trello::Instance();
    if (!trello.Configure(std::move(settings.board))) co_return;

    auto getBoards = trello.WebRequest_GetBoards();
    if (!co_await getBoards) co_return;
    std::string boardId;
    auto isTargetBoard = [](const TrelloBoard& b) { return b.name == Trello::TRELLO_USER_TARGET_BOARD; };
    if (!RunTimeUtil::TryGetFirst(trello.boards, isTargetBoard, boardId)) {
        Warn(std::string("找不到看板 ") + Trello::TRELLO_USER_TARGET_BOARD);
        co_return;
    }
    trello.currentBoardID = boardId;

    auto getLists = trello.WebRequest_GetLists();
    if (!co_await getLists) co_return;
    std::string listId;
    auto isTargetList = [](const TrelloList& l) { return l.name == Trello::TRELLO_USER_TARGET_LIST; };
    if (!RunTimeUtil::TryGetFirst(trello.lists, isTargetList, listId)) {
        Warn(std::string("找不到列表 ") + Trello::TRELLO_USER_TARGET_LIST);
        co_return;
    }
    trello.currentListID = listId;

    auto getCards = trello.WebRequest_GetCards();
    if (!co_await getCards) co_return;
    logs.Clear();
    try {
        for (const auto& [id, card] : trello.cards) {
            // One bad card is enough to give up: a description without a count throws here, and
            // the catch below empties the table, so no partly read list is used.
            auto log = std::make_shared<Log>(card);
            logs.Add(log->Hash, log);
        }
    } catch (const std::exception&) {
        logs.Clear();
        Warn("列表中的卡片无法读取: 重复的 Hash 或无效的 Count");
        co_return;
    }
    initSuccess = true;
}

bool LogReport::IsSkip(LogType type) {
    if (isWaiting || !initSuccess) return true;
    // Warnings are left out, and with them the messages Warn writes here, so a failed report does
    // not set off another.
    return type != LogType::Error && type != LogType::Exception;
}

void LogReport::OnLogReceived(std::string condition, std::string stacktrace, LogType type) {
    if (IsSkip(type)) return;
    Handle(std::move(condition), std::move(stacktrace), type).Forget();
}

engine::Task<void> LogReport::Handle(std::string condition, std::string stacktrace, LogType type) {
    // Set before the first wait, so that errors logged while this one is being filed are turned
    // away by IsSkip.
    isWaiting = true;
    std::shared_ptr<Log> report;
    try {
        // The stack trace is part of the key, so the same message from two places makes two
        // reports.
        std::string hash = RunTimeUtil::GenerateHash(condition + stacktrace);
        if (auto* known = logs.Find(hash)) {
            report = *known;
            // Raised before the update because the new description carries it: a card standing at
            // 4 is rewritten with 5.
            report->Count += 1;
            auto update = UpdateError(report);
            co_await update;
        } else {
            report = std::make_shared<Log>(hash, condition, stacktrace, LogTypeName(type));
            // Entered before the card exists; if making the card fails, Abandon takes the entry
            // out again.
            logs.Add(hash, report);
            auto create = CreateError(report);
            co_await create;
        }
    } catch (...) {
        // Nothing escapes into the task's error log, which would be reported in turn.
        Warn("报告失败: " + engine::DescribeException(std::current_exception()));
        // The report is still null if hashing threw, which is why the flag is also cleared
        // separately below.
        if (report) Abandon(report);
        isWaiting = false;
    }
}

void LogReport::Abandon(const std::shared_ptr<Log>& currentLog) {
    // A report whose card was never made is forgotten, so that its next arrival files it anew.
    if (currentLog->CardID.empty()) {
        auto* entry = logs.Find(currentLog->Hash);
        // The pointers are compared so that another report stored under the same hash is not
        // removed by mistake.
        if (entry && *entry == currentLog) logs.Remove(currentLog->Hash);
    }
    isWaiting = false;
}

engine::Task<void> LogReport::CreateError(std::shared_ptr<Log> currentLog) {
    Trello& trello = Trello::Instance();
    auto describe = currentLog->GetDescription();
    // This first description has an empty CardID, because the ID is known only once the card has
    // been made. The update at the end writes it in.
    std::string description = co_await describe;
    auto create = trello.WebRequest_CreateCard(currentLog->Content, description, false);
    std::optional<TrelloCard> card = co_await create;
    if (!card) {
        Abandon(currentLog);
        co_return;
    }
    currentLog->CardID = card->id;

    auto attachStack =
        trello.WebRequest_EditCard_Attachment_String(card->id, STACK_LOG_FILE, currentLog->GetStackTrace());
    if (!co_await attachStack) {
        // The card's ID is set by now, so Abandon keeps the report in the table, and the next
        // arrival raises its count on the same card.
        Abandon(currentLog);
        co_return;
    }

    // The capture is taken when this frame has been drawn whole.
    auto captured = std::make_shared<std::optional<engine::Image>>();
    // Without a runtime, or when no picture has arrived by the end of the frame, captured stays
    // empty and the card simply goes without a screenshot. The callback holds its own share of the
    // pointer, so it does not depend on this coroutine still being there.
    if (engine::Runtime::HasCurrent()) {
        engine::Runtime::Current().platform().CaptureScreen(
            [captured](const engine::Image& screen) { *captured = screen; });
        co_await engine::EndOfFrame();
    }
    if (*captured) {
        engine::Image screen = std::move(**captured);
        captured->reset();
        auto attachScreen =
            trello.WebRequest_EditCard_Attachment_Image(card->id, SCREENSHOT_FILE, std::move(screen));
        if (!co_await attachScreen) {
            Abandon(currentLog);
            co_return;
        }
    }

    auto update = UpdateError(currentLog);
    co_await update;
}

// The last step for new and known reports alike: it rewrites the whole description and then lets
// the next report in. If something throws before that, Handle's catch clears the flag instead.
engine::Task<void> LogReport::UpdateError(std::shared_ptr<Log> currentLog) {
    auto describe = currentLog->GetDescription();
    std::string description = co_await describe;
    auto edit = Trello::Instance().WebRequest_EditCard_Description(currentLog->CardID, description);
    co_await edit;
    isWaiting = false;
}

}  // namespace Marovane::Runtime
