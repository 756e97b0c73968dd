// Pins the look of the duel screens in a real 1920 x 1080 window, the game started as the player
// starts it and level 1's units placed: each unit's bar in its faction's colour on the map, the
// enemy faction's turn banner (its red band and light words), the preparation page's forecast (its
// frames and light numbers in both headers), and a duel in progress (both panels' green HP bars,
// the attack order's entries in the top row, both figures on the ground in their factions' colours)
// and two skill effects playing over the figures.
// An enemy 剑士's and an enemy 射手's attack in level 1, taken at the same moment of their clips,
// differ where the figures stand. The experience and level-up windows opened over a duel cover both
// figures (none of their colours shows inside the window's frame) and dim the rest of the page, the
// unit's name and the 确定 label legible. OSTREL_DUEL_SHOTS=DIR keeps the pictures. Without a display the
// test is skipped; tests/scripts/duel_shots.sh runs it under Xvfb.
#include <gtest/gtest.h>

#include "DataBase/SO_Job.h"
#include "DataBase/SO_Level.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_Show.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "UI/Battle/UI_DuelPrepare_Controller.h"
#include "UI/Battle/UI_Duel_Controller.h"
#include "UI/Map/UI_Turn_Controller.h"
#include "UI/Window/UI_Exp_Controller.h"
#include "UI/Window/UI_LevelUp_Controller.h"
#include "engine/anim/Animator.h"
#include "DuelShotFixture.h"
#include "support/WindowShotFixture.h"

using namespace Marovane::Runtime;
using testing_support::Box;
using testing_support::ShotPicture;

