// Pins palette swapping: the recolouring of a few pixels (mapped, unknown and transparent ones), the
// sprite's own texture when the faction's palette is the drawing palette, the 待机 palettes of an ended
// unit, one shared cached texture for two units of the same job and faction, the 法皇 tag drawing in
// the enemy palette (so the player side is the recoloured one), a shorter target palette, a
// disabled renderer left alone, and the own texture coming back when the swapper is re-initialised.
#include <gtest/gtest.h>

#include "ColorChart/ColorChartCache.h"
#include "ColorChart/ColorChartTransformer.h"
#include "UnitFixture.h"

namespace unit_tests {
namespace {

// Checks how a unit's sprite is recoloured by exchanging one palette for another. SetUp gives two
// jobs a full set of palettes and a four-pixel texture; Draw then builds a unit with its renderer
// and calls Init with job and faction. Nothing is recoloured until LateUpdate runs, which looks at
// the unit's state and at the renderer's sprite and enabled flag, so the tests change those and
// call it again. Recoloured textures land in ColorChartCache, which the units share, so the
// expected counts rely on an empty cache at the start of a test.
constexpr Color32 R1{200, 0, 0, 255}, R2{120, 0, 0, 255};
// The neutral palettes hold the enemy colours in reverse order, so a mix-up of the two factions
// shows in the first pixel.
constexpr Color32 B1{0, 0, 200, 255}, B2{0, 0, 120, 255};
constexpr Color32 G1{90, 90, 90, 255}, G2{60, 60, 60, 255};
constexpr Color32 D1{30, 30, 90, 255}, D2{20, 20, 60, 255};
// HIDDEN has colour values but alpha 0, which lets a test tell a blanked pixel from one that was
// merely copied.
constexpr Color32 GREEN{0, 255, 0, 255}, HIDDEN{10, 20, 30, 0};

std::shared_ptr<SO_ColorChart> Palette(const std::string& name, std::vector<Color32> colors) {
    auto p = std::make_shared<SO_ColorChart>();
    p->name = name;
    p->colorChart = std::move(colors);
    return p;
}

class ColorChartTest : public UnitTest {
protected:
    void SetUp() override {
        UnitTest::SetUp();
        for (EM_Job id : {EM_Job::剑士, EM_Job::法皇}) {
            auto j = AddJobAsset(id);
            const std::string n = EnumName(id);
            j->颜色映射表玩家 = Palette(n + "_玩家", {R1, R2});
            j->颜色映射表友方 = Palette(n + "_友方", {G1});  // shorter than the source
            j->颜色映射表敌人 = Palette(n + "_敌人", {B1, B2});
            j->颜色映射表中立 = Palette(n + "_中立", {B2, B1});
            // Equal to the active player palette, so an ended player unit has nothing to exchange
            // and keeps its own texture.
            j->颜色映射表玩家待机 = Palette(n + "_玩家待机", {R1, R2});
            j->颜色映射表友方待机 = Palette(n + "_友方待机", {G2, G1});
            j->颜色映射表敌人待机 = Palette(n + "_敌人待机", {D1, D2});
            j->颜色映射表中立待机 = Palette(n + "_中立待机", {D2, D1});
        }
        // The tag in this list, set here for one job, is what moves the drawing palette from
        // player to enemy.
        SO_Job::DB().At(EM_Job::法皇)->jobTypeList = {EM_JobTag::魔法, EM_JobTag::法皇};
        texture = std::make_shared<SwapTexture>();
        texture->name = "job_idle_剑士";
        texture->width = 2;
        texture->height = 2;
        texture->wrapMode = 1;
        texture->filterMode = 0;
        texture->pixels = {R1, R2, HIDDEN, GREEN};
    }
    struct Drawn {
        std::shared_ptr<Robot> unit;
        std::shared_ptr<SwapSpriteRenderer> renderer;
    };
    // Without a sprite argument the renderer gets the shared player-coloured texture. The renderer
    // is returned too, because the tests read the drawn result from it.
    Drawn Draw(EM_Job job, EM_Faction faction, std::shared_ptr<const SwapTexture> sprite = nullptr) {
        Drawn d{MakeRobot(1, faction, {0, 0}), std::make_shared<SwapSpriteRenderer>()};
        d.renderer->sprite = sprite ? sprite : texture;
        d.unit->GetColorChartTransformer().Init(job, faction, d.renderer);
        return d;
    }
    std::shared_ptr<SwapTexture> texture;
};

TEST_F(ColorChartTest, RecoloursMappedPixelsKeepsOthersAndBlanksTransparentOnes) {
    Drawn d = Draw(EM_Job::剑士, EM_Faction::敌人);
    d.unit->GetColorChartTransformer().LateUpdate(*d.unit);
    auto shown = d.renderer->DrawnTexture();
    ASSERT_NE(shown, texture);
    // Entries are matched by position in the palettes: R1 is first in the source, so it becomes
    // B1, and R2 becomes B2. GREEN is in no palette and passes through.
    EXPECT_EQ(shown->pixels, (std::vector<Color32>{B1, B2, Color32{0, 0, 0, 0}, GREEN}));
    EXPECT_EQ(shown->width, 2);
    EXPECT_EQ(shown->wrapMode, 1);
    EXPECT_EQ(texture->pixels[0], R1) << "the source texture is untouched";
    EXPECT_EQ(ColorChartCache::Count(), 1u);
}

TEST_F(ColorChartTest, PlayerPaletteShowsTheOwnTextureActiveOrNot) {
    Drawn d = Draw(EM_Job::剑士, EM_Faction::玩家);
    d.unit->GetColorChartTransformer().LateUpdate(*d.unit);
    EXPECT_EQ(d.renderer->DrawnTexture(), texture);
    d.unit->IsActive = false;
    d.unit->GetColorChartTransformer().LateUpdate(*d.unit);
    EXPECT_EQ(d.renderer->DrawnTexture(), texture);
    EXPECT_FALSE(d.renderer->HasPropertyBlock());
    // Source and target colours agree in both states, so no texture is built and the cache stays
    // empty.
    EXPECT_EQ(ColorChartCache::Count(), 0u);
}

TEST_F(ColorChartTest, TwoUnitsOfOneJobAndFactionShareOneTextureAndEndedUnitsTurnToTheIdlePalettes) {
    Drawn a = Draw(EM_Job::剑士, EM_Faction::敌人);
    Drawn b = Draw(EM_Job::剑士, EM_Faction::敌人);
    a.unit->GetColorChartTransformer().LateUpdate(*a.unit);
    b.unit->GetColorChartTransformer().LateUpdate(*b.unit);
    EXPECT_EQ(a.renderer->DrawnTexture(), b.renderer->DrawnTexture());
    EXPECT_EQ(ColorChartCache::Count(), 1u);

    // Ending the turn switches source and target together to the idle palettes. The first call
    // adds a second cached texture, and the repeated call must reuse it, leaving the count at 2.
    b.unit->IsActive = false;
    b.unit->GetColorChartTransformer().LateUpdate(*b.unit);
    b.unit->GetColorChartTransformer().LateUpdate(*b.unit);
    EXPECT_EQ(b.renderer->DrawnTexture()->pixels[0], D1);
    EXPECT_EQ(ColorChartCache::Count(), 2u);
    EXPECT_EQ(b.unit->GetColorChartTransformer().sourceColorChart->name, "剑士_玩家待机");
}

TEST_F(ColorChartTest, A法皇JobIsDrawnInTheEnemyPalette) {
    auto bossSprite = std::make_shared<SwapTexture>(*texture);
    bossSprite->name = "job_idle_法皇";
    // The sprite is painted in enemy colours to fit its source palette; with R1 and R2 in it, the
    // player side would find nothing to map.
    bossSprite->pixels = {B1, B2, GREEN, HIDDEN};
    Drawn enemy = Draw(EM_Job::法皇, EM_Faction::敌人, bossSprite);
    enemy.unit->GetColorChartTransformer().LateUpdate(*enemy.unit);
    EXPECT_EQ(enemy.renderer->DrawnTexture(), bossSprite);

    Drawn player = Draw(EM_Job::法皇, EM_Faction::玩家, bossSprite);
    player.unit->GetColorChartTransformer().LateUpdate(*player.unit);
    EXPECT_EQ(player.renderer->DrawnTexture()->pixels, (std::vector<Color32>{R1, R2, GREEN, Color32{}}));
}

TEST_F(ColorChartTest, AShorterTargetPaletteLeavesTheRestUnchanged) {
    // The friendly palette has one entry for two source colours: R1 becomes G1, while R2 has no
    // partner and stays.
    Drawn d = Draw(EM_Job::剑士, EM_Faction::友方);
    d.unit->GetColorChartTransformer().LateUpdate(*d.unit);
    EXPECT_EQ(d.renderer->DrawnTexture()->pixels, (std::vector<Color32>{G1, R2, Color32{}, GREEN}));
}

TEST_F(ColorChartTest, ADisabledRendererIsLeftAloneAndReInitRestoresTheOwnTexture) {
    Drawn d = Draw(EM_Job::剑士, EM_Faction::中立);
    // The swapper must not touch a disabled renderer, and it has to catch up by itself once the
    // renderer is enabled again.
    d.renderer->enabled = false;
    d.unit->GetColorChartTransformer().LateUpdate(*d.unit);
    EXPECT_FALSE(d.renderer->HasPropertyBlock());
    d.renderer->enabled = true;
    d.unit->GetColorChartTransformer().LateUpdate(*d.unit);
    EXPECT_EQ(d.renderer->DrawnTexture()->pixels[0], B2);

    // The renderer still carries the neutral colours here. Init for the player side must drop that
    // property block, or the old recolouring would stay visible.
    d.unit->GetColorChartTransformer().Init(EM_Job::剑士, EM_Faction::玩家, d.renderer);
    d.unit->GetColorChartTransformer().LateUpdate(*d.unit);
    EXPECT_EQ(d.renderer->DrawnTexture(), texture);
    EXPECT_EQ(d.unit->GetColorChartTransformer().swapColorMaterialBlock, nullptr);

    // A renderer without a sprite is a valid state: LateUpdate has to get through it and draw
    // nothing.
    d.renderer->sprite = nullptr;
    d.unit->GetColorChartTransformer().LateUpdate(*d.unit);
    EXPECT_EQ(d.renderer->DrawnTexture(), nullptr);
}

}  // namespace
}  // namespace unit_tests
