#pragma once
// The action tests' fixture: the AI tests' world (content, level 1's map, units, rules, duel, turn
// driver, operate feature; the duel played by the duel runner) with the camera over the map, the
// level-event feature's handlers registered, and helpers that run one action to its end frame by
// frame while the walks, the camera and the driver step.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Feature/Feature_Camera/Feature_Camera_Mobile.h"
#include "Feature/Robot/RobotHelper.h"
#include "GameEvent/Logic_Action.h"
#include "GameEvent/SO_Action.h"
#include "UI/Screen/ScreenUtil.h"
#include "UI/View/UI_Role_View.h"
#include "ai/AiFixture.h"
#include "engine/async/Waits.h"
#include "engine/render/Camera.h"

namespace events2_tests {

using namespace Marovane::Runtime;
using namespace Marovane::Runtime::GameEvent;

class EventsTest : public ai_tests::AiTest {
public:
    void SetUp() override {
        ai_tests::AiTest::SetUp();
        data.CurrentLevelID = 1;
        Ostrel::UI::ScreenUtil::ScreenWidth = 1920;
        Ostrel::UI::ScreenUtil::ScreenHeight = 1080;
        cam = eng->rt().scene().CreateObject("MainCamera")->AddComponent<engine::Camera>();
        cam->orthographicSize = 5;
        Global::MAIN_CAMERA = cam;
        camera.OnAdd();
        camera.UpdateMapSize(1);
        Global::CAMERA = &camera;
        events.OnAdd();
    }
    void TearDown() override {
        Global::CAMERA = nullptr;
        Global::MAIN_CAMERA = nullptr;
        Ostrel::UI::ScreenUtil::Reset();
        ai_tests::AiTest::TearDown();
    }

    // One frame of the world that the actions wait on.
    void Frame() {
        eng->Step();
        camera.OnUpdate();
        camera.OnLateUpdate();
        roles.OnUpdate();
        PlayWaitingDuel();
    }
    // Runs the task to its end (or the budget), calling watch before every frame; the frames used.
    int Finish(engine::Task<void>& task, const std::function<void()>& watch = {}, int budget = 3000) {
        int frames = 0;
        while (!task.IsDone() && frames < budget) {
            if (watch) watch();
            Frame();
            ++frames;
        }
        EXPECT_TRUE(task.IsDone()) << "the action did not end within " << budget << " frames";
        return frames;
    }
    // The registered handler of the record's kind, awaited to its end.
    int Run(const std::shared_ptr<SO_Action>& record, const std::function<void()>& watch = {},
            int budget = 3000) {
        auto task = events.gameEventActions.At(record->ActionType())->Handler(record);
        return Finish(task, watch, budget);
    }

    // A placement record shared by a reinforcement or party record.
    static std::shared_ptr<SO_OriginRole> Placement(SO_OriginRole o, std::vector<Vector2Int> cells) {
        o.positions = std::move(cells);
        return std::make_shared<SO_OriginRole>(std::move(o));
    }
    // Every unit as "name@cell" (players first), "-" in place of the cell for one without a view.
    std::vector<std::string> Units() const {
        std::vector<std::string> out;
        auto add = [&](const Role& r) {
            out.push_back(r.Name + (r.ViewRoot ? "@" + RobotHelper::Cell(r.CellPosCurrent) : "-"));
        };
        for (const auto& [id, p] : roles.Players()) add(*p);
        for (const auto& [id, r] : roles.Robots()) add(*r);
        return out;
    }
    engine::Vector3 CameraTargetOf(Vector2Int cell) const {
        return camera.ClampCameraInMapRange(map.GetWorldPosition(cell));
    }

    engine::Camera* cam = nullptr;
    Feature_Camera_Mobile camera;
};

}  // namespace events2_tests