namespace {

class DuelShots : public duelscreens_tests::DuelShotFixture {
protected:
    void SetUp() override {
        DuelShotFixture::SetUp();
        if (SetUpFailed()) return;
        ASSERT_EQ(hero->Job->jobName, "剑士");
        Frames(30);
    }
};

TEST_F(DuelShots, BarsBannerForecastAndADuelInProgress) {
    {
        ShotPicture s = Shot("level1_bars");
        const Box all{0, 0, 1920, 1080};
        EXPECT_GT(
            s.Count(all,
                    [](const engine::Color32& p) { return p.r > 180 && p.r > 2 * p.g && p.r > 2 * p.b; }),
            300)
            << "enemy bars";
        EXPECT_GT(
            s.Count(all, [](const engine::Color32& p) { return p.r > 120 && p.b > 120 && 2 * p.g < p.r; }),
            30)
            << "the neutral unit's bar";
    }
    Global::DATA->CurrentTurnFaction = EM_Faction::敌人;
    Global::UI->UI->Panel().Open<UI_Turn_Controller>();
    Frames(12);  // within the banner's 0.3 s in full view (0.1 s to 0.4 s of its 0.5 s)
    {
        ShotPicture s = Shot("turn_enemy");
        EXPECT_GT(
            s.Count({0, 460, 1920, 620},
                    [](const engine::Color32& p) { return p.r > 110 && p.r > 2 * p.g && p.r > 2 * p.b; }),
            100000)
            << "the enemy's red band";
        EXPECT_GT(s.Light({560, 480, 1400, 600}), 800) << "ENEMY PHASE";
    }
    Frames(240);  // the banner has closed

    auto swordsman = Enemy("level1_剑士");
    ASSERT_NE(swordsman, nullptr);
    ASSERT_NE(Prepare(swordsman), nullptr);
    Frames(20);
    {
        ShotPicture s = Shot("prepare_forecast");
        EXPECT_GT(s.Gold({250, 100, 1670, 980}), 2000) << "frames";
        EXPECT_GT(s.Light({300, 160, 900, 560}), 1500) << "the left header's numbers";
        EXPECT_GT(s.Light({1020, 160, 1620, 560}), 1500) << "the right header's numbers";
    }
    auto* prepare = dynamic_cast<UI_DuelPrepare_Controller*>(Global::UI->UI->Panel().current());
    ASSERT_NE(prepare, nullptr);
    prepare->OnClickStart();
    Frames(40);
    {
        ShotPicture s = Shot("duel_in_progress");
        auto green = [](const engine::Color32& p) { return p.g > 150 && p.g > p.r + 50 && p.g > p.b + 50; };
        EXPECT_GT(s.Count({0, 780, 960, 1080}, green), 1500) << "left HP bar";
        EXPECT_GT(s.Count({960, 780, 1920, 1080}, green), 1500) << "right HP bar";
        EXPECT_GT(s.Gold({240, 25, 1680, 120}), 150) << "the attack order's frame";
        EXPECT_GT(s.Count({240, 40, 1680, 110},
                          [](const engine::Color32& p) { return p.r > 200 && p.g > 150 && p.b < 100; }),
                  200)
            << "the entries' blades";
        EXPECT_GT(
            s.Count({560, 480, 1400, 700}, [](const engine::Color32& p) { return p.b > 150 && p.r < 80; }),
            500)
            << "the left figure in the player's blue";
        EXPECT_GT(s.Count({1100, 480, 1500, 700},
                          [](const engine::Color32& p) { return p.r > 180 && p.g < 60 && p.b < 90; }),
                  500)
            << "the right figure in the enemy's red";
    }
    // Two skill effects playing: stars over the left figure's head, the right one's armour breaking.
    const auto& effect = UI_Duel_Controller::DuelEffect;
    ASSERT_NE(effect, nullptr);
    effect->PlayEffectLeft(EM_Skill::眩晕攻击);
    effect->PlayEffectRight(EM_Skill::破甲);
    // The window's clock is the wall clock: time stands still once the effects show, so that a slow
    // frame cannot play them out before the capture.
    Frames(1);
    rt->time().setTimeScale(0);
    Frames(1);
    {
        ShotPicture s = Shot("duel_skill_effect");
        rt->time().setTimeScale(1);
        EXPECT_GT(s.Count({400, 300, 1000, 600},
                          [](const engine::Color32& p) { return p.r > 220 && p.g > 180 && p.b < 140; }),
                  150)
            << "the stars over the left figure";
        EXPECT_GT(s.Count({1000, 380, 1600, 760},
                          [](const engine::Color32& p) { return p.r > 240 && p.g > 140 && p.g < 200 && p.b < 100; }),
                  100)
            << "the right figure's armour breaking";
    }
}

// An enemy 剑士's attack from beside the hero and an enemy 射手's from two cells away, each taken when
// the attacker's result clip is a third played: the right figures must differ.
TEST_F(DuelShots, SwordsmanAndArcherAttacksLookDifferent) {
    std::vector<ShotPicture> shots;
    for (auto [sign, distance] : {std::pair{"level1_剑士", 1}, std::pair{"level1_射手", 2}}) {
        // The duel page is made anew for each duel: the last one was destroyed when it closed.
        auto* page = Global::UI->UI->Panel().Preload<UI_Duel_Controller>();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->duelView()->mainAnime, nullptr);
        auto attacker = Enemy(sign);
        ASSERT_NE(attacker, nullptr);
        Vector2Int cell{hero->CellPosCurrent.x + distance, hero->CellPosCurrent.y};
        Global::ROLE->Teleport(attacker, cell);
        attacker->CellPosCurrent = cell;
        const auto weapons = attacker->UsableAttackWeapons.Values();
        ASSERT_FALSE(weapons.empty());
        attacker->DuelWeapon = weapons.front();
        hero->DuelWeapon = nullptr;
        Global::DUEL->challenger = attacker;
        Global::DUEL->acceptor = hero;
        Global::DATA->CurrentTurnFaction = EM_Faction::敌人;
        // As the computer's duel does: the preparation page, then the duel page.
        auto* prepare = Global::UI->UI->Panel().Open<UI_DuelPrepare_Controller>();
        ASSERT_NE(prepare, nullptr);
        if (prepare->view->gameObject()->activeSelf())
            prepare->OnClickStart();
        else
            Global::UI->UI->Panel().Open<UI_Duel_Controller>();
        engine::Animator* main = page->duelView()->mainAnime;
        bool reached = false;
        for (int f = 0; f < 900 && !reached; ++f) {
            Frames(1);
            const auto info = main->GetCurrentAnimatorStateInfo(0);
            reached = (info.IsName("状态_命中_右") || info.IsName("状态_必杀_右") ||
                       info.IsName("状态_未命中_右")) &&
                      info.normalizedTime >= 0.3f;
        }
        ASSERT_TRUE(reached) << sign << ": the attack";
        shots.push_back(Shot(std::string("attack_") + sign));
        Global::UI->UI->Panel().CloseAll();
        Frames(10);
    }
    EXPECT_GT(shots[0].Differing(shots[1], {760, 300, 1920, 780}), 2000) << "the attackers' figures";
}

