// Pins the input-script format: the events each line makes, the error that names a malformed line,
// the scaling from the 1920x1080 design size with y turned upward, the frames at which events reach
// the input feed, that a script replays to the same facts on every run, that parsing sorts the events
// once into the order adding them line by line gives, and that a folder is refused as a script.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Utility/Runtime/Input/InputUtil.h"
#include "Utility/Runtime/Input/MobileInputUtil.h"
#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace {

using engine::InputScriptError;
using engine::ScriptedEvent;
using engine::ScriptedInput;
using K = ScriptedEvent::Kind;

// Parse gets the name "taps.txt" beside the stream, so tests can check the file name in errors
// without a file on disk.
ScriptedInput ParseText(const std::string& text) {
    std::istringstream in(text);
    return ScriptedInput::Parse(in, "taps.txt");
}

TEST(InputScript, EventsAreOrderedByFrameKeepingTheirLineOrder) {
    // Frame 3 comes before frame 1 here, so reading order alone cannot pass. Frames 2, 5 and 6
    // hold several events each, which must keep their line order. One line ends in "\r\n": the
    // carriage return must not stick to "down", or the keyMode check below fails.
    auto s = ParseText(
        "3 tap 960 540\n"
        "1 down 10.5 20\n"
        "2 move 30 40\n"
        "2 up\n"
        "4 wheel -1.5\n"
        "5 key Escape\n"
        "5 key LeftCtrl down\r\n"
        "6 finger2 down 1 2\n"
        "6 finger2 move 3 4\n"
        "6 finger2 up\n");
    const auto& e = s.events();
    ASSERT_EQ(e.size(), 10u);
    std::vector<std::pair<long, K>> got;
    for (auto& x : e) got.push_back({x.frame, x.kind});
    EXPECT_EQ(got, (std::vector<std::pair<long, K>>{{1, K::Down},
                                                    {2, K::Move},
                                                    {2, K::Up},
                                                    {3, K::Tap},
                                                    {4, K::Wheel},
                                                    {5, K::Key},
                                                    {5, K::Key},
                                                    {6, K::Finger2Down},
                                                    {6, K::Finger2Move},
                                                    {6, K::Finger2Up}}));
    // Parsing keeps design pixels as written, with y still 20 and not turned upward; scaling and
    // turning show only in the replay tests.
    EXPECT_EQ(e[0].position, (engine::Vector2{10.5f, 20}));
    EXPECT_FLOAT_EQ(e[4].wheel, -1.5f);
    EXPECT_EQ(e[5].key, "Escape");
    // A key line without a mode word gives keyMode 0; a trailing "down" gives 1.
    EXPECT_EQ(e[5].keyMode, 0);
    EXPECT_EQ(e[6].key, "LeftCtrl");
    EXPECT_EQ(e[6].keyMode, 1);
    EXPECT_EQ(s.LastFrame(), 6);
}

