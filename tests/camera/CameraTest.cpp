// Pins the camera on small maps at 1/60 s frames with FORCE_MOVE_CAMERA_SPEED 6 (a tenth of the way
// per frame) and a 16:9 view of size 5: the range of the camera's centre and its clamping (a map
// narrower or lower than the view holds the view at its middle); a forced move's frame count to
// arrival (step at most 0.1) and to the final snap onto the clamped target, and the awaiting caller
// released within one 200 ms poll of arrival; a whole-distance step when t reaches 1; a follow
// cancelling a forced move and releasing its caller, and a forced move ending a follow at once;
// touch drag and pinch (zoom limits, never below 2 on a small map) and both ignored during a forced
// move.
#include <cmath>

#include "DataBase/SO_Config.h"
#include "Feature/Feature_Camera/Feature_Camera_Mobile.h"
#include "UI/Screen/ScreenUtil.h"
#include "UI/View/UI_Role_View.h"
#include "Utility/Runtime/Input/InputUtil.h"
#include "Utility/Runtime/Input/MobileInputUtil.h"
#include "engine/render/Camera.h"
#include "map/MapFixture.h"
#include "support/Harness.h"

namespace camera_tests {
namespace {

using namespace Marovane::Runtime;
using map_tests::MapTest;
using Ostrel::Utility::MobileInputUtil;

std::vector<std::string> Rows(int w, int h) {
    return std::vector<std::string>(size_t(h), std::string(size_t(w), '1'));
}

class CameraTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        oldConfig = SO_Config::CONFIG;
        auto config = std::make_shared<SO_Config>();
        config->FORCE_MOVE_CAMERA_SPEED = 6;
        SO_Config::CONFIG = config;
        Ostrel::UI::ScreenUtil::ScreenWidth = 1920;
        Ostrel::UI::ScreenUtil::ScreenHeight = 1080;
        cam = scene.CreateObject("MainCamera")->AddComponent<engine::Camera>();
        cam->orthographicSize = 5;
        Global::MAIN_CAMERA = cam;
        camera.OnAdd();
        Global::CAMERA = &camera;
        MobileInputUtil::Reset();
        Ostrel::Utility::InputUtil::SetRaycaster({});
    }
    void TearDown() override {
        Global::CAMERA = nullptr;
        Global::MAIN_CAMERA = nullptr;
        SO_Config::CONFIG = oldConfig;
        MobileInputUtil::Reset();
        Ostrel::UI::ScreenUtil::Reset();
        MapTest::TearDown();
    }
    // One frame: the engine's clock and pump, then the feature's frame and late steps.
    void Frame() {
        e.Step();
        camera.OnUpdate();
        camera.OnLateUpdate();
    }
    void Level(int w, int h) {
        Draw(1, Rows(w, h));
        camera.UpdateMapSize(1);
    }
    engine::Vector3 Pos() const { return cam->gameObject()->position(); }

    testing_support::HeadlessEngine e{1.0 / 60.0};
    std::shared_ptr<const SO_Config> oldConfig;
    engine::Camera* cam = nullptr;
    Feature_Camera_Mobile camera;
};

engine::Task<void> AwaitMove(Feature_Camera* camera, Vector2Int cell, int* released) {
    co_await camera->AsyncForceMove(cell);
    *released = 1;
}