// The experience and the level-up window over a duel in progress: drawn over both figures and
// dimming the whole page behind them.
TEST_F(DuelShots, AWindowOverTheDuelCoversAndDimsItsFigures) {
    auto swordsman = Enemy("level1_剑士");
    ASSERT_NE(swordsman, nullptr);
    auto* prepare = Prepare(swordsman);
    ASSERT_NE(prepare, nullptr);
    Frames(20);
    prepare->OnClickStart();
    Frames(40);
    auto blue = [](const engine::Color32& p) { return p.b > 150 && p.r < 80; };
    auto red = [](const engine::Color32& p) { return p.r > 180 && p.g < 60 && p.b < 90; };
    auto green = [](const engine::Color32& p) { return p.g > 150 && p.g > p.r + 50 && p.g > p.b + 50; };
    {
        ShotPicture s = Shot("duel_before_window");
        ASSERT_GT(s.Count({560, 480, 1400, 700}, blue), 500) << "the left figure";
        ASSERT_GT(s.Count({1100, 480, 1500, 700}, red), 500) << "the right figure";
    }
    auto& windows = Global::UI->UI->Window();
    struct Step {
        const char* name;
        bool exp;         // the experience window, else the level-up window
        Box frame;        // the window's frame on the screen
        Box label;        // its 确定 button's label
        Box unitName;     // the unit's name (the experience window's)
    };
    for (const Step& step : {Step{"exp_over_duel", true, {440, 380, 1480, 700}, {1190, 616, 1390, 664}, {440, 630, 680, 670}},
                             Step{"levelup_over_duel", false, {460, 260, 1460, 820}, {1170, 740, 1370, 788}, {}}}) {
        if (step.exp)
            windows.Open<UI_Exp_Controller>(UI_Exp_Controller::ExpParam(hero, 30));
        else
            windows.Open<UI_LevelUp_Controller>(std::shared_ptr<Role>(hero));
        Frames(30);
        ShotPicture s = Shot(step.name);
        EXPECT_LT(s.Count(step.frame, blue), 20) << step.name << ": the left figure shows through";
        EXPECT_LT(s.Count(step.frame, red), 20) << step.name << ": the right figure shows through";
        EXPECT_GT(s.Light(step.label), 100) << step.name << ": 确定";
        if (step.exp) EXPECT_GT(s.Light(step.unitName), 150) << "the unit's name";
        EXPECT_EQ(s.Count({0, 780, 1920, 1080}, green), 0) << step.name << ": the HP bars undimmed";
        EXPECT_EQ(s.Count({0, 0, 1920, 1080}, red), 0) << step.name << ": an undimmed red figure";
        if (step.exp)
            windows.Close<UI_Exp_Controller>();
        else
            windows.Close<UI_LevelUp_Controller>();
        Frames(5);
    }
}

}  // namespace
