#pragma once
// The whole game, headless and in process: the start-up scene on the real content with a fresh data
// folder, stepped frame by frame with scripted taps (the events an --input-script gives). The
// opening window is closed once the start-up is done, so taps reach the map. Banners are recorded by
// the faction and turn they show.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Data/Vector2Int.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_Setting.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "Launch/GameApp.h"
#include "Logic/Skills/Skill_一击脱离.h"
#include "UI/Map/UI_Map_Controller.h"
#include "UI/Map/UI_MoveAfterDuel_Controller.h"
#include "UI/Menu/UI_OpenAnime_Controller.h"
#include "UI/Screen/ScreenUtil.h"
#include "UI/Window/UI_Exp_Controller.h"
#include "UI/Window/UI_LevelUp_Controller.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "support/Harness.h"

namespace flow_tests {

using namespace Marovane::Runtime;

class FlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Global::Clear();
        banners().clear();
        GameOptions o;
        o.headless = true;
        o.contentDir = testing_support::ContentDir();
        o.dataDir = testing_support::TempDir("flow");
        PrepareRuntime(e.rt(), o);
        LoadStartupScene(e.rt());
        driver = std::make_unique<engine::InputDriver>(e.rt());
        ASSERT_TRUE(driver->StepUntil([] { return Global::MAIN != nullptr; }, 900).satisfied);
        Global::UI->UI->Window().Close<UI_OpenAnime_Controller>();
        // These tests play the turn flow; level 1's story lines, tips and tutorial are left out (the
        // level events themselves still run; tests/events_flow plays the story and the tutorial).
        Global::SETTING->SetData().关卡剧情 = false;
        Global::SETTING->SetData().新手教程 = false;
        Feature_Message::MESSAGE->Register(EM_MessageID::OnFactionTurnAnimeEnd, &RecordBanner);
    }
    void TearDown() override {
        Logic::Skill_一击脱离::self = nullptr;  // the last move again's unit
        driver.reset();
        Ostrel::UI::ScreenUtil::Reset();
        Global::Clear();
    }

    static std::vector<std::pair<int, EM_Faction>>& banners() {
        static std::vector<std::pair<int, EM_Faction>> b;
        return b;
    }
    static void RecordBanner() {
        banners().push_back({Global::DATA->CurrentTurnNumber, Global::DATA->CurrentTurnFaction});
    }

    static std::string State() {
        auto* s = Global::OPERATE->FSM.CurrentState;
        return s && s->hasEnter ? s->ID.shortName : std::string();
    }
    // Steps until the machine has entered the state; the failure names the state reached.
    void StepToState(const std::string& name, int budget = 900) {
        auto r = driver->StepUntil([&] { return State() == name; }, budget);
        ASSERT_TRUE(r.satisfied) << "waiting for " << name << ", still in " << State() << " after "
                                 << r.frames << " frames";
    }
    // The same, pressing OK on every experience and level-up window that opens on the way, as a
    // player watching the computer's duels does; after a duel of a unit with 一击脱离 the unit
    // stays where it is (a tap on its cell, then 待机 in the move-after-duel window).
    void StepToStateThroughWindows(const std::string& name, int budget) {
        auto r = driver->StepUntil(
            [&] {
                for (const auto& kv : Global::UI->UI->Window().uiPool()) {
                    if (!kv.second.isOpen) continue;
                    if (auto* exp = dynamic_cast<UI_Exp_Controller*>(kv.second.window.get()))
                        exp->OnClickOK();
                    if (auto* up = dynamic_cast<UI_LevelUp_Controller*>(kv.second.window.get()))
                        up->OnClickOK();
                    if (auto* after = dynamic_cast<UI_MoveAfterDuel_Controller*>(kv.second.window.get()))
                        return after->OnClickConfirm(), false;
                }
                if (const auto& mover = Logic::Skill_一击脱离::self; mover && !Logic::Skill_一击脱离::moveOver)
                    TapCell(mover->CellPosCurrent);
                return State() == name;
            },
            budget);
        ASSERT_TRUE(r.satisfied) << "waiting for " << name << ", still in " << State() << " after "
                                 << r.frames << " frames";
    }
    // A tap on the centre of a cell, in design pixels with y down.
    void TapCell(Vector2Int cell) {
        engine::Vector3 s = Global::MAIN_CAMERA->WorldToScreenPoint({cell.x + 0.5f, cell.y + 0.5f, 0});
        const auto size = e.platform().ScreenSize();
        driver->Tap(s.x * 1920.0f / size.x, 1080.0f - s.y * 1080.0f / size.y);
        driver->Step();
    }
    // Puts the first enemy unit beside a cell (to its right, or above it where a unit stands there);
    // the cell it stands on then, or (-1, -1) where the level has no enemy unit.
    Vector2Int PutEnemyBeside(Vector2Int cell) {
        std::shared_ptr<Role> enemy;
        for (const auto& r : Global::ROLE->Robots().Values())
            if (r->Faction == EM_Faction::敌人) {
                enemy = r;
                break;
            }
        if (!enemy) return {-1, -1};
        Vector2Int beside{cell.x + 1, cell.y};
        std::shared_ptr<Role> there;
        if (Global::ROLE->HadRole(beside, there)) beside = {cell.x, cell.y + 1};
        Global::ROLE->Teleport(enemy, beside);
        enemy->CellPosCurrent = beside;
        return beside;
    }
    void NewGameToPlayerTurn() {
        Global::DATA->StartNewGame();
        StepToState("State_SelectTerrain", 1200);
        ASSERT_EQ(Global::DATA->CurrentLevelID, 1);
        ASSERT_EQ(Global::DATA->CurrentTurnNumber, 1);
        ASSERT_NE(Hud(), nullptr);
    }
    template <class T>
    T* Page() {
        return dynamic_cast<T*>(Global::UI->UI->Panel().current());
    }
    UI_Map_Controller* Hud() { return dynamic_cast<UI_Map_Controller*>(Global::UI->UI->Panel().current()); }
    std::shared_ptr<Role> Current() { return Global::ROLE->GetByID(Global::ROLE->CurrentRoleID); }

    testing_support::HeadlessEngine e;
    std::unique_ptr<engine::InputDriver> driver;
};

}  // namespace flow_tests