TEST(InputScript, MalformedLineStopsTheRunNamingTheLine) {
    struct Case {
        const char* line;
        const char* why;
    } cases[] = {
        {"tap 1 2", "expected a frame number"},
        {"0 tap 1 2", "expected a frame number"},
        {"-3 tap 1 2", "expected a frame number"},
        {"12", "expected an event"},
        {"12 tap 1", "expected X Y"},
        {"12 tap 1 2 3", "expected X Y"},
        {"12 tap one 2", "expected numbers"},
        {"12 tap nan 2", "expected numbers"},
        {"12 tap 1e99 2", "expected numbers"},
        {"12 up 5 5", "up takes no arguments"},
        {"12 wheel", "expected wheel DY"},
        {"12 key", "expected key NAME"},
        {"12 key left ctrl down", "expected key NAME"},
        {"12 key Space sideways", "expected down or up"},
        {"12 finger2 wiggle 1 2", "expected finger2"},
        {"12 finger3 down 1 2", "unknown event \"finger3\""},
        {"99999999999 tap 1 2", "expected a frame number"},
    };
    for (auto& c : cases) {
        // The bad line is always the third: the header and a valid tap come first, so a parser
        // that skips comment lines without counting them would report 2. The valid fourth line
        // shows that parsing does not carry on past the error.
        std::string text = std::string("# header\n1 tap 5 5\n") + c.line + "\n4 tap 5 5\n";
        try {
            ParseText(text);
            // Reached only when nothing was thrown. ADD_FAILURE does not leave the loop, so one
            // accepted line does not hide the remaining cases.
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const InputScriptError& e) {
            const std::string what = e.what();
            // rfind with position 0 can match only at the start, so this checks a prefix, not mere
            // presence.
            EXPECT_EQ(what.rfind("taps.txt:3: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.why), std::string::npos) << what;
            EXPECT_NE(what.find(c.line), std::string::npos) << what;
        }
    }
}

TEST(InputScript, ParsingSortsOnceAsAddingLineByLineWould) {
    // A fixed seed gives the same scripts on each run, so a failing round and index can be
    // reproduced.
    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        std::string text;
        ScriptedInput literal;
        const int lines = 1 + int(rng() % 200);
        for (int i = 0; i < lines; ++i) {
            ScriptedEvent e;
            e.frame = 1 + long(rng() % 12);  // many ties
            e.kind = K::Key;
            // The key carries the line index, so two events of the same frame that swapped places
            // are noticed; comparing frames alone would miss it.
            e.key = "k" + std::to_string(i);
            text += std::to_string(e.frame) + " key " + e.key + "\n";
            literal.Add(e);
        }
        auto parsed = ParseText(text);
        // Sizes must agree before the loop indexes both lists, hence ASSERT rather than EXPECT.
        ASSERT_EQ(parsed.events().size(), literal.events().size());
        for (size_t i = 0; i < parsed.events().size(); ++i) {
            EXPECT_EQ(parsed.events()[i].frame, literal.events()[i].frame) << round << " " << i;
            EXPECT_EQ(parsed.events()[i].key, literal.events()[i].key) << round << " " << i;
        }
    }
    // A long script written in reverse frame order.
    std::string text;
    // Reverse order is the worst case for keeping a list sorted on each insertion, since every new
    // event belongs in front of all earlier ones.
    for (long f = 100000; f >= 1; --f) text += std::to_string(f) + " wheel 1\n";
    auto parsed = ParseText(text);
    ASSERT_EQ(parsed.events().size(), 100000u);
    // Index i must hold frame i + 1. ASSERT stops at the first mismatch instead of reporting up to
    // 100000 of them.
    for (size_t i = 0; i < parsed.events().size(); ++i) ASSERT_EQ(parsed.events()[i].frame, long(i + 1));
}

TEST(InputScript, MissingFileIsAnError) {
    EXPECT_THROW(ScriptedInput::Load("/nonexistent/taps.txt"), InputScriptError);
}

TEST(InputScript, AFolderIsNotAScript) {
    const std::string dir = std::filesystem::temp_directory_path().string();
    try {
        ScriptedInput::Load(dir);
        ADD_FAILURE() << "a folder was read as a script";
    } catch (const InputScriptError& e) {
        // The whole message is compared, so the path must appear exactly as it was passed to Load.
        EXPECT_EQ(std::string(e.what()), dir + ": is a folder, not an input script");
    }
}

// Runs a script through the executable's path (the runtime's script feed) and records the facts.
std::vector<std::string> Replay(const std::string& text, int frames,
                                engine::Vector2Int screen = {1920, 1080}) {
    using M = Ostrel::Utility::MobileInputUtil;
    auto platform = std::make_unique<engine::HeadlessPlatform>(1.0 / 60.0, screen);
    engine::Runtime rt(std::move(platform));
    engine::AttachScript(rt, ParseText(text));
    // The tracker's state is static and outlives the runtime, so it is reset before the run and
    // again after it; otherwise a drag left by one replay could leak into the next.
    M::Reset();
    Ostrel::Utility::InputUtil::Init();
    std::vector<std::string> log;
    // The tracker is refreshed here, after the frame's script events have been fed, so each logged
    // fact belongs to the frame number printed with it.
    rt.onAfterInput = [&] {
        M::OnUpdate();
        // Frames without any of these facts add no line, so gaps in the expected log are
        // themselves checked.
        if (M::isClickBegin || M::isClickEnd || M::isDragging || M::isZooming) {
            std::ostringstream line;
            line << rt.time().frameCount() << (M::isClickBegin ? " begin" : "")
                 << (M::isClickEnd ? " end" : "") << (M::isDragging ? " drag" : "")
                 << (M::isZooming ? " zoom" : "") << " " << M::currentPosition.x << ","
                 << M::currentPosition.y;
            log.push_back(line.str());
        }
    };
    for (int i = 0; i < frames; ++i) rt.RunFrame();
    M::Reset();
    return log;
}

// Three gestures in turn: a tap, a one-finger drag and a pinch. The gaps between them let the
// tracker return to no touch.
const char* kScript =
    "2 tap 100 100\n"
    "5 down 400 400\n"
    "6 move 420 400\n"
    "7 move 430 400\n"
    "8 up\n"
    "10 down 800 540\n"
    "10 finger2 down 1000 540\n"
    "11 finger2 move 1100 540\n"
    "12 finger2 up\n"
    "12 up\n";

TEST(InputScript, ReplaysToTheSameFactsOnEveryRun) {
    // The tap at y 100 logs as 1080 - 100 = 980, and its release comes on frame 3. The move to 420
    // is 20 pixels, past the drag threshold, so frame 8 logs a drag and no "end". Frame 10 has no
    // line because two fingers landing together begin no click. Sixteen frames run past the last
    // event on frame 12, so stray facts afterwards would show.
    auto first = Replay(kScript, 16);
    EXPECT_EQ(first, (std::vector<std::string>{"2 begin 100,980", "3 end 100,980", "5 begin 400,680",
                                               "6 drag 420,680", "7 drag 430,680", "8 drag 430,680",
                                               "11 zoom 800,540", "12 zoom 800,540"}));
    EXPECT_EQ(Replay(kScript, 16), first);
}

TEST(InputScript, DesignPixelsAreScaledToTheScreen) {
    // The scale is 1280 / 1920 = 2/3, so x 960 becomes 640. y 270 becomes 180 from the top, which
    // is 720 - 180 = 540 from the bottom.
    EXPECT_EQ(Replay("1 tap 960 270\n", 3, {1280, 720}),
              (std::vector<std::string>{"1 begin 640,540", "2 end 640,540"}));
}

}  // namespace
