// Pins level 2's events in the whole game, headless: after the player's first turn the enemy's
// turn-start event places two knights and a swordsman on their authored cells, walks the swordsman
// beside the first knight, turns him to the allies under a new run-time ID and has him duel that
// knight; the knights placed in the enemy's turn act in that same turn, and the game comes to the
// player's second turn.
#include <set>

#include "DataBase/SO_Level.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Map.h"
#include "UI/Camp/UI_SetOriginPosition_Controller.h"
#include "flow/FlowFixture.h"

namespace flow_tests {
namespace {

class Level2FlowTest : public FlowTest {
protected:
    // Level 1 entered and left for the camp at once, then level 2 entered with the whole party.
    void EnterLevel2() {
        NewGameToPlayerTurn();
        Global::OPERATE->Stop();
        Global::ROLE->Reset();
        Global::MAP->ClearMap();
        Global::DATA->SetTurnNumberEnterPrepare();
        for (const auto& p : Global::ROLE->Players().Values()) p->IsGoMap = true;
        Global::DATA->EnterNextLevel();
        StepToState("State_EnterNextLevel", 60);
        ASSERT_TRUE(driver->StepUntil([&] { return Page<UI_SetOriginPosition_Controller>() != nullptr; }, 60)
                        .satisfied);
        ASSERT_EQ(Global::DATA->CurrentLevelID, 2);
        Page<UI_SetOriginPosition_Controller>()->OnButtonClick_StartGame();
        StepToState("State_SelectTerrain", 900);
    }
    static std::vector<std::shared_ptr<Role>> BySign(const std::string& sign) {
        std::vector<std::shared_ptr<Role>> out;
        for (const auto& r : Global::ROLE->Robots().Values())
            if (r->SoldierSign == sign) out.push_back(r);
        return out;
    }
};

TEST_F(Level2FlowTest, TheEnemysFirstTurnBringsReinforcementsADefectorAndHisDuel) {
    EnterLevel2();
    ASSERT_TRUE(BySign("level2_援兵").empty());
    Hud()->OnClickEndTurn();
    StepToState("State_EnterRobotTurn", 5);

    std::set<std::string> seen;
    int enemyDefectorID = 0, secondKnightID = 0;
    std::set<int> knightsDone;
    auto watch = [&] {
        for (const auto& kv : Global::UI->UI->Window().uiPool()) {
            if (!kv.second.isOpen) continue;
            if (auto* exp = dynamic_cast<UI_Exp_Controller*>(kv.second.window.get())) exp->OnClickOK();
            if (auto* up = dynamic_cast<UI_LevelUp_Controller*>(kv.second.window.get())) up->OnClickOK();
        }
        const auto knights = BySign("level2_援兵");
        const auto defectors = BySign("level2_降兵");
        auto at = [&](Vector2Int cell) -> std::shared_ptr<Role> {
            for (const auto& k : knights)
                if (k->CellPosCurrent == cell) return k;
            return nullptr;
        };
        if (knights.size() == 2 && at({13, 3}) && at({14, 3}) && defectors.size() == 1 &&
            defectors[0]->CellPosCurrent == Vector2Int{10, 4} && defectors[0]->Faction == EM_Faction::敌人) {
            seen.insert("placed");
            enemyDefectorID = defectors[0]->ID;
            secondKnightID = at({14, 3})->ID;
        }
        // The walk's end and the change of side come in one frame: the cell is seen on the new unit.
        if (defectors.size() == 1 && seen.count("placed") &&
            defectors[0]->CellPosCurrent == Vector2Int{12, 3})
            seen.insert("walked beside the knight");
        if (defectors.size() == 1 && defectors[0]->Faction == EM_Faction::友方 &&
            defectors[0]->ID != enemyDefectorID)
            seen.insert("defected");
        const auto& duel = *Global::DUEL;
        if (duel.challenger && duel.acceptor && duel.challenger->SoldierSign == "level2_降兵" &&
            duel.challenger->Faction == EM_Faction::友方 && duel.acceptor->SoldierSign == "level2_援兵" &&
            duel.acceptor->CellPosCurrent == Vector2Int{13, 3})
            seen.insert("dueled");
        if (Global::DATA->CurrentTurnFaction == EM_Faction::敌人 && seen.count("dueled"))
            for (const auto& k : knights)
                if (!k->IsActive) knightsDone.insert(k->ID);
        return State() == "State_SelectTerrain";
    };
    auto r = driver->StepUntil(watch, 9000);
    ASSERT_TRUE(r.satisfied) << "still in " << State() << " after " << r.frames << " frames";
    EXPECT_EQ(seen, (std::set<std::string>{"placed", "walked beside the knight", "defected", "dueled"}));
    // The second knight, out of the scripted duel, took his own turn among the enemy's units.
    EXPECT_TRUE(knightsDone.count(secondKnightID));
    EXPECT_EQ(Global::DATA->CurrentTurnNumber, 2);
    EXPECT_EQ(Global::DATA->CurrentTurnFaction, EM_Faction::玩家);
}

}  // namespace
}  // namespace flow_tests
