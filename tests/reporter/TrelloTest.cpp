// Pins the board client's requests: the card and list forms (field order, "pos" from the flag), a
// description with query characters and a line break arriving unchanged after key and token, an
// empty collection clearing its table, a duplicate ID or an unreadable answer failing with the table
// kept, an ID from the service that is no plain ID never reaching a request path, a text file
// attached with its bytes, and service addresses that would send the token in clear refused before
// any request.
#include <gtest/gtest.h>

#include <fstream>

#include "ReporterFixture.h"

using namespace Marovane::Runtime;
using namespace reporter_test;

namespace {

// Runs the board client's request tasks to completion on the game loop, then compares what the
// recording board received, or what the client kept, with the expected values. SetUp has to
// initialise the reporter before a test touches the client. The client is one shared instance, so
// its card table and current list ID are state that a test reads or sets directly. The address
// test uses the base fixture instead, because it runs Init itself with different settings on each
// pass.
class TrelloTest : public ReporterTest {
protected:
    void SetUp() override {
        ReporterTest::SetUp();
        Init(board.Settings());
        // Drops whatever Init sent, so request counts and indices in a test start at its own first
        // request.
        board.ClearRequests();
    }
    // Steps frames until the task is done, at most kFrameBudget of them. The check is an EXPECT
    // because gtest's ASSERT macros cannot be used in a function that returns a value.
    template <class T>
    T Run(engine::Task<T> task) {
        EXPECT_TRUE(game.StepUntil([&] { return task.IsDone(); }, kFrameBudget).satisfied);
        return task.Result();
    }
    // A vector of pairs rather than a map keeps field order and repeated names, so a reordered or
    // doubled field fails the comparison.
    static std::vector<std::pair<std::string, std::string>> Fields(const RecordedRequest& r) {
        std::vector<std::pair<std::string, std::string>> out;
        for (auto& p : ParseForm(r)) out.emplace_back(p.name, p.value);
        return out;
    }
};

}  // namespace

TEST_F(TrelloTest, CreateFormsCarryTheirFieldsInOrderAndPosFromTheFlag) {
    Trello& t = Trello::Instance();
    ASSERT_TRUE(Run(t.WebRequest_CreateCard("卡片", "d", false)));
    ASSERT_TRUE(Run(t.WebRequest_CreateCard("卡片", "d", true)));
    Run(t.WebRequest_CreateList("列表", false));
    Run(t.WebRequest_CreateList("列表", true));
    auto r = board.Requests();
    ASSERT_EQ(r.size(), 4u);
    using F = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(Fields(r[0]), (F{{"name", "卡片"}, {"desc", "d"}, {"pos", "bottom"}, {"idList", kListId}}));
    EXPECT_EQ(Fields(r[1]), (F{{"name", "卡片"}, {"desc", "d"}, {"pos", "top"}, {"idList", kListId}}));
    // For a list the flag works the other way round: false gives "top" and true "bottom", while
    // for a card false gives "bottom".
    EXPECT_EQ(Fields(r[2]), (F{{"name", "列表"}, {"idBoard", kBoardId}, {"pos", "top"}}));
    EXPECT_EQ(Fields(r[3]), (F{{"name", "列表"}, {"idBoard", kBoardId}, {"pos", "bottom"}}));
    EXPECT_EQ(r[2].method + " " + r[2].path, "POST /1/lists/");
}

TEST_F(TrelloTest, DescriptionArrivesUnchangedAfterKeyAndToken) {
    // Unescaped, "&token=zz" would become a second token pair, "#" would end the query, and "+"
    // could be read back as a space.
    const std::string desc = "a&token=zz#frag+plus 100%\nline 2 百分";
    EXPECT_TRUE(Run(Trello::Instance().WebRequest_EditCard_Description("c00000000000000000000042", desc)));
    auto r = board.Requests();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].method + " " + r[0].path, "PUT /1/cards/c00000000000000000000042/");
    EXPECT_EQ(r[0].QueryPairs(), (std::vector<std::pair<std::string, std::string>>{
                                     {"key", kKey}, {"token", kToken}, {"desc", desc}}));
}

