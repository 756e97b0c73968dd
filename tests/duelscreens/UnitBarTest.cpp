// Pins the unit bar on the map, on the units' own template: both layers' range and the ticks follow
// the maximum HP; a loss turns the middle layer the damage colour, the front layer jumps and the
// middle closes the gap over 1 s, a gain the other way round in the heal colour; the number shows
// the change in green or red; a change of 0 moves nothing; the faction's bar look and colours (a
// temporary member its own), and the refusal of a faction outside the four.
#include <gtest/gtest.h>

#include "Data/Role/Player.h"
#include "DuelScreensFixture.h"
#include "UI/Battle/UI_CalibrationGraphic.h"
#include "UI/View/UI_Role_View.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace duelscreens_tests {
namespace {

class UnitBarTest : public DuelScreensTest {};

TEST_F(UnitBarTest, LossAndGainJumpTweenColourAndNumber) {
    UI_Role_View* v = hero->ViewRoot.get();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->血条前景层 && v->血条中间层 && v->血条中间层图 && v->calibrationGraphic && v->healNumber);
    const int max = hero->九维生命值上限;
    ASSERT_GT(max, 10);
    hero->UpdateHpBar();
    EXPECT_EQ(v->血条前景层->maxValue(), float(max));
    EXPECT_EQ(v->血条中间层->value(), float(max));
    EXPECT_EQ(v->calibrationGraphic->maxValue, max);

    hero->UpdateHp(-8, true);
    EXPECT_EQ(v->血条中间层图->color, v->扣血色(*hero));
    EXPECT_EQ(v->血条前景层->value(), float(max - 8));
    EXPECT_EQ(v->血条中间层->value(), float(max));
    EXPECT_EQ(v->healNumber->text, "-8");
    EXPECT_EQ(v->healNumber->color, (engine::Color{1, 0, 0, 1}));
    EXPECT_TRUE(v->healNumberTip->activeSelf());
    eng->Step(32);  // half a second: half way
    EXPECT_NEAR(v->血条中间层->value(), float(max) - 4, 0.2f);
    eng->Step(34);
    EXPECT_EQ(v->血条中间层->value(), float(max - 8));

    hero->UpdateHp(5, true);
    EXPECT_EQ(v->血条中间层图->color, v->回血色(*hero));
    EXPECT_EQ(v->血条中间层->value(), float(max - 3));
    EXPECT_EQ(v->血条前景层->value(), float(max - 8));
    EXPECT_EQ(v->healNumber->text, "5");
    EXPECT_EQ(v->healNumber->color, (engine::Color{0, 1, 0, 1}));
    eng->Step(66);
    EXPECT_EQ(v->血条前景层->value(), float(max - 3));

    v->healNumber->setText("");
    hero->UpdateHp(0, true);
    eng->Step(66);
    EXPECT_EQ(v->血条前景层->value(), float(max - 3));
    EXPECT_EQ(v->healNumber->text, "");
}

TEST_F(UnitBarTest, LooksAndColoursByFaction) {
    UI_Role_View* v = hero->ViewRoot.get();
    v->玩家 = {"look_player", {0, 1, 0, 1}, {1, 0, 0, 1}};
    v->临时加入 = {"look_temp", {0, 0.5f, 0, 1}, {0.5f, 0, 0, 1}};
    v->敌人 = {"look_enemy", {0, 0.25f, 0, 1}, {0.25f, 0, 0, 1}};
    v->友军.sprite = "look_friend";
    v->中立.sprite = "look_neutral";
    for (auto [faction, temp, look] :
         {std::tuple{EM_Faction::玩家, false, "look_player"}, std::tuple{EM_Faction::玩家, true, "look_temp"},
          std::tuple{EM_Faction::友方, false, "look_friend"},
          std::tuple{EM_Faction::敌人, false, "look_enemy"},
          std::tuple{EM_Faction::中立, false, "look_neutral"}}) {
        v->InitHpBar(faction, temp);
        EXPECT_EQ(v->hpBarLook, look);
    }
    EXPECT_THROW(v->InitHpBar(EM_Faction::无), std::out_of_range);

    auto temp = std::make_shared<Player>(true, true, 77, 20, "临时", EM_Gender::男性, hero->Database, nullptr,
                                         false, "", 0, 1, EM_Faction::玩家, SeedInfo{}, Vector2Int{5, 5}, 0,
                                         false, false, true, false, std::vector<EM_Skill>{});
    EXPECT_EQ(v->回血色(*hero), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(v->扣血色(*temp), (engine::Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(v->扣血色(*enemy), (engine::Color{0.25f, 0, 0, 1}));
}

}  // namespace
}  // namespace duelscreens_tests
