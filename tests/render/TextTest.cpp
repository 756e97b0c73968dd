// Pins the rich-text markup (colour by name and hex, bold, absolute and relative size, line height,
// nesting, closing tags, unknown and malformed tags shown as text), UTF-8 decoding of damaged bytes,
// text layout in the CJK font (line heights, "\n", wrapping at spaces and between Chinese characters,
// no closing mark at a line start, alignment) identical to what the window backend lays out, and
// the typewriter (reveal over time at time scale 1 and 0, skip, one "shown" event, effect tags kept
// with their positions).
#include <gtest/gtest.h>

#include "engine/render/FontEngine.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/TextTypewriter.h"
#include "support/Harness.h"

using namespace engine;
using testing_support::HeadlessEngine;

namespace {

std::string Shown(const std::vector<StyledChar>& cs) {
    std::u32string s;
    for (auto& c : cs) s.push_back(c.cp);
    return EncodeUtf8(s);
}

TEST(RichText, KnownTagsStyleAndUnknownTagsPassThrough) {
    struct Case {
        const char* in;
        const char* shown;
    } cases[] = {
        {"<color=red>没有可用道具</color>", "没有可用道具"},
        {"获取 <color=yellow>30</color> 金币", "获取 30 金币"},
        {"<#FF8000>a</color><color=#00FF0080>b</color>", "ab"},
        {"<line-height=200%><size=30>名字\n获得以下物品</size>", "名字\n获得以下物品"},
        {"<b>粗</b>体", "粗体"},
        {"<level>+2</level>", "<level>+2</level>"},          // unknown tag: text
        {"<color=notacolor>x</color>", "<color=notacolor>x"},  // bad value: text; the close is dropped
        {"a < b > c", "a < b > c"},
        {"<size=abc>x", "<size=abc>x"},
        {"<<b>x", "<x"},
        {"</color>lone close", "lone close"},
        {"<COLOR=RED>x</COLOR>", "x"},
    };
    for (auto& c : cases) EXPECT_EQ(StripRichText(c.in), c.shown) << c.in;
}

TEST(RichText, StylesNestAndCloseInnermostFirst) {
    TextStyle base;
    base.size = 20;
    auto cs = ParseRichText("a<color=red>b<color=#0000FF>c</color>d<size=150%>e<size=8>f</size>g</size></color>h<b>i</b>",
                            base);
    ASSERT_EQ(Shown(cs), "abcdefghi");
    EXPECT_EQ(cs[0].style.color, Color::white());
    EXPECT_EQ(cs[1].style.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(cs[2].style.color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(cs[3].style.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(cs[4].style.size, 30);
    EXPECT_EQ(cs[5].style.size, 8);
    EXPECT_EQ(cs[6].style.size, 30);
    EXPECT_EQ(cs[7].style.color, Color::white());
    EXPECT_EQ(cs[7].style.size, 20);
    EXPECT_TRUE(cs[8].style.bold);
    EXPECT_FALSE(cs[7].style.bold);
    auto plain = ParseRichText("<b>x</b>", base, false);
    EXPECT_EQ(Shown(plain), "<b>x</b>");
}

TEST(RichText, DamagedUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(DecodeUtf8("a\xE4\xB8"), (std::u32string{U'a', 0xFFFD, 0xFFFD}));
    EXPECT_EQ(DecodeUtf8("\xC0\x80"), (std::u32string{0xFFFD, 0xFFFD}));  // overlong
    EXPECT_EQ(DecodeUtf8("中"), std::u32string(U"中"));
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("混合 mixed ✓")), "混合 mixed ✓");
}

class LayoutTest : public ::testing::Test {
protected:
    FontEngine& fonts() { return eng.platform().fonts(); }
    TextLayoutResult Lay(const std::string& s, TextLayoutSettings set = {}, float size = 32) {
        TextStyle base;
        base.size = size;
        return LayoutText(fonts(), ParseRichText(s, base), base, set);
    }
    HeadlessEngine eng;
};

TEST_F(LayoutTest, TheCjkFontIsFoundAndHasChineseGlyphs) {
    ASSERT_TRUE(fonts().ok()) << "install fonts-wqy-microhei";
    GlyphMetrics gm;
    EXPECT_TRUE(fonts().Glyph(U'读', 32, false, gm));
    EXPECT_GT(gm.advance, 20);
    EXPECT_NE(fonts().fontPath().find("wqy"), std::string::npos) << fonts().fontPath();
}

TEST_F(LayoutTest, HeightsAreTheSumOfTheLines) {
    const int skip32 = fonts().Metrics(32, false).lineSkip;
    const int skip30 = fonts().Metrics(30, false).lineSkip;
    ASSERT_GT(skip32, 30);
    EXPECT_EQ(Lay("").height, 0);
    EXPECT_EQ(Lay("正在读取").height, skip32);
    EXPECT_EQ(Lay("一\n二\n三").lines.size(), 3u);
    EXPECT_EQ(Lay("一\n二\n三").height, 3 * skip32);
    EXPECT_EQ(Lay("结尾换行\n").lines.size(), 2u);
    EXPECT_FLOAT_EQ(Lay("<line-height=200%><size=30>名字\n获得以下物品</size>").height, 2 * (2 * skip30));
    TextLayoutSettings spaced;
    spaced.lineSpacing = 5;
    EXPECT_EQ(Lay("一\n二", spaced).height, 2 * skip32 + 5);
    // Bigger text on a line makes the whole line taller.
    EXPECT_EQ(Lay("小<size=48>大</size>").height, fonts().Metrics(48, false).lineSkip);
}

TEST_F(LayoutTest, WrapsBetweenChineseCharactersAndAtSpaces) {
    GlyphMetrics gm;
    fonts().Glyph(U'字', 32, false, gm);
    TextLayoutSettings s;
    s.width = float(gm.advance * 4) + 1;
    auto r = Lay("一二三四五六七八九十", s);
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_EQ(r.lines[0].endChar - r.lines[0].firstChar, 4);
    EXPECT_EQ(r.lines[2].endChar - r.lines[2].firstChar, 2);
    // A closing mark never starts a line: it goes down with the character before it.
    auto p = Lay("一二三四，五", s);
    ASSERT_EQ(p.lines.size(), 2u);
    EXPECT_EQ(p.lines[1].firstChar, 3);
    // Latin words wrap at spaces, and the space at the break is dropped.
    GlyphMetrics a;
    fonts().Glyph(U'a', 32, false, a);
    TextLayoutSettings w;
    w.width = float(a.advance * 7);
    auto words = Lay("aaa aaa aaa", w);
    ASSERT_EQ(words.lines.size(), 2u);
    EXPECT_EQ(words.lines[0].endChar, 7);
    EXPECT_EQ(words.lines[1].firstChar, 8);
    // Without wrapping the same text stays on one line.
    w.wrap = false;
    EXPECT_EQ(Lay("aaa aaa aaa", w).lines.size(), 1u);
}

TEST_F(LayoutTest, AlignmentPlacesLinesInTheBox) {
    TextLayoutSettings s;
    s.width = 400;
    s.height = 200;
    s.alignH = TextAlignH::Right;
    s.alignV = TextAlignV::Bottom;
    auto r = Lay("读取", s);
    ASSERT_EQ(r.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(r.glyphs[1].x + r.glyphs[1].advance, 400);
    EXPECT_FLOAT_EQ(r.lines[0].top + r.height, r.lines[0].height);
    s.alignH = TextAlignH::Center;
    auto c = Lay("读取", s);
    EXPECT_FLOAT_EQ(c.glyphs[0].x, (400 - c.width) / 2);
}

TEST_F(LayoutTest, TextComponentReportsItsPreferredHeight) {
    auto* t = eng.rt().scene().CreateObject("T")->AddComponent<Text>();
    t->fontSize = 32;
    t->text = "第一行\n第二行";
    EXPECT_EQ(t->preferredHeight(), 2 * fonts().Metrics(32, false).lineSkip);
    t->text = "一行";
    EXPECT_EQ(t->preferredHeight(), fonts().Metrics(32, false).lineSkip);
    EXPECT_EQ(t->characterCount(), 2);
}

TEST(Typewriter, ExtractsEffectTagsWithTheirPositions) {
    std::vector<TextEffectTag> tags;
    std::string shown = TextTypewriter::ExtractEffectTags("{size a=4}<level>+2</level>{/size}", {"level"}, tags);
    EXPECT_EQ(shown, "+2");
    ASSERT_EQ(tags.size(), 4u);
    EXPECT_EQ(tags[0].name, "size");
    EXPECT_EQ(tags[0].attributes, "a=4");
    EXPECT_TRUE(tags[0].braces);
    EXPECT_EQ(tags[1].name, "level");
    EXPECT_FALSE(tags[1].braces);
    EXPECT_EQ(tags[2].charIndex, 2);
    EXPECT_TRUE(tags[2].closing);
    EXPECT_TRUE(tags[3].closing);
    // Markup of the text itself stays and does not count as characters.
    shown = TextTypewriter::ExtractEffectTags("<color=red>红</color>{wave}字{/wave}", {}, tags);
    EXPECT_EQ(shown, "<color=red>红</color>字");
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0].charIndex, 1);
    EXPECT_EQ(tags[1].charIndex, 2);
}

struct TypewriterFixture : ::testing::Test {
    TypewriterFixture() {
        auto* g = eng.rt().scene().CreateObject("Line");
        text = g->AddComponent<Text>();
        tw = g->AddComponent<TextTypewriter>();
        tw->charactersPerSecond = 10;
        tw->onTextShowed.push_back([this] { ++shown; });
    }
    HeadlessEngine eng{0.05};  // 20 frames a second: half a character a frame
    Text* text;
    TextTypewriter* tw;
    int shown = 0;
};

TEST_F(TypewriterFixture, RevealsOverTimeAndRaisesShownOnce) {
    tw->ShowText("<color=red>一二</color>三四");
    EXPECT_EQ(text->text, "<color=red>一二</color>三四");
    EXPECT_EQ(text->maxVisibleCharacters, 0);
    eng.Step(4);  // 0.2 s: two characters
    EXPECT_EQ(tw->visibleCharacters(), 2);
    EXPECT_EQ(text->maxVisibleCharacters, 2);
    EXPECT_TRUE(tw->isShowingText());
    eng.Step(4);
    EXPECT_FALSE(tw->isShowingText());
    EXPECT_EQ(text->maxVisibleCharacters, -1);
    EXPECT_EQ(shown, 1);
    eng.Step(10);
    tw->SkipTypewriter();  // nothing left to skip
    EXPECT_EQ(shown, 1);
}

TEST_F(TypewriterFixture, StandsStillAtTimeScaleZeroUnlessUnscaled) {
    eng.rt().time().setTimeScale(0);
    tw->ShowText("一二三四");
    eng.Step(10);
    EXPECT_EQ(tw->visibleCharacters(), 0);
    tw->unscaledTime = true;
    eng.Step(2);
    EXPECT_EQ(tw->visibleCharacters(), 1);
}

TEST_F(TypewriterFixture, SkipShowsEverythingAndRaisesShown) {
    tw->ShowText("一二三四五六");
    eng.Step(1);
    tw->SkipTypewriter();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(text->maxVisibleCharacters, -1);
    eng.Step(20);
    EXPECT_EQ(shown, 1);
    // An empty text is not typed and raises nothing.
    tw->ShowText("");
    eng.Step(2);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(tw->isShowingText());
}

}  // namespace
