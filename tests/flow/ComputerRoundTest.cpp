// Level 1's first round of computer turns (the ally's and the enemy's, and the neutral's when its unit
// is left), from the end of the player's first turn to the player's turn 2, as a player watching it
// sees it: the player's units end where they stand, every experience and level-up window is closed
// as it opens. The round fits in 20 s of the game's clock (1,200 frames at 60 fps; it took 35 s, then
// 25 s with its four duels, before the walks, the camera, the banners and the duel clips were made
// brisker). Each frame is counted under what the screen shows (a walk, a forced camera move, a duel
// state, a window, the turn banner, or the waits between them) and the counts are printed, so the
// test also says where the time goes.
#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "Feature/Feature_Camera/Feature_Camera_Mobile.h"
#include "Feature/Feature_Robot.h"
#include "Feature/Feature_Show.h"
#include "FlowFixture.h"
#include "UI/Battle/UI_DuelPrepare_Controller.h"
#include "UI/Battle/UI_Duel_Controller.h"
#include "UI/Map/UI_Turn_Controller.h"

namespace flow_tests {
namespace {

std::string Demangled(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    std::string s = status == 0 && d ? d.get() : name;
    const size_t colon = s.rfind("::");
    return colon == std::string::npos ? s : s.substr(colon + 2);
}

class ComputerRoundTest : public FlowTest {
protected:
    // What the screen shows in this frame.
    static std::string WhatShows() {
        auto* panel = Global::UI->UI->Panel().current();
        if (dynamic_cast<UI_Duel_Controller*>(panel)) {
            auto* s = Global::SHOW ? Global::SHOW->FSM.CurrentState : nullptr;
            return "duel " + (s ? s->ID.shortName : std::string("(no state)"));
        }
        if (dynamic_cast<UI_DuelPrepare_Controller*>(panel)) return "duel preparation";
        if (dynamic_cast<UI_Turn_Controller*>(panel)) return "turn banner";
        for (const auto& kv : Global::UI->UI->Window().uiPool())
            if (kv.second.isOpen) return "window " + Demangled(kv.first.name());
        if (Global::ROLE->IsMoving()) return "walk";
        if (Global::CAMERA && Global::CAMERA->isForceMove && !Global::CAMERA->forceMoveOver)
            return "camera move";
        if (Global::CAMERA && Global::CAMERA->isForceMove) return "camera glide (arrived)";
        return "between (" + State() + (Global::ROBOT && Global::ROBOT->isRunningAI ? ", AI" : "") + ")";
    }
};

TEST_F(ComputerRoundTest, LevelOnesFirstComputerRoundStaysWithinItsFrameBudget) {
    e.rt().random().Seed(20261229);  // the same duels on every run
    NewGameToPlayerTurn();
    // The player's units end where they stand (自动结束 ends the turn after the last).
    for (const auto& p : Global::ROLE->Players().Values()) {
        if (!p->IsGoMap || !p->IsActive || p->IsDead) continue;
        TapCell(p->CellPosCurrent);
        StepToState("State_SelectRoleControllable", 5);
        Hud()->OnClickAction();
        StepToState("State_WaitSelectMenu", 5);
        Hud()->OnClickOver();
        StepToState("State_SelectRoleUncontrollable", 10);
        driver->Step(2);
    }
    StepToState("State_EnterRobotTurn", 5);

    std::map<std::string, int> frames, starts;
    std::string last;
    int total = 0;
    auto r = driver->StepUntil(
        [&] {
            for (const auto& kv : Global::UI->UI->Window().uiPool()) {
                if (!kv.second.isOpen) continue;
                if (auto* exp = dynamic_cast<UI_Exp_Controller*>(kv.second.window.get())) exp->OnClickOK();
                if (auto* up = dynamic_cast<UI_LevelUp_Controller*>(kv.second.window.get())) up->OnClickOK();
            }
            if (State() == "State_SelectTerrain") return true;
            const std::string now = WhatShows();
            if (now != last) ++starts[now];
            last = now;
            ++frames[now];
            ++total;
            return false;
        },
        6000);
    ASSERT_TRUE(r.satisfied) << "still in " << State();
    EXPECT_EQ(Global::DATA->CurrentTurnNumber, 2);
    std::printf("level 1's first computer round: %d frames (%.1f s at 60 fps)\n", total, total / 60.0);
    for (const auto& [what, n] : frames)
        std::printf("  %-40s %5d frames  %5.2f s  (%d times)\n", what.c_str(), n, n / 60.0, starts[what]);
    EXPECT_LE(total, 1200);
}

}  // namespace
}  // namespace flow_tests