TEST_F(CameraTest, TheRangeFollowsTheMapAndTheViewAndClampsEachAxis) {
    EXPECT_EQ(Pos().x, 10);
    EXPECT_EQ(Pos().y, 12);
    EXPECT_EQ(camera.minDistance, 2);
    EXPECT_EQ(camera.maxDistance, 20);
    struct Case {
        int w, h;
        engine::Vector2 in, out;
    };
    const float half = 5 * 1920.0f / 1080.0f;  // 8.888889
    for (const Case& c : {Case{30, 20, {0, 0}, {half, 5}}, Case{30, 20, {40, 40}, {30 - half, 15}},
                          Case{30, 20, {12.5f, 7.25f}, {12.5f, 7.25f}},
                          // narrower than the view: held at the map's middle, whatever the position
                          Case{10, 20, {0, 8}, {5, 8}}, Case{10, 20, {30, 8}, {5, 8}},
                          // lower than the view as well
                          Case{10, 6, {30, -3}, {5, 3}}}) {
        Level(c.w, c.h);
        engine::Vector3 p = camera.ClampCameraInMapRange(engine::Vector3{c.in.x, c.in.y, 99});
        EXPECT_FLOAT_EQ(p.x, c.out.x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(p.y, c.out.y) << c.w << "x" << c.h;
        EXPECT_EQ(p.z, Pos().z);  // the given z is ignored
    }
    Level(30, 20);
    EXPECT_FLOAT_EQ(camera.minPositionX, half);
    EXPECT_FLOAT_EQ(camera.maxPositionX, 30 - half);
    EXPECT_FLOAT_EQ(camera.minPositionY, 5);
    EXPECT_FLOAT_EQ(camera.maxPositionY, 15);
}

TEST_F(CameraTest, AForcedMoveArrivesThenSnapsAndReleasesItsCaller) {
    Level(30, 20);
    int released = 0;
    // From (10, 12) to the corner of cell (20, 6): 10 right, 6 down, a tenth of the rest per frame.
    auto task = AwaitMove(&camera, {20, 6}, &released);
    EXPECT_TRUE(camera.isForceMove);
    EXPECT_FALSE(camera.forceMoveOver);
    EXPECT_FLOAT_EQ(map.cursorWorldPosition.x, 20);
    int arrivedAt = 0, snappedAt = 0, releasedAt = 0;
    for (int frame = 1; frame <= 120 && !(snappedAt && releasedAt); ++frame) {
        Frame();
        if (!arrivedAt && camera.forceMoveOver) arrivedAt = frame;
        if (!snappedAt && !camera.isForceMove) snappedAt = frame;
        if (!releasedAt && released) releasedAt = frame;
    }
    // Arrival once a step is at most 0.1 (10 x 0.9^22 x 0.1 < 0.1); the snap once both steps are at
    // most 0.00035 (10 x 0.9^76 x 0.1 < 0.00035).
    EXPECT_EQ(arrivedAt, 23);
    EXPECT_EQ(snappedAt, 77);
    EXPECT_GE(releasedAt, arrivedAt);
    EXPECT_LE(releasedAt, arrivedAt + 13);  // one 200 ms poll at 60 frames a second
    EXPECT_EQ(Pos().x, 20);
    EXPECT_EQ(Pos().y, 6);
    EXPECT_TRUE(task.IsDone());
}

TEST_F(CameraTest, AMoveOutsideTheRangeEndsClampedAndAFullStepArrivesOnTheNextFrame) {
    Level(30, 20);
    auto config = std::make_shared<SO_Config>();
    config->FORCE_MOVE_CAMERA_SPEED = 60;  // t = 1
    SO_Config::CONFIG = config;
    int released = 0;
    auto task = AwaitMove(&camera, {0, 19}, &released);
    Frame();
    EXPECT_FLOAT_EQ(Pos().x, 5 * 1920.0f / 1080.0f);
    EXPECT_FLOAT_EQ(Pos().y, 15);
    EXPECT_FALSE(camera.forceMoveOver);
    Frame();
    EXPECT_TRUE(camera.forceMoveOver);
    EXPECT_FALSE(camera.isForceMove);
}

TEST_F(CameraTest, FollowingAndForcedMovesEndEachOtherWithoutLeavingACallerWaiting) {
    Level(30, 20);
    auto unit = AddPlayer(1, {15, 10});
    auto* body = scene.CreateObject("Unit");
    auto* view = body->AddComponent<UI_Role_View>();
    body->setPosition({15, 10, 0});
    unit->ViewRoot = view;
    job->moveSpeed = 6;

    int released = 0;
    auto task = AwaitMove(&camera, {25, 15}, &released);
    Frame();
    camera.StartForceLookAt(unit);
    ASSERT_TRUE(camera.forceLookAt);
    e.Step();
    camera.OnLateUpdate();  // the follow step cancels the move
    EXPECT_FALSE(camera.isForceMove);
    EXPECT_TRUE(camera.forceMoveOver);
    for (int i = 0; i < 13 && !released; ++i) Frame();
    EXPECT_EQ(released, 1);

    // A new forced move ends the follow at once.
    auto second = AwaitMove(&camera, {20, 6}, &released);
    EXPECT_FALSE(camera.forceLookAt);
    EXPECT_EQ(camera.lookAtTarget, nullptr);
    // A unit without its map view is not followed.
    auto ghost = AddPlayer(2, {3, 3});
    camera.StartForceLookAt(ghost);
    EXPECT_FALSE(camera.forceLookAt);
}

TEST_F(CameraTest, DragAndPinchMoveAndZoomWithinTheLimits) {
    Level(30, 20);
    camera.SetCameraPosition({15, 10, 0});
    MobileInputUtil::isDragging = true;
    MobileInputUtil::moveVector = {220, -110};
    Frame();
    EXPECT_FLOAT_EQ(Pos().x, 13);
    EXPECT_FLOAT_EQ(Pos().y, 11);
    MobileInputUtil::isDragging = false;

    // Spreading the fingers shrinks the view, never below 2.
    MobileInputUtil::isZooming = true;
    MobileInputUtil::zoomDistance = 850000;
    Frame();
    EXPECT_FLOAT_EQ(cam->orthographicSize, 4);
    MobileInputUtil::zoomDistance = 850000 * 10;
    Frame();
    EXPECT_FLOAT_EQ(cam->orthographicSize, 2);
    // Pinching out stops where the view is as wide as the map.
    MobileInputUtil::zoomDistance = -850000 * 100.0f;
    Frame();
    EXPECT_FLOAT_EQ(cam->orthographicSize, 30 * 0.5f * 1080 / 1920);
    EXPECT_FLOAT_EQ(camera.maxDistance, 30 * 0.5f * 1080 / 1920);
    EXPECT_FLOAT_EQ(camera.minPositionX, 15);  // the range was recomputed
    EXPECT_FLOAT_EQ(Pos().x, 15);

    // On a map narrower than the smallest view the limit stays 2 and the view stays valid.
    Level(3, 20);
    Frame();
    EXPECT_FLOAT_EQ(cam->orthographicSize, 2);
    EXPECT_FLOAT_EQ(Pos().x, 1.5f);

    // Both are ignored while a forced move runs.
    Level(30, 20);
    cam->orthographicSize = 5;
    camera.UpdateMapSize(1);
    auto task = camera.AsyncForceMove({15, 10});
    float before = cam->orthographicSize;
    MobileInputUtil::zoomDistance = 850000;
    camera.OnUpdate();
    EXPECT_EQ(cam->orthographicSize, before);
    MobileInputUtil::isZooming = false;
}

}  // namespace
}  // namespace camera_tests
