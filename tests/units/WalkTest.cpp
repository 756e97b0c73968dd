// Pins walking on the map, headless at 1/64 s frames (exact in binary): three cells at the job's
// speed (4 cells a second: 17 frames a leg, a leg ending only once the view has passed its target)
// and at its fast speed with 高速移动 (8: 9 frames a leg), the cell and the range overlay after each
// leg, the animator's one true bool, the mirror for a right walk and the drawing order; the camera
// following a walk whose target lies near the view's edge (and not otherwise) until the walk ends;
// an empty path doing nothing; the turn's counters over two moves; teleporting; the walk in place
// of a selected unit; the idle and end looks of a unit, its shadow and its ended-action mark.
#include <gtest/gtest.h>

#include "Algorithm/AStar.h"
#include "DataBase/SO_Job.h"
#include "Feature/Feature_Camera/Feature_Camera_Mobile.h"
#include "UI/View/UI_Role_View.h"
#include "UnitsFixture.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/GameObject.h"

namespace units_tests {
namespace {

class WalkTest : public UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        auto* camObject = eng->rt().scene().CreateObject("MainCamera");
        camera = camObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 5;
        Global::MAIN_CAMERA = camera;
        Global::CAMERA = &follow;
        follow.cameraTransform = camObject;
        LookFrom({4, 3});
    }
    void TearDown() override {
        Global::MAIN_CAMERA = nullptr;
        Global::CAMERA = nullptr;
        AStar::AS().aStarResult = {};
        UnitsTest::TearDown();
    }
    void LookFrom(engine::Vector2 at) { camera->gameObject()->localPosition = {at.x, at.y, -10}; }

    std::shared_ptr<Role> Hero(Vector2Int cell) {
        auto unit = roles.NewRole(Origin(EM_Role::齐格菲, EM_Faction::玩家), cell, true);
        roles.SetCurrentRoleID(unit->ID);
        return unit;
    }
    // Right, right, up from (2, 2): the last search's answer.
    static void PathFrom22() {
        AStar::Result& r = AStar::AS().aStarResult;
        r.usedCost = 3;
        r.movePositions = {{3, 2}, {4, 2}, {4, 3}};
        r.moveDirections = {{1, 0}, {1, 0}, {0, 1}};
    }
    static std::string TrueBools(const UI_Role_View& view) {
        std::string out;
        for (const char* p : {"Idle", "Walk_Up", "Walk_Down", "Walk_Horizontal", "End"})
            if (view.animator->GetBool(p)) out += out.empty() ? p : std::string("+") + p;
        return out;
    }
    std::string RangeAt(Vector2Int c) {
        auto t = map.tilemapRange->GetTile({c.x, c.y, 0});
        return t ? t->name : "";
    }

    engine::Camera* camera = nullptr;
    Feature_Camera_Mobile follow;
};

TEST_F(WalkTest, ThreeCellsAtBothSpeedsLegByLeg) {
    struct Case {
        bool fast;
        std::vector<int> legEnds;  // the frame at which each leg ends
    };
    for (const Case& c : std::vector<Case>{{false, {17, 34, 51}}, {true, {9, 18, 27}}}) {
        roles.Clear();
        setting.SetData().高速移动 = c.fast;
        auto unit = Hero({2, 2});
        // A job that walks 4 cells a second, 8 fast (the game's jobs walk faster).
        auto job = std::make_shared<SO_Job>(*unit->Job);
        job->moveSpeed = 4;
        job->moveSpeedFast = 8;
        unit->Job = job;
        UI_Role_View& view = *unit->ViewRoot.get();
        ASSERT_TRUE(map.PrintMoveRange(5));
        ASSERT_EQ(RangeAt({4, 3}), "moveRange_Player");
        PathFrom22();
        roles.Move();
        ASSERT_TRUE(roles.IsMoving());
        EXPECT_EQ(TrueBools(view), "Walk_Horizontal");
        EXPECT_TRUE(view.spriteRenderer->flipX);
        EXPECT_EQ(view.spriteRenderer->sortingOrder, SO_Config::CONFIG->SELECTED_ORDER);

        std::vector<Vector2Int> cells;
        std::vector<int> ends;
        std::vector<std::string> looks;
        int frames = 0;
        Vector2Int last = unit->CellPosCurrent;
        while (roles.IsMoving() && frames < 200) {
            eng->Step();
            roles.OnUpdate();
            ++frames;
            if (unit->CellPosCurrent != last) {
                last = unit->CellPosCurrent;
                cells.push_back(last);
                ends.push_back(frames);
                looks.push_back(TrueBools(view));
                // Snapped onto the cell's centre, its overlay gone.
                EXPECT_EQ(view.gameObject()->localPosition.x, last.x + 0.5f);
                EXPECT_EQ(view.gameObject()->localPosition.y, last.y + 0.5f);
                EXPECT_EQ(RangeAt(last), "");
            }
        }
        EXPECT_EQ(cells, AStar::AS().aStarResult.movePositions) << c.fast;
        EXPECT_EQ(ends, c.legEnds) << c.fast;
        EXPECT_EQ(looks, (std::vector<std::string>{"Walk_Horizontal", "Walk_Up", "Idle"})) << c.fast;
        EXPECT_FALSE(view.spriteRenderer->flipX);
        EXPECT_EQ(view.spriteRenderer->sortingOrder, SO_Config::CONFIG->NO_SELECTED_ORDER);
        EXPECT_EQ(unit->HadMoveCellCount, 3);
        EXPECT_EQ(RangeAt({2, 3}), "moveRange_Player");  // off the path, still shown
        map.ClearRange();
    }
}

