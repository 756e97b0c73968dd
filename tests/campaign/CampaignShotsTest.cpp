// Pins what a player sees of each level of the campaign in a real 1920 x 1080 window, the story lines
// on: the opening story's first line (the dialogue window's frame, the light line, the speaker's name
// in yellow, the speaking role's framed portrait over the map, brighter than the listener's when two
// stand) and the level's first duel (both panels' green HP bars,
// the figures in their factions' colours). Level 1 is begun from a new game, each later one entered
// from the camp with the whole party. OSTREL_CAMPAIGN_SHOTS=DIR keeps the pictures (the script
// keeps them in build/campaign_shots). Without a display the test is skipped;
// tests/scripts/campaign_shots.sh runs it under Xvfb.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "DataBase/SO_Config.h"
#include "DataBase/SO_Level.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_Setting.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "UI/Battle/UI_DuelPrepare_Controller.h"
#include "UI/Camp/UI_SetOriginPosition_Controller.h"
#include "UI/Map/UI_Map_Controller.h"
#include "UI/Menu/UI_Study_Controller.h"
#include "UI/Window/UI_Dialog_Controller.h"
#include "UI/Window/UI_Dialog_View.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "Utility/Runtime/Input/MobileInputUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "support/WindowShotFixture.h"

using namespace Marovane::Runtime;
using testing_support::Box;
using testing_support::ShotPicture;

namespace {

class CampaignShots : public testing_support::WindowShotFixture {
protected:
    CampaignShots() : WindowShotFixture({.name = "campaign", .clearGlobals = true}) {}
    void SetUp() override {
        WindowShotFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(CloseTheOpening());
        auto& s = Global::SETTING->SetData();
        s.关卡剧情 = true;
        s.新手教程 = true;
    }
    bool FramesUntil(const std::function<bool()>& done, int budget) {
        for (int i = 0; i < budget; ++i) {
            if (done()) return true;
            rt->RunFrame();
        }
        return done();
    }
    template <class T>
    T* OpenWindow() {
        for (const auto& kv : Global::UI->UI->Window().uiPool())
            if (kv.second.isOpen)
                if (auto* w = dynamic_cast<T*>(kv.second.window.get())) return w;
        return nullptr;
    }
    static std::string State() {
        auto* s = Global::OPERATE->FSM.CurrentState;
        return s && s->hasEnter ? s->ID.shortName : std::string();
    }
    // The level entered: level 1 from a new game, a later one from the camp of the one before.
    void Enter(int level) {
        if (level == 1) {
            Global::DATA->StartNewGame();
            return;
        }
        Global::OPERATE->Stop();
        Global::ROLE->Reset();
        Global::MAP->ClearMap();
        Global::DATA->CurrentLevelID = level - 1;
        Global::DATA->SetTurnNumberEnterPrepare();
        for (const auto& p : Global::ROLE->Players().Values()) p->IsGoMap = true;
        Global::DATA->EnterNextLevel();
        ASSERT_TRUE(FramesUntil(
            [] { return dynamic_cast<UI_SetOriginPosition_Controller*>(Global::UI->UI->Panel().current()); }, 120));
        dynamic_cast<UI_SetOriginPosition_Controller*>(Global::UI->UI->Panel().current())
            ->OnButtonClick_StartGame();
    }