TEST_F(TrelloTest, CollectionReadsReplaceOrKeepTheTable) {
    Trello& t = Trello::Instance();
    // c2 has no "pos" and must still be listed.
    board.cardsJson = R"([{"id":"c1","name":"a","pos":1},{"id":"c2","name":"b"}])";
    ASSERT_TRUE(Run(t.WebRequest_GetCards()));
    EXPECT_EQ(t.cards.Keys(), (std::vector<std::string>{"c1", "c2"}));

    // One repeated ID fails the whole read: c3 must not show up in the table, not even once.
    board.cardsJson = R"([{"id":"c3"},{"id":"c3"}])";
    EXPECT_FALSE(Run(t.WebRequest_GetCards()));
    board.cardsJson = "unauthorized card permission requested";
    EXPECT_FALSE(Run(t.WebRequest_GetCards()));
    EXPECT_EQ(t.cards.Keys(), (std::vector<std::string>{"c1", "c2"}));

    // An empty array is a valid answer, so unlike the two failures above it returns true and
    // clears the table.
    board.cardsJson = "[]";
    EXPECT_TRUE(Run(t.WebRequest_GetCards()));
    EXPECT_TRUE(t.cards.empty());
    EXPECT_EQ(Warnings().size(), 2u);
}

TEST_F(TrelloTest, IdsThatAreNoPlainIdNeverReachAPath) {
    Trello& t = Trello::Instance();
    // Put into a path as it is, this ID would climb out of the cards path.
    EXPECT_FALSE(Run(t.WebRequest_EditCard_Description("../../members/x", "d")));
    EXPECT_FALSE(Run(t.WebRequest_EditCard_Attachment_String("a/b", "f.txt", "x")));
    EXPECT_TRUE(board.Requests().empty());
    // Here the bad ID comes from the client's own state instead of an argument; its "?" would
    // start a query.
    t.currentListID = "l1?x=1";
    EXPECT_FALSE(Run(t.WebRequest_GetCards()));
    EXPECT_TRUE(board.Requests().empty());
}

TEST_F(TrelloTest, TextFileIsAttachedWithItsBytes) {
    std::string path = testing_support::TempDir("trello") + "/stack.txt";
    // Binary mode stops Windows from turning "\r\n" into "\r\r\n". The temporary stream closes at
    // the end of this statement, so the file is complete before it is read.
    std::ofstream(path, std::ios::binary) << "line 1\r\nline 2";
    EXPECT_TRUE(Run(Trello::Instance().WebRequest_EditCard_Attachment_TextFile("c1", "日志.txt", path)));
    // The missing file must fail before anything is sent, which is why only one request is counted
    // below.
    EXPECT_FALSE(
        Run(Trello::Instance().WebRequest_EditCard_Attachment_TextFile("c1", "日志.txt", path + ".missing")));
    auto r = board.Requests();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].path, "/1/cards/c1/attachments");
    auto parts = ParseForm(r[0]);
    ASSERT_EQ(parts.size(), 1u);
    // The name sent is the one passed in, not the "stack.txt" on disk.
    EXPECT_EQ(parts[0].fileName, "日志.txt");
    EXPECT_EQ(parts[0].contentType, "text/plain");
    EXPECT_EQ(parts[0].value, "line 1\r\nline 2");
}

TEST_F(ReporterTest, ServiceAddressesThatWouldSendTheTokenInClearAreRefused) {
    // The third address only begins like the loopback address and is another host, so a plain
    // prefix check would let it through.
    for (const char* address :
         {"http://board.example/", "ftp://127.0.0.1/", "http://127.0.0.1.example/", ""}) {
        auto settings = board.Settings();
        settings.board.serviceAddress = address;
        // Cleared on each pass, so the exact comparison below sees only the warning for this
        // address.
        log.Clear();
        Init(settings);
        EXPECT_FALSE(LogReport::initSuccess) << address;
        EXPECT_EQ(Warnings(),
                  (std::vector<std::string>{"(Standalone) (Develop) BugReport: 看板服务地址须为 https 地址"}))
            << address;
    }
    EXPECT_TRUE(board.Requests().empty());
    auto settings = board.Settings();
    // Given without a trailing slash; the base URL must still have one before "1/cards".
    settings.board.serviceAddress = "https://board.example";
    EXPECT_TRUE(Trello::Instance().Configure(settings.board));
    EXPECT_EQ(Trello::Instance().CARD_BASE_URL(), "https://board.example/1/cards");
}
