// Pins the error reporter against the local mock board: the three start-up reads and their query
// order; a new error's card, its stack-log and screenshot attachments and the description rewrite,
// in that order and with their exact fields; a repeat sending only the rewrite with the count
// raised; a card already on the board continuing its count; lines that are never reported (warnings
// and the like, lines before the start, lines while a report is filed); a board that refuses the
// token, or lacks the board or list, leaving the reporter off with one warning; a refused card
// dropping only that report; and no key or token in any log line, card or attachment.
#include <gtest/gtest.h>

#include "ReporterFixture.h"
#include "Utility/Runtime/RunTimeUtil.h"
#include "engine/render/ImageCodec.h"

using namespace Marovane::Runtime;
using namespace reporter_test;
using Ostrel::Utility::RunTimeUtil;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;
const Pairs kCredentials = {{"key", kKey}, {"token", kToken}};

std::string Hash(const std::string& condition, const std::string& stacktrace) {
    return RunTimeUtil::GenerateHash(condition + stacktrace);
}

std::vector<std::string> Names(const std::vector<FormPart>& parts) {
    std::vector<std::string> out;
    for (auto& p : parts) out.push_back(p.name);
    return out;
}

}  // namespace

TEST_F(ReporterTest, StartReadsBoardsListsAndCardsWithKeyThenToken) {
    Init(board.Settings());
    EXPECT_TRUE(LogReport::initSuccess);
    EXPECT_EQ(board.RequestLines(),
              (std::vector<std::string>{"GET /1/members/member7/boards/",
                                        std::string("GET /1/boards/") + kBoardId + "/lists",
                                        std::string("GET /1/lists/") + kListId + "/cards"}));
    for (auto& r : board.Requests()) EXPECT_EQ(r.QueryPairs(), kCredentials) << r.path;
    EXPECT_EQ(Trello::Instance().currentBoardID, kBoardId);
    EXPECT_EQ(Trello::Instance().currentListID, kListId);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(ReporterTest, NewErrorMakesCardThenAttachmentsThenRewritesDescription) {
    Init(board.Settings());
    board.ClearRequests();
    const std::string condition = "NullReferenceException: 单位为空";
    const std::string stacktrace = "Feature_Duel.Start () (at Feature_Duel.cpp:10)\n";
    Report(condition, stacktrace, LogType::Exception);

    ASSERT_EQ(board.createdIds.size(), 1u);
    const std::string id = board.createdIds[0];
    const std::string cardPath = "/1/cards/" + id;
    EXPECT_EQ(
        board.RequestLines(),
        (std::vector<std::string>{"GET /ip", "POST /1/cards/", "POST " + cardPath + "/attachments",
                                  "POST " + cardPath + "/attachments", "GET /ip", "PUT " + cardPath + "/"}));
    auto requests = board.Requests();
    const std::string hash = Hash(condition, stacktrace);

    auto card = ParseForm(requests[1]);
    EXPECT_EQ(requests[1].QueryPairs(), kCredentials);
    ASSERT_EQ(Names(card), (std::vector<std::string>{"name", "desc", "pos", "idList"}));
    EXPECT_EQ(card[0].value, condition);
    EXPECT_EQ(MaskDate(card[1].value), ExpectedDescription("", hash, "Exception", 1));
    EXPECT_EQ(card[2].value, "bottom");
    EXPECT_EQ(card[3].value, kListId);

    auto stack = ParseForm(requests[2]);
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_EQ(stack[0].name, "file");
    EXPECT_EQ(stack[0].fileName, "堆栈日志.txt");
    EXPECT_EQ(stack[0].contentType, "text/plain");
    EXPECT_EQ(stack[0].value, "Content: " + condition + "\nStacktrace: " + stacktrace + "\n");

    auto shot = ParseForm(requests[3]);
    ASSERT_EQ(shot.size(), 1u);
    EXPECT_EQ(shot[0].fileName, "屏幕截图.png");
    EXPECT_EQ(shot[0].contentType, "text/plain");
    engine::Image png;
    std::string error;
    ASSERT_TRUE(game.platform().images().Decode(shot[0].value, png, error)) << error;
    EXPECT_EQ(shot[0].value.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(png.width, 160);
    EXPECT_EQ(png.height, 90);

    auto update = requests[5];
    auto pairs = update.QueryPairs();
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(Pairs(pairs.begin(), pairs.begin() + 2), kCredentials);
    EXPECT_EQ(pairs[2].first, "desc");
    EXPECT_EQ(MaskDate(pairs[2].second), ExpectedDescription(id, hash, "Exception", 1));
    EXPECT_EQ(update.body, "");

    for (auto& r : requests) {
        EXPECT_EQ(r.body.find(kToken), std::string::npos);
        EXPECT_EQ(r.body.find(kKey), std::string::npos);
    }
    EXPECT_EQ(pairs[2].second.find(kToken), std::string::npos);
    ASSERT_EQ(LogReport::logs.size(), 1u);
    EXPECT_EQ(LogReport::logs.At(hash)->CardID, id);
    EXPECT_FALSE(LogReport::isWaiting);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(ReporterTest, RepeatSendsOnlyTheRewriteWithTheCountRaised) {
    Init(board.Settings());
    Report("Boom", "trace A");
    board.ClearRequests();
    Report("Boom", "trace A");
    Report("Boom", "trace A");
    const std::string id = board.createdIds.at(0);
    EXPECT_EQ(board.RequestLines(), (std::vector<std::string>{"GET /ip", "PUT /1/cards/" + id + "/",
                                                              "GET /ip", "PUT /1/cards/" + id + "/"}));
    EXPECT_EQ(MaskDate(board.Requests()[3].QueryValue("desc")),
              ExpectedDescription(id, Hash("Boom", "trace A"), "Error", 3));

    // The same message with another stack trace is another error.
    Report("Boom", "trace B");
    EXPECT_EQ(board.createdIds.size(), 2u);
    EXPECT_EQ(LogReport::logs.size(), 2u);
}

TEST_F(ReporterTest, CardAlreadyOnTheBoardContinuesItsCount) {
    const std::string hash = Hash("Boom", "trace A");
    const std::string known = "c99999999999999999999999";
    board.cardsJson = R"([{"id":"c99999999999999999999999","name":"Boom","desc":")" +
                      std::string("CardID: ") + known + "\\nHash: " + hash +
                      "\\nType: Error\\nCount: 5\\nLast Date: x\\n" + R"(","pos":65536}])";
    Init(board.Settings());
    ASSERT_TRUE(LogReport::initSuccess);
    ASSERT_EQ(LogReport::logs.size(), 1u);
    board.ClearRequests();
    Report("Boom", "trace A");
    EXPECT_EQ(board.RequestLines(), (std::vector<std::string>{"GET /ip", "PUT /1/cards/" + known + "/"}));
    EXPECT_EQ(MaskDate(board.Requests()[1].QueryValue("desc")), ExpectedDescription(known, hash, "Error", 6));
    EXPECT_TRUE(board.createdIds.empty());
}

