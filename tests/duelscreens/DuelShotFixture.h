#pragma once
// A real window over level 1 for the duel screens' pictures: the opening closed, level 1's units
// placed with the hero among them, and the hero challenging a unit from beside it.
#include <memory>
#include <string>

#include "Feature/Feature_Data.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "UI/Battle/UI_DuelPrepare_Controller.h"
#include "support/WindowShotFixture.h"

namespace duelscreens_tests {

class DuelShotFixture : public testing_support::WindowShotFixture {
protected:
    DuelShotFixture() : WindowShotFixture({.name = "duel"}) {}
    // Level 1 entered and its units placed; the subclass's own set-up follows where this has not
    // failed or skipped.
    void SetUp() override {
        using namespace Marovane::Runtime;
        WindowShotFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(CloseTheOpening());
        Global::DATA->CurrentLevelID = 1;
        ASSERT_NO_FATAL_FAILURE(PlaceLevelOne(hero));
    }
    bool SetUpFailed() { return IsSkipped() || HasFatalFailure(); }

    // The computer unit whose soldier sign holds `sign`, or null.
    static std::shared_ptr<Marovane::Runtime::Role> Enemy(const std::string& sign) {
        using namespace Marovane::Runtime;
        for (const auto& r : Global::ROLE->Robots().Values())
            if (r->SoldierSign.find(sign) != std::string::npos) return r;
        return nullptr;
    }
    // The hero challenges the unit from beside it; the preparation page opens.
    Marovane::Runtime::UI_DuelPrepare_Controller* Prepare(const std::shared_ptr<Marovane::Runtime::Role>& target) {
        using namespace Marovane::Runtime;
        Vector2Int beside{hero->CellPosCurrent.x + 1, hero->CellPosCurrent.y};
        Global::ROLE->Teleport(target, beside);
        target->CellPosCurrent = beside;
        Global::DUEL->challenger = hero;
        Global::DUEL->acceptor = target;
        Global::DATA->CurrentTurnFaction = EM_Faction::玩家;
        return Global::UI->UI->Panel().Open<UI_DuelPrepare_Controller>();
    }

    std::shared_ptr<Marovane::Runtime::Role> hero;
};

}  // namespace duelscreens_tests
