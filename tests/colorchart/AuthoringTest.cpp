// Pins the palette authoring operations the palette tool uses: colours loaded from textures in pixel
// order without repeats or transparent pixels (and the warnings for a missing or unreadable
// texture), the copy to another palette, the resize through the working copy that brings cut colours
// back, the hue shift of the colours inside the ranges by faction (a blue turned red for 敌人, colours
// outside the ranges kept), the 法皇 palettes' red shift by faction, and the choice between the two by
// the palette's folder.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "DataBase/SO_ColorChart.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/core/LogSink.h"

namespace {

using namespace Marovane::Runtime;
using Ostrel::Utility::DebugUtil;

constexpr Color32 CLEAR{0, 0, 0, 0};
constexpr Color32 BLUE{82, 82, 204, 255};  // hue 240, saturation 60 %, value 80 %
constexpr Color32 DEEP_BLUE{31, 58, 147, 255};
constexpr Color32 RED{204, 31, 31, 255};
constexpr Color32 SKIN{240, 200, 160, 255};
constexpr Color32 PALE_BLUE{200, 220, 255, 255};  // saturation below 50 %
constexpr Color32 DARK_BLUE{10, 10, 40, 255};     // value below 20 %

std::shared_ptr<SwapTexture> Texture(const std::string& name, std::vector<Color32> pixels,
                                     bool readable = true) {
    auto t = std::make_shared<SwapTexture>();
    t->name = name;
    t->width = static_cast<int>(pixels.size());
    t->height = 1;
    t->isReadable = readable;
    t->pixels = std::move(pixels);
    return t;
}

SO_ColorChart Palette(EM_Faction faction, std::vector<Color32> colors,
                      const std::string& folder = "palettes/剑士") {
    SO_ColorChart p;
    p.faction = faction;
    p.assetFolder = folder;
    p.colorChart = std::move(colors);
    return p;
}

TEST(PaletteAuthoring, ColoursComeFromTheTexturesInPixelOrderOnce) {
    SO_ColorChart p = Palette(EM_Faction::玩家, {RED});
    p.LoadColorsFromTextures(
        {Texture("a", {BLUE, Color32{1, 2, 3, 0}, SKIN, BLUE}), Texture("b", {SKIN, RED})});
    EXPECT_EQ(p.colorChart, (std::vector<Color32>{BLUE, SKIN, RED}));
    EXPECT_EQ(p.ColorChartCount(), 3);

    engine::LogCapture log;
    p.LoadColorsFromTexture(nullptr);
    p.LoadColorsFromTexture(Texture("locked", {DEEP_BLUE}, false));
    p.LoadColorsFromTextures({});
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{DebugUtil::AddSign("贴图为空!"),
                                                     DebugUtil::AddSign("贴图 locked 未开启读写 !"),
                                                     DebugUtil::AddSign("贴图为空!")}));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.level, engine::LogLevel::Warning);
    EXPECT_EQ(p.colorChart, (std::vector<Color32>{BLUE, SKIN, RED})) << "nothing loaded, nothing lost";

    SO_ColorChart target = Palette(EM_Faction::敌人, {SKIN});
    p.CopySelfColorsToTarget(target);
    EXPECT_EQ(target.colorChart, p.colorChart);
}

TEST(PaletteAuthoring, ResizingKeepsTheCutColoursForGrowingAgain) {
    SO_ColorChart p = Palette(EM_Faction::玩家, {BLUE, SKIN, RED});
    p.SetColorChartCount(1);
    EXPECT_EQ(p.colorChart, (std::vector<Color32>{BLUE}));
    p[0] = DEEP_BLUE;
    p.SetColorChartCount(4);
    EXPECT_EQ(p.colorChart, (std::vector<Color32>{DEEP_BLUE, SKIN, RED, CLEAR}));
    EXPECT_EQ(p.colorChartCopy, (std::vector<Color32>{DEEP_BLUE, SKIN, RED, CLEAR}));
    p.SetColorChartCount(0);
    EXPECT_EQ(p.ColorChartCount(), 0);
}

TEST(PaletteAuthoring, TheHueShiftMovesOnlyColoursInsideTheRanges) {
    struct Case {
        EM_Faction faction;
        Color32 blue;  // what BLUE becomes
    } cases[] = {
        {EM_Faction::敌人, {204, 31, 31, 255}},   // hue 360 capped at 1, saturation 85 %, value 80 %
        {EM_Faction::友方, {67, 166, 67, 255}},   // hue 120, value 65 %
        {EM_Faction::中立, {204, 31, 204, 255}},  // hue 300, saturation 85 %
        {EM_Faction::玩家, BLUE},                 // no shift
        {EM_Faction::无, BLUE},
    };
    for (const auto& c : cases) {
        SO_ColorChart p = Palette(c.faction, {BLUE, SKIN, PALE_BLUE, DARK_BLUE, RED});
        p.SwapColorChart();
        EXPECT_EQ(p.colorChart, (std::vector<Color32>{c.blue, SKIN, PALE_BLUE, DARK_BLUE, RED}))
            << EnumName(c.faction);
    }
    SO_ColorChart wrong = Palette(static_cast<EM_Faction>(7), {BLUE});
    EXPECT_THROW(wrong.SwapColor(), std::out_of_range);
}

TEST(PaletteAuthoring, The法皇PalettesTurnTheirRedsByFaction) {
    struct Case {
        EM_Faction faction;
        Color32 red;
    } cases[] = {
        {EM_Faction::玩家, {31, 146, 204, 255}},  // hue 200
        {EM_Faction::友方, {31, 204, 60, 255}},   // hue 130
        {EM_Faction::中立, {107, 11, 204, 255}},  // hue 270, saturation + 10 %
        {EM_Faction::敌人, RED},
    };
    for (const auto& c : cases) {
        SO_ColorChart p = Palette(c.faction, {RED, BLUE, SKIN}, "palettes/法皇");
        p.SwapColorChart();
        EXPECT_EQ(p.colorChart, (std::vector<Color32>{c.red, BLUE, SKIN})) << EnumName(c.faction);
    }
    SO_ColorChart wrong = Palette(static_cast<EM_Faction>(5), {RED}, "palettes/法皇");
    EXPECT_THROW(wrong.SwapColorBoss(), std::out_of_range);
}

}  // namespace