TEST_F(WalkTest, TheCameraFollowsAWalkWhoseTargetIsNearTheEdge) {
    // The target's corner (4, 3) seen from cameras 5 units high: viewport y = (3 - cy + 5) / 10.
    struct Case {
        engine::Vector2 camera;
        bool follows;
    };
    const std::vector<Case> cases = {
        {{4, 3}, false},     // (0.5, 0.5)
        {{4, -0.5f}, true},  // y 0.85
        {{4, 5.5f}, false},  // y 0.25
        {{4, 6.5f}, true},   // y 0.15
        {{-96, 3}, true},    // far right of the view
    };
    for (const Case& c : cases) {
        roles.Clear();
        LookFrom(c.camera);
        auto unit = Hero({2, 2});
        PathFrom22();
        engine::LogCapture log;
        roles.Move();
        EXPECT_EQ(follow.forceLookAt, c.follows) << c.camera.x << "," << c.camera.y;
        EXPECT_EQ(follow.lookAtTarget == unit, c.follows);
        EXPECT_EQ(log.Contains("目标位置 (4, 3) 在摄像机外 ("), c.follows);
        if (c.follows) {
            EXPECT_TRUE(log.Contains("), 启动摄像机追踪!"));
        }
        eng->StepUntil(
            [&] {
                roles.OnUpdate();
                return !roles.IsMoving();
            },
            100);
        EXPECT_FALSE(follow.forceLookAt);
        EXPECT_EQ(follow.lookAtTarget, nullptr);
    }
}

TEST_F(WalkTest, CountersEmptyPathsTeleportAndLooksInPlace) {
    auto unit = Hero({2, 2});
    UI_Role_View& view = *unit->ViewRoot.get();
    roles.Move();  // no search yet: nothing
    EXPECT_FALSE(roles.IsMoving());
    EXPECT_EQ(unit->HadMoveCellCount, 0);
    EXPECT_EQ(unit->HadUseMoveCost, 0);

    PathFrom22();
    roles.Move();
    eng->StepUntil(
        [&] {
            roles.OnUpdate();
            return !roles.IsMoving();
        },
        100);
    AStar::Result& r = AStar::AS().aStarResult;
    r.usedCost = 2;
    r.movePositions = {{4, 2}};
    r.moveDirections = {{0, -1}};
    roles.Move();
    EXPECT_EQ(TrueBools(view), "Walk_Down");
    eng->StepUntil(
        [&] {
            roles.OnUpdate();
            return !roles.IsMoving();
        },
        100);
    EXPECT_EQ(unit->CellPosCurrent, (Vector2Int{4, 2}));
    EXPECT_EQ(unit->HadMoveCellCount, 1);
    EXPECT_EQ(unit->HadUseMoveCost, 5);

    roles.Teleport(unit, {7, 8});
    EXPECT_EQ(view.gameObject()->localPosition.x, 7.5f);
    EXPECT_EQ(view.gameObject()->localPosition.y, 8.5f);
    EXPECT_EQ(unit->CellPosCurrent, (Vector2Int{4, 2}));

    for (auto [job, right] :
         std::vector<std::pair<EM_Job, bool>>{{EM_Job::法皇, true}, {EM_Job::剑士, false}}) {
        unit->Job = SO_Job::DB().At(job);
        roles.SetRoleWalking(unit->ID);
        EXPECT_EQ(TrueBools(view), "Walk_Horizontal");
        EXPECT_EQ(view.spriteRenderer->flipX, right) << EnumName(job);
        EXPECT_EQ(view.spriteRenderer->sortingOrder, SO_Config::CONFIG->SELECTED_ORDER);
    }
    roles.SetRoleWalking(99);  // nobody: nothing

    // The shadow lies under the figure on every unit; the ended action's mark over it, hidden until
    // the action ends.
    auto* shadow = view.gameObject()->Find("Shadow")->GetComponent<engine::SpriteRenderer>();
    auto* mark = view.actionOverSpriteRenderer->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(shadow && shadow->sprite && mark && mark->sprite);
    EXPECT_EQ(shadow->sprite->name, "unit_shadow");
    EXPECT_EQ(mark->sprite->name, "unit_actionover");
    EXPECT_LT(shadow->sortingOrder, SO_Config::CONFIG->NO_SELECTED_ORDER);
    EXPECT_GT(mark->sortingOrder, SO_Config::CONFIG->NO_SELECTED_ORDER);
    EXPECT_TRUE(view.gameObject()->Find("Shadow")->activeSelf());
    EXPECT_FALSE(view.actionOverSpriteRenderer->activeSelf());

    data.SetTurnNumberEnterMap();
    auto end = roles.SetRoleEnd(unit->ID);
    EXPECT_TRUE(end.IsDone());
    EXPECT_EQ(TrueBools(view), "End");
    EXPECT_TRUE(view.actionOverSpriteRenderer->activeSelf());
    EXPECT_FALSE(unit->IsActive);
    EXPECT_EQ(unit->HadUseMoveCost, 0);
    roles.SetRoleIdle(false, unit->ID);
    EXPECT_EQ(TrueBools(view), "Idle");
    EXPECT_FALSE(view.actionOverSpriteRenderer->activeSelf());
    EXPECT_TRUE(unit->IsActive);

    // A unit without its view: the look is logged and skipped.
    roles.DisappearFromMap(unit->ID);
    engine::LogCapture log;
    roles.SetRoleIdle(true, unit->ID);
    EXPECT_TRUE(log.Contains("角色在地图上的渲染器已被清除, 但是却还在更新角色动画, 请检查逻辑!"));
}

}  // namespace
}  // namespace units_tests
