// Pins that level 1 shows its placed units on the map, headless, through the platform's screenshot
// (the one --screenshot writes): every placement of the level made into a unit on each of its
// cells, the hero walking its searched path; a PNG of a frame part way along the walk shows a unit
// on every placed cell, the walker between two cells and its start cell empty again (checked
// against a shot of the bare map). The same level with labels, drawn from copies made at on-screen
// size and tint, matches SDL scaling and tinting every draw except for a bounded number of pixels
// along scaled edges and under translucent tinted draws, each by at most four steps of a channel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Algorithm/AStar.h"
#include "DataBase/SO_Job.h"
#include "UI/View/UI_Role_View.h"
#include "UnitsFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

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
        // OSTREL_COMPARE_SHOTS=DIR keeps the shots for a person to look at.
        if (const char* keep = std::getenv("OSTREL_COMPARE_SHOTS")) {
            std::error_code ec;
            std::filesystem::create_directories(keep, ec);
            std::filesystem::copy_file(file, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing, ec);
        }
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
    // A leg and a half at the job's speed and 1/64 s frames (a leg ends once the view has passed its
    // target: 64 / speed + 1 frames).
    const int leg = 64 / hero->Job->moveSpeed + 1;
    for (int f = 0; f < leg + leg / 2; ++f) {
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

TEST_F(LevelShotTest, SizedCopiesMatchSdlScalingOnLevelOne) {
    auto* camObject = eng->rt().scene().CreateObject("MainCamera");
    camObject->localPosition = {12.3f, 9.8f, -10};  // off the pixel grid: draws at fractional pixels
    auto* camera = camObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 10;
    Global::MAIN_CAMERA = camera;
    data.SetTurnNumberEnterMap();
    const auto& level = *SO_Level::DB().At(1);
    int n = 0;
    for (const auto& origin : level.newRoles)
        for (Vector2Int cell : origin->positions) {
            auto unit = roles.NewRole(*origin, cell, true);
            // Every other unit mirrored, as units facing left are, and every third one tinted and
            // translucent, as a fading or flashing unit is.
            std::vector<engine::SpriteRenderer*> sprites;
            if (unit->ViewRoot) unit->ViewRoot->gameObject()->GetComponentsInChildren(sprites);
            ++n;
            for (auto* sr : sprites) {
                if (n % 2) sr->flipX = true;
                if (n % 3 == 0) sr->color = {1, 0.75f, 0.5f, 0.6f};
            }
        }
    for (int i = 0; i < 6; ++i) {
        auto* g = eng->rt().scene().CreateObject("Label");
        g->localPosition = {3.3f + float(i) * 3.7f, 2.2f + float(i) * 2.9f, 0};
        auto* t = g->AddComponent<engine::Text>();
        t->text =
            i % 2 ? "<color=yellow>第" + std::to_string(i + 1) + "回合</color> 玩家" : "生命 32/40 攻击 12";
        t->fontSize = 24 + i;
        t->pixelsPerUnit = 54;
        t->sortingOrder = 100;
    }
    eng->Step();
    eng->platform().sizedCopies = false;
    const engine::Image scaled = Shot("scaled_by_sdl.png");
    eng->platform().sizedCopies = true;
    const engine::Image copied = Shot("sized_copies.png");
    ASSERT_EQ(copied.width, scaled.width);
    ASSERT_EQ(copied.height, scaled.height);
    size_t differing = 0;
    long total = 0;
    int largest = 0;  // the largest difference of one channel
    for (size_t i = 0; i < scaled.pixels.size(); ++i) {
        const auto p = scaled.pixels[i], q = copied.pixels[i];
        const int dr = std::abs(p.r - q.r), dg = std::abs(p.g - q.g), db = std::abs(p.b - q.b);
        if (dr + dg + db) ++differing;
        total += dr + dg + db;
        largest = std::max({largest, dr, dg, db});
    }
    RecordProperty("differing", int(differing));
    std::printf("sized copies against SDL scaling: %zu of %zu pixels differ, mean difference %.4f, at most %d in "
                "a channel\n",
                differing, scaled.pixels.size(), double(total) / double(scaled.pixels.size()), largest);
    // The copies sample as SDL's scaled blits step and multiply a tint in as SDL modulates; what
    // differs is the odd rounding of a bilinear glyph texel, SDL's clipping of draws cut by the
    // screen's edge and, where a tinted draw is translucent (the tinted units, the edges of yellow
    // glyphs), the rounding of SDL's plain blend against its modulating one: at most 0.5 % of the
    // pixels (0.3 % in this shot), none by more than four steps of a channel.
    EXPECT_GT(differing, 0u);  // the reference really is scaled by SDL
    EXPECT_LT(differing, scaled.pixels.size() / 200);
    EXPECT_LE(largest, 4);
    EXPECT_LT(double(total) / double(scaled.pixels.size()), 0.02);
    Global::MAIN_CAMERA = nullptr;
}

}  // namespace
}  // namespace units_tests