TEST_F(ReporterTest, OnlyErrorsAndExceptionsAfterTheStartAndBetweenReportsAreSent) {
    Report("before the start", "t");
    Init(board.Settings());
    board.ClearRequests();
    for (LogType type : {LogType::Warning, LogType::Log, LogType::Assert}) {
        LogReport::OnLogReceived("Boom", "trace", type);
        EXPECT_FALSE(LogReport::isWaiting) << LogTypeName(type);
    }
    game.Step(10);
    EXPECT_TRUE(board.Requests().empty());

    // The second line arrives while the first is being filed and is dropped, not queued.
    LogReport::OnLogReceived("first", "t", LogType::Error);
    LogReport::OnLogReceived("second", "t", LogType::Error);
    ASSERT_TRUE(game.StepUntil([] { return !LogReport::isWaiting; }, kFrameBudget).satisfied);
    game.Step(10);
    ASSERT_EQ(board.createdIds.size(), 1u);
    EXPECT_EQ(LogReport::logs.size(), 1u);
    EXPECT_TRUE(LogReport::logs.contains(Hash("first", "t")));
}

TEST_F(ReporterTest, BoardRefusingTheTokenLeavesTheReporterOffWithOneWarning) {
    Init(board.Settings("00000000000000000000000000000000000000000000000000000000000000ff"));
    EXPECT_FALSE(LogReport::initSuccess);
    EXPECT_EQ(board.RequestLines(), (std::vector<std::string>{"GET /1/members/member7/boards/"}));
    EXPECT_EQ(
        Warnings(),
        (std::vector<std::string>{"(Standalone) (Develop) BugReport: WebRequest_GetBoards 失败: HTTP 401"}));
    Report("Boom", "trace");
    EXPECT_EQ(board.Requests().size(), 1u);
}

