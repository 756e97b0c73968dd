// Pins the hit-and-run move again (Skill_一击脱离) on the level-1 map: after its duel a living player
// challenger is offered the move range of the steps it has left; a tap walks it there and waits for
// the window's answer; cancel puts it back on the cell the duel left it on with its move counters as
// they were and offers the same range again; confirm keeps it on the new cell and ends the move
// again (the machine stopped, no longer stepped). A press made before the window opened does not
// count, and the tapped cell is the one of the tap. Not offered to an acceptor, a computer unit, a
// dead challenger or a unit without steps left.
#include <gtest/gtest.h>

#include "DataBase/SO_Job.h"
#include "DataBase/SO_Map.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Input.h"
#include "Feature/Feature_Message.h"
#include "Logic/Skills/Skill_一击脱离.h"
#include "engine/render/Tilemap.h"
#include "units/UnitsFixture.h"

namespace units_tests {
namespace {

using Logic::Skill_一击脱离;

class HitAndRunTest : public UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        Global::INPUT = &input;
        Global::DUEL = &duel;
        Feature_Message::MESSAGE = std::make_shared<Feature_Message::Bus>();
        hero = roles.NewRole(Origin(EM_Role::齐格菲, EM_Faction::玩家), {2, 2}, true);
        roles.SetCurrentRoleID(hero->ID);
        duel.challenger = hero;
        hero->HadUseMoveCost = 2;
        hero->HadMoveCellCount = 2;
        Skill_一击脱离::moveOver = false;
    }
    void TearDown() override {
        Global::INPUT = nullptr;
        Global::DUEL = nullptr;
        Feature_Message::MESSAGE.reset();
        UnitsTest::TearDown();
    }
    // One frame of the game: the click classification as given, the walks, the skill registry's
    // per-frame event, then the engine's frame (the waits).
    void Frame(bool click = false, Vector2Int cell = {}) {
        input.IsClick = click;
        input.IsClickPlayerMoveRange = click;
        input.IsClickRole = click && cell == hero->CellPosCurrent;
        input.IsClickCurrentRole = input.IsClickRole;
        if (click) input.currentFrameClickCellPosition = {cell.x, cell.y, 0};
        roles.OnUpdate();
        if (Feature_Skill::OnLogicUpdate.HasHandlers()) Feature_Skill::OnLogicUpdate.Raise();
        eng->Step();
    }
    std::string State() const {
        auto* s = skill.FSM.CurrentState;
        return s && s->hasEnter ? s->ID.shortName : std::string();
    }
    bool FramesUntil(const std::string& state, int budget = 400) {
        for (int i = 0; i < budget; ++i) {
            if (State() == state) return true;
            Frame();
        }
        return State() == state;
    }
    std::vector<Vector2Int> RangeCells() {
        std::vector<Vector2Int> cells;
        for (int x = 0; x < map.currentMap->size.x; ++x)
            for (int y = 0; y < map.currentMap->size.y; ++y)
                if (map.tilemapRange->GetTile({x, y, 0})) cells.push_back({x, y});
        return cells;
    }
    Vector2Int FreeCell(const std::vector<Vector2Int>& cells) {
        for (Vector2Int c : cells)
            if (c != hero->CellPosCurrent) return c;
        return {};
    }

    Feature_Input input;
    Feature_Duel duel;
    Skill_一击脱离 skill;
    std::shared_ptr<Role> hero;
};

TEST_F(HitAndRunTest, MoveCancelMoveConfirm) {
    auto run = skill.决斗结束后(hero);
    ASSERT_EQ(State(), "State_WaitSelectPosition");
    const auto range = RangeCells();
    // The range of the steps left, the same as painting them directly.
    map.ClearRange();
    ASSERT_TRUE(map.PrintMoveRange(hero->Job->moveStep - 2));
    EXPECT_EQ(RangeCells(), range);
    const Vector2Int target = FreeCell(range);

    Frame(true, target);
    ASSERT_TRUE(FramesUntil("State_WaitConfirm"));
    EXPECT_EQ(hero->CellPosCurrent, target);
    EXPECT_GT(hero->HadUseMoveCost, 2);

    skill.cancelFlag = true;  // the window's 取消
    ASSERT_TRUE(FramesUntil("State_WaitSelectPosition"));
    EXPECT_EQ(hero->CellPosCurrent, (Vector2Int{2, 2}));
    EXPECT_EQ(hero->HadUseMoveCost, 2);
    EXPECT_EQ(hero->HadMoveCellCount, 2);
    EXPECT_EQ(RangeCells(), range);

    Frame(true, target);
    Skill_一击脱离::confirmFlag = true;  // pressed before the window opened
    ASSERT_TRUE(FramesUntil("State_WaitConfirm"));
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(State(), "State_WaitConfirm");
    EXPECT_FALSE(run.IsDone());

    skill.confirmFlag = true;  // the window's 待机
    for (int i = 0; i < 20 && !run.IsDone(); ++i) Frame();
    EXPECT_TRUE(run.IsDone());
    EXPECT_TRUE(Skill_一击脱离::moveOver);
    EXPECT_EQ(hero->CellPosCurrent, target);
    EXPECT_EQ(skill.FSM.CurrentState, nullptr);
    EXPECT_FALSE(Feature_Skill::OnLogicUpdate.HasHandlers());
}

TEST_F(HitAndRunTest, TappingTheOwnCellOpensTheWindowAtOnce) {
    auto run = skill.决斗结束后(hero);
    Frame(true, hero->CellPosCurrent);
    ASSERT_TRUE(FramesUntil("State_WaitConfirm", 5));
    EXPECT_EQ(hero->CellPosCurrent, (Vector2Int{2, 2}));
    skill.confirmFlag = true;
    for (int i = 0; i < 20 && !run.IsDone(); ++i) Frame();
    EXPECT_TRUE(run.IsDone());
}

TEST_F(HitAndRunTest, NotOfferedOutsideAPlayerChallengersSurvival) {
    auto enemy = roles.NewRole(Origin(EM_Role::维洛, EM_Faction::敌人), {3, 2}, true);
    struct Case {
        const char* what;
        std::function<std::shared_ptr<Role>()> setUp;
    };
    const std::vector<Case> cases = {
        {"acceptor", [&] { duel.challenger = enemy; return hero; }},
        {"computer challenger", [&] { duel.challenger = enemy; return enemy; }},
        {"dead challenger", [&] { hero->IsDead = true; return hero; }},
        {"no steps left", [&] { hero->HadUseMoveCost = hero->Job->moveStep; return hero; }},
    };
    for (const Case& c : cases) {
        duel.challenger = hero;
        hero->IsDead = false;
        hero->HadUseMoveCost = 2;
        map.ClearRange();
        auto me = c.setUp();
        auto run = skill.决斗结束后(me);
        EXPECT_TRUE(run.IsDone()) << c.what;
        EXPECT_EQ(skill.FSM.CurrentState, nullptr) << c.what;
        EXPECT_FALSE(Feature_Skill::OnLogicUpdate.HasHandlers()) << c.what;
    }
}

}  // namespace
}  // namespace units_tests
