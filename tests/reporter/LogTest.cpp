// Pins the report record: the stack log's two lines, the title, and a card read back through the
// four patterns from a description the record wrote (hash, type, count, card ID), with empty values
// where a pattern finds nothing, the card's own ID where the description has none, and a failure
// for a count that is missing or no number.
#include <gtest/gtest.h>

#include "ReporterFixture.h"

using namespace Marovane::Runtime;
using namespace reporter_test;

TEST_F(ReporterTest, StackLogAndTitle) {
    Log log("h", "Boom", "at A()\nat B()", "Error");
    EXPECT_EQ(log.GetStackTrace(), "Content: Boom\nStacktrace: at A()\nat B()\n");
    EXPECT_EQ(log.GetTitle(), "Boom");
    EXPECT_EQ(log.Count, 1);
    EXPECT_EQ(log.CardID, "");
}

TEST_F(ReporterTest, CardReadsBackWhatTheDescriptionWrote) {
    const std::string hash(64, 'a');
    Log written(hash, "Boom", "trace", "Exception");
    written.CardID = "c00000000000000000000007";
    written.Count = 12;
    auto describe = written.GetDescription();
    Await(describe);
    TrelloCard card;
    card.id = "c00000000000000000000099";
    card.desc = describe.Result();
    EXPECT_EQ(MaskDate(card.desc),
              ExpectedDescription(written.CardID, hash, "Exception", 12, "异常, 未获取到外网 IP 地址"));

    Log read(card);
    EXPECT_EQ(read.Hash, hash);
    EXPECT_EQ(read.Type, "Exception");
    EXPECT_EQ(read.Count, 12);
    EXPECT_EQ(read.CardID, "c00000000000000000000007");
    EXPECT_EQ(read.Content, "");
    EXPECT_EQ(read.Stacktrace, "");
}

TEST_F(ReporterTest, CardPatternsFindOnlyWhatIsThere) {
    TrelloCard card;
    card.id = "c00000000000000000000099";
    card.desc = "CardID: \nHash: short\nCount: 3\n";
    Log read(card);
    EXPECT_EQ(read.Hash, "");
    EXPECT_EQ(read.Type, "");
    EXPECT_EQ(read.Count, 3);
    EXPECT_EQ(read.CardID, card.id);

    for (const char* desc : {"Hash: x\n", "Count: \n", "Count: 99999999999\n"}) {
        card.desc = desc;
        EXPECT_ANY_THROW(Log{card}) << desc;
    }
}