TEST_F(ReporterTest, BoardThatCannotBeReachedLeavesTheReporterOffWithOneWarning) {
    ClosedPort closed;
    auto refused = board.Settings();
    refused.board.serviceAddress = closed.BaseUrl();
    auto silent = board.Settings();
    silent.board.timeoutMs = 200;
    struct Case {
        LogReportSettings settings;
        bool silentBoard;
        std::string warning;
    };
    for (const auto& c :
         {Case{refused, false, "Couldn't connect to server"}, Case{silent, true, "timed out after 200 ms"}}) {
        log.Clear();
        board.silentBoard = c.silentBoard;
        Init(c.settings);
        EXPECT_FALSE(LogReport::initSuccess) << c.warning;
        EXPECT_EQ(Warnings(),
                  (std::vector<std::string>{"(Standalone) (Develop) BugReport: WebRequest_GetBoards 失败: " +
                                            c.warning}));
    }
}

TEST_F(ReporterTest, MissingBoardListOrReadableCardsLeavesTheReporterOff) {
    struct Case {
        const char* what;
        std::string boards, lists, cards;
        std::string warning;
        size_t requests;
    };
    MockBoard& b = board;
    const std::string cardWithoutCount = R"([{"id":"c1","desc":"Hash: x"}])";
    const std::string twoSameHash = R"([{"id":"c1","desc":"Count: 1"},{"id":"c2","desc":"Count: 2"}])";
    const Case cases[] = {
        {"no board", R"([{"id":"b1","name":"Other"}])", b.listsJson, "[]", "BugReport: 找不到看板 游戏日志",
         1},
        {"no list", b.boardsJson, R"([{"id":"l1","name":"Done"}])", "[]", "BugReport: 找不到列表 New_Log", 2},
        {"empty board answer", "", b.listsJson, "[]", "BugReport: WebRequest_GetBoards 失败: 空应答", 1},
        {"not JSON", "invalid key", b.listsJson, "[]", "BugReport: WebRequest_GetBoards 失败: 应答无法读取",
         1},
        {"card without count", b.boardsJson, b.listsJson, cardWithoutCount,
         "BugReport: 列表中的卡片无法读取: 重复的 Hash 或无效的 Count", 3},
        {"two cards, one hash", b.boardsJson, b.listsJson, twoSameHash,
         "BugReport: 列表中的卡片无法读取: 重复的 Hash 或无效的 Count", 3},
    };
    for (const auto& c : cases) {
        LogReport::Reset();
        log.Clear();
        board.ClearRequests();
        board.boardsJson = c.boards;
        board.listsJson = c.lists;
        board.cardsJson = c.cards;
        Init(board.Settings());
        EXPECT_FALSE(LogReport::initSuccess) << c.what;
        EXPECT_TRUE(LogReport::logs.empty()) << c.what;
        EXPECT_EQ(board.Requests().size(), c.requests) << c.what;
        EXPECT_EQ(Warnings(), (std::vector<std::string>{"(Standalone) (Develop) " + c.warning})) << c.what;
    }
}

TEST_F(ReporterTest, RefusedCardDropsThatReportOnlyAndItIsFiledOnItsNextArrival) {
    Init(board.Settings());
    board.ClearRequests();
    board.createCardStatus = 500;
    Report("Boom", "trace");
    EXPECT_EQ(board.RequestLines(), (std::vector<std::string>{"GET /ip", "POST /1/cards/"}));
    EXPECT_EQ(
        Warnings(),
        (std::vector<std::string>{"(Standalone) (Develop) BugReport: WebRequest_CreateCard 失败: HTTP 500"}));
    EXPECT_TRUE(LogReport::logs.empty());

    board.createCardStatus = 200;
    board.ClearRequests();
    Report("Boom", "trace");
    EXPECT_EQ(board.RequestLines().size(), 6u);
    EXPECT_EQ(MaskDate(board.Requests()[5].QueryValue("desc")),
              ExpectedDescription(board.createdIds.at(0), Hash("Boom", "trace"), "Error", 1));
}

TEST_F(ReporterTest, SilentEchoServiceGivesTheFailureTextInTheCardAndFramesGoOn) {
    board.silentEcho = true;
    Init(board.Settings());
    LogReport::OnLogReceived("Boom", "trace", LogType::Error);
    auto used = game.StepUntil([] { return !LogReport::isWaiting; }, kFrameBudget);
    ASSERT_TRUE(used.satisfied);
    EXPECT_GT(used.frames, 1);
    auto requests = board.Requests();
    ASSERT_EQ(requests.size(), 9u);
    auto card = ParseForm(requests[4]);
    ASSERT_EQ(card.size(), 4u);
    EXPECT_EQ(MaskDate(card[1].value),
              ExpectedDescription("", Hash("Boom", "trace"), "Error", 1, "异常, 未获取到外网 IP 地址"));
}
