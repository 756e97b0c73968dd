// Pins the logger's texts: the signs in front of every line, the markup format of AddColor,
// and which calls reach the sink in this build.
#include <gtest/gtest.h>

#include "Utility/Runtime/DebugUtil.h"
#include "engine/core/LogSink.h"

using Ostrel::Utility::DebugUtil;

TEST(DebugUtil, SignsComeBeforeTheText) {
    EXPECT_EQ(DebugUtil::AddSign("UI : 无法加载到 panelParent"),
              std::string("(Standalone) ") + DebugUtil::EnvironmentSign() + "UI : 无法加载到 panelParent");
}

TEST(DebugUtil, AddColorTagsEveryLine) {
    struct Case {
        std::string color, in, out;
    } cases[] = {
        {"", "a\nb", "a\nb"},
        {"#E83015", "abc", "<color=#E83015>abc</color>\n"},
        {"#E83015", "a\nb", "<color=#E83015>a</color>\n<color=#E83015>b</color>\n"},
        {"#E83015", "a\n", "<color=#E83015>a</color>\n<color=#E83015></color>\n"},
        {"#58B2DC", "a\r\nb", "<color=#58B2DC>a</color>\n<color=#58B2DC>b</color>\n"},
    };
    for (auto& c : cases) EXPECT_EQ(DebugUtil::AddColor(c.color, c.in), c.out) << c.in;
}

TEST(DebugUtil, LinesReachTheSinkWithoutMarkup) {
    engine::LogCapture cap;
    DebugUtil::LogError("坏了", DebugUtil::红);
    DebugUtil::Log("信息", DebugUtil::淡蓝);
    DebugUtil::LogWarning("警告", DebugUtil::黄);
    auto lines = cap.Lines();
    std::string sign = std::string("(Standalone) ") + DebugUtil::EnvironmentSign();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
    EXPECT_EQ(lines[0].text, sign + "坏了");
    if (DebugUtil::WritesInfo()) {
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1].text, sign + "信息");
        EXPECT_EQ(lines[2].level, engine::LogLevel::Warning);
    } else {
        EXPECT_EQ(lines.size(), 1u);
    }
}

// A line goes somewhere when it is an error (stderr), echoed or subscribed to; the logger builds the
// others not at all.
TEST(DebugUtil, TheSinkSaysWhichLinesItTakes) {
    auto& sink = engine::LogSink::Default();
    sink.SetEcho(false);
    EXPECT_FALSE(sink.Takes(engine::LogLevel::Info));
    EXPECT_FALSE(sink.Takes(engine::LogLevel::Warning));
    EXPECT_TRUE(sink.Takes(engine::LogLevel::Error));
    EXPECT_FALSE(DebugUtil::TakesInfo());
    {
        engine::LogCapture cap;
        EXPECT_TRUE(sink.Takes(engine::LogLevel::Info));
        EXPECT_EQ(DebugUtil::TakesInfo(), DebugUtil::WritesInfo());
    }
    EXPECT_FALSE(sink.Takes(engine::LogLevel::Info));
    sink.SetEcho(true);
    EXPECT_TRUE(sink.Takes(engine::LogLevel::Warning));
}
