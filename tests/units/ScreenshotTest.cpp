// Pins that level 1 shows its placed units on the map, headless, through the platform's screenshot
// (the one --screenshot writes): every placement of the level made into a unit on each of its
// cells, the hero walking its searched path; a PNG of a frame part way along the walk shows a unit
// on every placed cell, the walker between two cells and its start cell empty again (checked
// against a shot of the bare map).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Algorithm/AStar.h"
#include "UI/View/UI_Role_View.h"
#include "UnitsFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/ImageCodec.h"

namespace units_tests {
namespace {

engine::Task<void> FindPath(std::shared_ptr<Role> unit, Vector2Int to, bool* done) {
    co_await Global::MAP->GetMinPath(unit, unit->CellPosCurrent, to, 6, false);
    *done = true;
}

class LevelShotTest : public UnitsTest {
protected:
    engine::Image Shot(const std::string& name) {
        const std::string file = testing_support::TempDir("level_shot") + "/" + name;
        eng->platform().CaptureScreenshot(file);
        eng->Step();
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        engine::Image image;
        std::string error;
        EXPECT_TRUE(eng->platform().images().Decode(bytes.str(), image, error)) << error;
        return image;
    }
    // The mean difference over a 10 x 10 pixel square around a world point.
    static int Difference(const engine::Image& a, const engine::Image& b, const engine::Camera& cam, float x,
                          float y) {
        engine::Vector3 s = cam.WorldToScreenPoint({x, y, 0});
        int sum = 0, n = 0;
        for (int dx = -5; dx < 5; ++dx)
            for (int dy = -5; dy < 5; ++dy) {
                const int px = int(s.x) + dx, py = a.height - 1 - int(s.y) + dy;
                auto p = a.at(px, py), q = b.at(px, py);
                sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
                ++n;
            }
        return sum / n;
    }
};

TEST_F(LevelShotTest, LevelOneShowsItsUnitsAndOneWalking) {
    auto* camObject = eng->rt().scene().CreateObject("MainCamera");
    camObject->localPosition = {12.5f, 10, -10};
    auto* camera = camObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 10;
    Global::MAIN_CAMERA = camera;
    data.SetTurnNumberEnterMap();
    eng->Step();
    const engine::Image bare = Shot("bare.png");

    const auto& level = *SO_Level::DB().At(1);
    std::vector<std::shared_ptr<Role>> placed;
    for (const auto& origin : level.newRoles)
        for (Vector2Int cell : origin->positions) placed.push_back(roles.NewRole(*origin, cell, true));
    ASSERT_GT(placed.size(), 15u);
    auto hero = roles.GetHero();
    ASSERT_NE(hero, nullptr);
    roles.SetCurrentRoleID(hero->ID);

    const Vector2Int start = hero->CellPosCurrent;
    const Vector2Int goal{start.x + 3, start.y + 2};
    bool found = false;
    auto search = FindPath(hero, goal, &found);
    eng->Step();
    ASSERT_TRUE(found);
    const auto path = AStar::AS().aStarResult.movePositions;
    ASSERT_EQ(path.back(), goal);
    roles.Move();
    ASSERT_TRUE(roles.IsMoving());
    // A leg and a half at 4 cells a second and 1/64 s frames.
    for (int f = 0; f < 17 + 8; ++f) {
        eng->Step();
        roles.OnUpdate();
    }
    ASSERT_TRUE(roles.IsMoving());
    const engine::Image shot = Shot("level1.png");
    ASSERT_EQ(shot.width, bare.width);

    for (const auto& unit : placed) {
        if (unit == hero) continue;
        EXPECT_GT(
            Difference(shot, bare, *camera, unit->CellPosCurrent.x + 0.5f, unit->CellPosCurrent.y + 0.5f), 40)
            << unit->Name << " at " << unit->CellPosCurrent.x << "," << unit->CellPosCurrent.y;
    }
    const engine::Vector3 at = hero->ViewRoot->gameObject()->position();
    const float fx = at.x - std::floor(at.x), fy = at.y - std::floor(at.y);
    EXPECT_TRUE(std::abs(fx - 0.5f) > 0.2f || std::abs(fy - 0.5f) > 0.2f) << "between two cells";
    EXPECT_GT(Difference(shot, bare, *camera, at.x, at.y), 40);
    EXPECT_LT(Difference(shot, bare, *camera, start.x + 0.5f, start.y + 0.5f), 5);
    Global::MAIN_CAMERA = nullptr;
}

}  // namespace
}  // namespace units_tests
