// Pins that units on the level map are drawn in their faction's colours: an enemy placed in war is
// handed its drawn sprite, so its late update leaves the drawing renderer showing the sprite
// recoloured from the job's drawing palette to its enemy palette (every pixel of a drawing-palette
// colour becomes the enemy colour of the same index, others unchanged), through one cached texture;
// an ended enemy switches to the 待机 palettes; a player unit of an ordinary job keeps its drawn
// texture while one of a job drawn in the enemy palette (法皇) is recoloured to the player's; and a unit that
// should be recoloured but draws no sprite is reported once.
#include <gtest/gtest.h>

#include "ColorChart/ColorChartCache.h"
#include "DataBase/SO_ColorChart.h"
#include "DataBase/SO_Job.h"
#include "UI/View/UI_Role_View.h"
#include "UnitsFixture.h"
#include "engine/core/LogSink.h"
#include "engine/render/SpriteRenderer.h"

namespace units_tests {
namespace {

class PaletteFeedTest : public UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        ColorChartCache::Clear();
        data.SetTurnNumberEnterMap();
    }
    std::shared_ptr<Role> Place(EM_Role id, EM_Faction faction, Vector2Int cell) {
        auto unit = roles.NewRole(Origin(id, faction), cell, true);
        eng->Step();  // the animator gives the sprite its first frame
        return unit;
    }
    static engine::SpriteRenderer& Drawing(const Role& unit) { return *unit.ViewRoot->spriteRenderer; }

    // Each pixel of the drawn texture as the swap from one palette to the other makes it.
    static void ExpectRecoloured(const engine::Texture& own, const engine::Texture& shown,
                                 const SO_ColorChart& from, const SO_ColorChart& to) {
        ASSERT_EQ(own.width(), shown.width());
        ASSERT_EQ(own.height(), shown.height());
        const auto& a = own.GetPixels32();
        const auto& b = shown.GetPixels32();
        int mapped = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            const Color32 c{a[i].r, a[i].g, a[i].b, a[i].a};
            engine::Color32 want = a[i];
            if (c.a == 0) {
                want = {0, 0, 0, 0};
            } else if (int k = from.IndexOf(c); k >= 0 && k < to.ColorChartCount()) {
                want = {to[k].r, to[k].g, to[k].b, to[k].a};
                mapped += !(to[k] == c);
            }
            ASSERT_EQ(b[i], want) << "pixel " << i;
        }
        EXPECT_GT(mapped, 20) << "the sprite shows colours of the drawing palette that change";
    }
};

TEST_F(PaletteFeedTest, AnEnemyIsDrawnInItsFactionsColoursAndTurnsToTheIdleOnesWhenEnded) {
    auto enemy = Place(EM_Role::Soldier_剑士, EM_Faction::敌人, {9, 6});
    ASSERT_TRUE(enemy->ViewRoot);
    ASSERT_NE(Drawing(*enemy).sprite, nullptr);
    roles.OnLateUpdate();
    const SO_Job& job = *enemy->Job;
    const engine::TexturePtr own = Drawing(*enemy).sprite->texture;
    ASSERT_NE(Drawing(*enemy).textureOverride, nullptr);
    EXPECT_EQ(Drawing(*enemy).drawnTexture(), Drawing(*enemy).textureOverride);
    ExpectRecoloured(*own, *Drawing(*enemy).textureOverride, *job.颜色映射表玩家, *job.颜色映射表敌人);
    EXPECT_TRUE(enemy->ViewRoot->roleSpriteRenderer->HasPropertyBlock());
    EXPECT_EQ(ColorChartCache::Count(), 1u);

    // The same frame again: the cached copy, the same engine texture.
    const engine::TexturePtr first = Drawing(*enemy).textureOverride;
    roles.OnLateUpdate();
    EXPECT_EQ(Drawing(*enemy).textureOverride, first);
    EXPECT_EQ(ColorChartCache::Count(), 1u);

    enemy->IsActive = false;
    roles.OnLateUpdate();
    ExpectRecoloured(*own, *Drawing(*enemy).textureOverride, *job.颜色映射表玩家待机,
                     *job.颜色映射表敌人待机);
    EXPECT_EQ(ColorChartCache::Count(), 2u);
}

TEST_F(PaletteFeedTest, APlayerUnitKeepsItsDrawnTexture) {
    auto hero = Place(EM_Role::齐格菲, EM_Faction::玩家, {2, 2});
    ASSERT_NE(hero->Job->id, EM_Job::法皇);
    roles.OnLateUpdate();
    EXPECT_EQ(Drawing(*hero).textureOverride, nullptr);
    EXPECT_EQ(Drawing(*hero).drawnTexture(), Drawing(*hero).sprite->texture);
    EXPECT_EQ(ColorChartCache::Count(), 0u);

    // A player unit of a job drawn in the enemy palette is recoloured to the player's.
    auto pope = Place(EM_Role::耶克撒_法皇, EM_Faction::玩家, {4, 3});
    ASSERT_EQ(pope->Job->id, EM_Job::法皇);
    roles.OnLateUpdate();
    ASSERT_NE(Drawing(*pope).textureOverride, nullptr);
    EXPECT_EQ(Drawing(*pope).sprite->texture->name(), "map_法皇") << "the job's own map sheet";
    ExpectRecoloured(*Drawing(*pope).sprite->texture, *Drawing(*pope).textureOverride,
                     *pope->Job->颜色映射表敌人, *pope->Job->颜色映射表玩家);
    EXPECT_EQ(Drawing(*hero).textureOverride, nullptr);
    // As an enemy the same job shows its drawn texture.
    auto enemyPope = Place(EM_Role::耶克撒_法皇, EM_Faction::敌人, {6, 3});
    roles.OnLateUpdate();
    EXPECT_EQ(Drawing(*enemyPope).textureOverride, nullptr);
    EXPECT_EQ(Drawing(*enemyPope).drawnTexture()->name(), "map_法皇");
}

TEST_F(PaletteFeedTest, AUnitWithNothingToRecolourIsReportedOnce) {
    auto enemy = Place(EM_Role::Soldier_战士, EM_Faction::敌人, {14, 7});
    Drawing(*enemy).sprite = nullptr;
    engine::LogCapture log;
    roles.OnLateUpdate();
    roles.OnLateUpdate();
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{Ostrel::Utility::DebugUtil::AddSign(
                               "角色 " + enemy->Name + " 需要换色, 但没有可换色的贴图!")}));
    EXPECT_EQ(ColorChartCache::Count(), 0u);
}

}  // namespace
}  // namespace units_tests