    // The story's first line shown whole, as a player's tap shows it.
    UI_Dialog_Controller* FirstLine() {
        UI_Dialog_Controller* d = nullptr;
        FramesUntil(
            [&] {
                if (auto* study = OpenWindow<UI_Study_Controller>()) study->view->关闭->Click();
                d = OpenWindow<UI_Dialog_Controller>();
                return d && d->isWordTyping();
            },
            2400);
        if (!d) return nullptr;
        Ostrel::Utility::MobileInputUtil::isClickBegin = true;
        Frames(1);
        Ostrel::Utility::MobileInputUtil::isClickBegin = false;
        Frames(30);
        return d;
    }
    // The rest of the story and every window closed, up to the player's turn.
    bool ToPlayerTurn() {
        return FramesUntil(
            [&] {
                if (auto* d = OpenWindow<UI_Dialog_Controller>()) {
                    if (d->isWordTyping()) {
                        Ostrel::Utility::MobileInputUtil::isClickBegin = true;
                        Frames(1);
                        Ostrel::Utility::MobileInputUtil::isClickBegin = false;
                        if (d->dialogView->关闭->interactable) d->OnClickOK();
                    }
                } else if (auto* study = OpenWindow<UI_Study_Controller>()) {
                    study->view->关闭->Click();
                } else if (auto* tip = OpenWindow<UI_Tip_Controller>()) {
                    tip->OnClickOK();
                }
                return State() == "State_SelectTerrain" &&
                       dynamic_cast<UI_Map_Controller*>(Global::UI->UI->Panel().current()) &&
                       !Global::OPERATE->FSM.IsPause;
            },
            6000);
    }
    // The hero challenges the enemy nearest him from beside him, through the preparation page.
    bool FirstDuel() {
        auto hero = Global::ROLE->GetHero();
        if (!hero) return false;
        std::shared_ptr<Role> target;
        int best = 1 << 20;
        for (const auto& r : Global::ROLE->Robots().Values()) {
            if (r->Faction != EM_Faction::敌人 || r->IsDead) continue;
            const int d = std::abs(r->CellPosCurrent.x - hero->CellPosCurrent.x) +
                          std::abs(r->CellPosCurrent.y - hero->CellPosCurrent.y);
            if (d < best) best = d, target = r;
        }
        if (!target) return false;
        for (Vector2Int step : {Vector2Int{1, 0}, Vector2Int{-1, 0}, Vector2Int{0, 1}, Vector2Int{0, -1}}) {
            Vector2Int beside{hero->CellPosCurrent.x + step.x, hero->CellPosCurrent.y + step.y};
            std::shared_ptr<Role> there;
            if (!Global::MAP->IsInMapRange(beside) || Global::ROLE->HadRole(beside, there)) continue;
            Global::ROLE->Teleport(target, beside);
            target->CellPosCurrent = beside;
            break;
        }
        Global::DUEL->challenger = hero;
        Global::DUEL->acceptor = target;
        auto* prepare = Global::UI->UI->Panel().Open<UI_DuelPrepare_Controller>();
        if (!prepare) return false;
        Frames(10);
        prepare->OnClickStart();
        Frames(40);
        return true;
    }
};

TEST_F(CampaignShots, EachLevelsOpeningStoryAndFirstDuel) {
    const int levels = SO_Config::CONFIG->MAX_ACCESS_LEVEL;
    ASSERT_GE(levels, 1);
    for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        Enter(level);
        if (HasFatalFailure()) return;
        auto* d = FirstLine();
        ASSERT_NE(d, nullptr) << "no story at the level's opening";
        ASSERT_TRUE(FramesUntil([d] { return d->dialogView->关闭->interactable; }, 300)) << "the line shown whole";
        {
            ShotPicture s = Shot("level" + std::to_string(level) + "_story");
            // The speaking role's portrait: alone in the middle, or the brighter of the two.
            auto* v = d->dialogView;
            const bool two = !v->中间人物->gameObject()->activeSelf();
            const bool leftSpeaks = v->左对话框->activeSelf();
            const Box middle{768, 328, 1152, 712}, left{207, 328, 591, 712}, right{1329, 328, 1713, 712};
            const Box portrait = !two ? middle : leftSpeaks ? left : right;
            const Box picture{portrait.x0 + 14, portrait.y0 + 14, portrait.x1 - 14, portrait.y1 - 14};
            const Box window{80, 770, 1840, 1045}, line{100, 790, 1200, 860};
            const Box name = leftSpeaks ? Box{160, 716, 520, 778} : Box{1000, 700, 1920, 790};
            auto yellow = [](const engine::Color32& p) { return p.r > 200 && p.g > 170 && p.b < 120; };
            // The map's grass: a dark yellowish green.
            auto grass = [](const engine::Color32& p) {
                return p.g > p.r + 25 && p.g > p.b + 40 && p.b < 80 && p.g < 160;
            };
            EXPECT_GT(s.Gold(window), 1000) << "the dialogue window's frame";
            EXPECT_GT(s.Light(line), 1500) << "the line";
            EXPECT_GT(s.Count(name, yellow), 200) << "the speaker's name";
            EXPECT_GT(s.Light(portrait) - s.Light(picture), 1000) << "the portrait's frame";
            EXPECT_GE(s.Colours(picture), 3) << "the portrait";
            EXPECT_LT(s.Count(picture, grass), 500) << "the map shows through the portrait";
            if (two) {
                const Box other = leftSpeaks ? right : left;
                const Box otherPicture{other.x0 + 14, other.y0 + 14, other.x1 - 14, other.y1 - 14};
                auto bright = [](const engine::Color32& p) { return p.r + p.g + p.b > 300; };
                EXPECT_GT(s.Count(picture, bright), 2 * s.Count(otherPicture, bright) + 1000)
                    << "the listener's portrait is the darker";
            }
        }
        ASSERT_TRUE(ToPlayerTurn()) << "in " << State();
        ASSERT_TRUE(FirstDuel());
        {
            ShotPicture s = Shot("level" + std::to_string(level) + "_duel");
            auto green = [](const engine::Color32& p) { return p.g > 150 && p.g > p.r + 50 && p.g > p.b + 50; };
            EXPECT_GT(s.Count({0, 780, 960, 1080}, green), 1500) << "left HP bar";
            EXPECT_GT(s.Count({960, 780, 1920, 1080}, green), 1500) << "right HP bar";
            EXPECT_GT(s.Count({560, 480, 1150, 700},
                              [](const engine::Color32& p) { return p.b > 150 && p.r < 80; }),
                      500)
                << "the hero's figure in the player's blue";
            EXPECT_GT(s.Count({1150, 480, 1500, 700},
                              [](const engine::Color32& p) { return p.r > 180 && p.g < 60 && p.b < 90; }),
                      500)
                << "the enemy's figure in red";
        }
        // The duel left as it is: the next level is entered from the camp.
        Global::UI->UI->Panel().CloseAll();
        Frames(10);
    }
}

}  // namespace
