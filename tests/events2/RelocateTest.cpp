// Pins the move and teleport actions on level 1's map: a held target cell replaced by the first free
// cell of the ring order and written back into the loaded record, so that a second run goes to the
// written cell; the walk along the path with the unit idle and ready afterwards; a cell enclosed by
// the mover's enemies ending with the notice, the unit unmoved and not readied; a destination beside
// another unit at the record's ring distance; the teleport done only after its 100 ms and the camera
// move onto the unit; and the unit that was current before made current again (the relocated one
// when there was none).
#include <gtest/gtest.h>

#include "GameEvent/Action/Action_Move.h"
#include "GameEvent/Action/Action_Teleport.h"
#include "Utility/Runtime/RunTimeUtil.h"
#include "events2/EventsFixture.h"

namespace events2_tests {
namespace {

class RelocateTest : public EventsTest {
protected:
    template <class R>
    std::shared_ptr<R> ToCell(EM_Role mover, Vector2Int cell) {
        auto record = std::make_shared<R>();
        record->moveRole = mover;
        record->targetPosition = cell;
        return record;
    }
};

TEST_F(RelocateTest, AHeldTargetIsReplacedAndWrittenBackForTheNextRun) {
    for (bool teleport : {false, true}) {
        SCOPED_TRACE(teleport ? "teleport" : "move");
        roles.Clear();
        auto hero = Hero(EM_Role::齐格菲, {16, 9});
        Bot("blocker", {18, 8}, EM_Faction::友方);
        auto other = Hero(EM_Role::克蕾儿, {22, 9});
        roles.SetCurrentRoleID(other->ID);
        hero->SetEndState(hero->CellPosCurrent);
        std::shared_ptr<SO_Action> record;
        std::function<Vector2Int()> target;
        if (teleport) {
            auto r = ToCell<SO_Action_Teleport>(EM_Role::齐格菲, {18, 8});
            record = r;
            target = [r] { return r->targetPosition; };
        } else {
            auto r = ToCell<SO_Action_Move>(EM_Role::齐格菲, {18, 8});
            record = r;
            target = [r] { return r->targetPosition; };
        }
        Run(record);
        EXPECT_EQ(hero->CellPosCurrent, (Vector2Int{17, 8}));
        EXPECT_EQ(target(), (Vector2Int{17, 8}));
        EXPECT_TRUE(hero->IsActive);
        EXPECT_EQ(roles.CurrentRoleID, other->ID);
        // Back to the start: the same record now leads to the written cell, the blocker still there.
        roles.Teleport(hero, {16, 9});
        hero->CellPosCurrent = {16, 9};
        roles.SetCurrentRoleID(Global::MIN);
        Run(record);
        EXPECT_EQ(hero->CellPosCurrent, (Vector2Int{17, 8}));
        EXPECT_EQ(roles.CurrentRoleID, hero->ID);
    }
}

TEST_F(RelocateTest, AnEnclosedCellEndsWithTheNoticeAndTheUnitUnmoved) {
    auto hero = Hero(EM_Role::齐格菲, {20, 9});
    hero->SetEndState(hero->CellPosCurrent);
    for (Vector2Int c : {Vector2Int{15, 8}, Vector2Int{17, 8}, Vector2Int{16, 7}, Vector2Int{16, 9}})
        Bot("wall", c, EM_Faction::敌人);
    engine::LogCapture log;
    Run(ToCell<SO_Action_Move>(EM_Role::齐格菲, {16, 8}));
    EXPECT_EQ(hero->CellPosCurrent, (Vector2Int{20, 9}));
    EXPECT_FALSE(hero->IsActive);
    EXPECT_TRUE(log.Contains("目标位置被敌对角色包围! 无法进入! 目标位置: (16, 8)"));
}

TEST_F(RelocateTest, BesideAUnitAtTheRingDistance) {
    struct Case {
        bool teleport;
        int customDistance;
        Vector2Int reached;
    };
    // Around (18, 8): ring 1 starts with (17, 8); ring 2 with (16, 8).
    for (const Case& c : {Case{false, -1, {17, 8}}, Case{false, 2, {16, 8}}, Case{true, -1, {17, 8}},
                          Case{true, 2, {16, 8}}}) {
        SCOPED_TRACE(std::to_string(c.teleport) + " " + std::to_string(c.customDistance));
        roles.Clear();
        auto hero = Hero(EM_Role::齐格菲, {17, 10});
        Hero(EM_Role::克蕾儿, {18, 8});
        std::shared_ptr<SO_Action> record;
        if (c.teleport) {
            auto r = std::make_shared<SO_Action_Teleport>();
            r->moveRole = EM_Role::齐格菲, r->targetRole = EM_Role::克蕾儿,
            r->customDistance = c.customDistance;
            record = r;
        } else {
            auto r = std::make_shared<SO_Action_Move>();
            r->moveRole = EM_Role::齐格菲, r->targetRole = EM_Role::克蕾儿,
            r->customDistance = c.customDistance;
            record = r;
        }
        Run(record);
        EXPECT_EQ(hero->CellPosCurrent, c.reached);
    }
}

TEST_F(RelocateTest, ATeleportEndsAfterItsDelayAndTheCameraMove) {
    auto hero = Hero(EM_Role::齐格菲, {2, 2});
    auto record = ToCell<SO_Action_Teleport>(EM_Role::齐格菲, {20, 15});
    auto task = events.gameEventActions.At(record->ActionType())->Handler(record);
    EXPECT_EQ(hero->CellPosCurrent, (Vector2Int{20, 15}));  // the jump is at once
    // Five frames of 1/64 s are less than the 100 ms the unit stands before the camera moves.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(task.IsDone());
    EXPECT_FALSE(camera.isForceMove);
    Finish(task);
    EXPECT_TRUE(camera.forceMoveOver);
    EXPECT_EQ(camera.forceEndPos, CameraTargetOf({20, 15}));
}

}  // namespace
}  // namespace events2_tests
