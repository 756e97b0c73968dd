// Pins the click classification on a 6x6 map seen whole by a 16:9 camera (108 screen pixels per
// cell): the flags of a tap on an empty cell, an empty awake-range cell (also terrain), an empty
// attack-range cell (nothing but the range flag), the current unit, another controllable unit, an
// enemy in the attack range, a tap over the UI (only IsClick) and one at viewport x exactly 0; the
// clicked unit's ID, the cell, the cursor, and the unit-click sound for units only; the lifted-touch
// mode; no map cell without a map.
#include "DataBase/SO_AudioClip.h"
#include "DataBase/SO_Config.h"
#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Input.h"
#include "Feature/GameWorld.h"
#include "Utility/Runtime/Input/InputUtil.h"
#include "Utility/Runtime/Input/MobileInputUtil.h"
#include "engine/render/Camera.h"
#include "map/MapFixture.h"
#include "support/Harness.h"

namespace click_tests {
namespace {

using namespace Marovane::Runtime;
using map_tests::MapTest;
using Ostrel::Utility::InputUtil;
using Ostrel::Utility::MobileInputUtil;

// The flags in their declared order, as one text: T terrain, M move, A attack, W awake, H heal,
// S swap, R unit, C current, O controllable, U uncontrollable.
std::string Flags(const Feature_Input& in) {
    std::string s;
    const std::pair<bool, char> f[] = {{in.IsClickTerrain, 'T'},
                                       {in.IsClickPlayerMoveRange, 'M'},
                                       {in.IsClickPlayerAttackRange, 'A'},
                                       {in.IsClickPlayerAwakeRange, 'W'},
                                       {in.IsClickPlayerHealRange, 'H'},
                                       {in.IsClickPlayerSwapRange, 'S'},
                                       {in.IsClickRole, 'R'},
                                       {in.IsClickCurrentRole, 'C'},
                                       {in.IsClickControllableRole, 'O'},
                                       {in.IsClickUnControllableRole, 'U'}};
    for (auto [on, c] : f)
        if (on) s += c;
    return s;
}

class ClickTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        e.rt().assets().Open(testing_support::ContentDir());
        SO_AudioClip::Clear();
        SO_AudioClip::LoadAsset({"AudioClip_SE_ClickRole", "audio/AudioClip_SE_ClickRole.json",
                                 std::make_shared<const nlohmann::json>(
                                     nlohmann::json{{"ID", "SE_ClickRole"}, {"audioClip", "SE_ClickRole"}})});
        oldConfig = SO_Config::CONFIG;
        auto config = std::make_shared<SO_Config>();
        config->soundClickRole = "SE_ClickRole";
        SO_Config::CONFIG = config;

        // An inactive world object, so that no start-up runs, with the main camera and the audio pools.
        world = scene.CreateObject("Game");
        world->SetActive(false);
        Global::WORLD = world->AddComponent<GameWorld>();
        auto* camObject = scene.CreateObject("MainCamera", world);
        cam = camObject->AddComponent<engine::Camera>();
        cam->orthographicSize = 5;
        cam->SetScreenSizeOverride({1920, 1080});
        camObject->setPosition({5 * 1920.0f / 1080.0f, 5, -10});
        Global::MAIN_CAMERA = cam;
        scene.CreateObject("Audio Manager", world);
        Global::AUDIO = Global::WORLD->AddFeature<Feature_Audio>();

        Draw(1, Rows());
        current = AddPlayer(1, {1, 1});
        other = AddPlayer(2, {2, 1});
        enemy = AddRobot(3, EM_Faction::敌人, {3, 3});
        roles.CurrentRoleID = 1;
        Overlay({3, 3}, db.attackRange);
        Overlay({4, 3}, db.attackRange);
        Overlay({0, 4}, db.awakeRange);
        Overlay({5, 5}, db.moveRangePlayer);
        Overlay({5, 4}, db.moveRangeEnemy);
        MobileInputUtil::Reset();
        InputUtil::SetRaycaster({});
    }
    void TearDown() override {
        MobileInputUtil::Reset();
        InputUtil::SetRaycaster({});
        SO_AudioClip::Clear();
        SO_Config::CONFIG = oldConfig;
        Global::Clear();
        MapTest::TearDown();
    }
    static std::vector<std::string> Rows() { return std::vector<std::string>(6, "111111"); }
    void Overlay(Vector2Int cell, const std::shared_ptr<SO_Tile>& tile) {
        map.tilemapRange->SetTile({cell.x, cell.y, 0}, map.TileOf(tile));
    }
    // A touch going down at a screen point, then the classification.
    void Tap(engine::Vector2 screen) {
        MobileInputUtil::isClickBegin = true;
        MobileInputUtil::currentPosition = screen;
        input.OnUpdate();
        MobileInputUtil::isClickBegin = false;
    }
    void TapCell(int x, int y) { Tap({(x + 0.5f) * 108, (y + 0.5f) * 108}); }
    bool ClickSoundPlays() {
        for (auto& s : Global::AUDIO->audioSourceManager->soundSourcePool)
            if (s && s->isPlaying() && s->clip && s->clip->name == "SE_ClickRole") return true;
        return false;
    }

    testing_support::HeadlessEngine e;
    std::shared_ptr<const SO_Config> oldConfig;
    engine::GameObject* world = nullptr;
    engine::Camera* cam = nullptr;
    Feature_Input input;
    std::shared_ptr<Player> current, other;
    std::shared_ptr<Robot> enemy;
};

TEST_F(ClickTest, TapsOnCellsAndUnitsSetTheirFlags) {
    struct Case {
        const char* what;
        Vector2Int cell;
        std::string flags;
        int clickRoleID;
        bool sound;
    };
    const Case cases[] = {
        {"empty cell", {4, 1}, "T", Global::MIN, false},
        {"empty awake-range cell", {0, 4}, "TW", Global::MIN, false},
        {"empty attack-range cell", {4, 3}, "A", Global::MIN, false},
        {"player move range", {5, 5}, "M", Global::MIN, false},
        {"another faction's move range", {5, 4}, "T", Global::MIN, false},
        {"the current unit", {1, 1}, "RC", 1, true},
        {"another controllable unit", {2, 1}, "RO", 2, true},
        {"an enemy in the attack range", {3, 3}, "ARU", 3, true},
    };
    for (const Case& c : cases) {
        roles.ClickRoleID = Global::MIN;
        Global::AUDIO->audioSourceManager->StopSourceOfSound("SE");
        TapCell(c.cell.x, c.cell.y);
        EXPECT_TRUE(input.IsClick) << c.what;
        EXPECT_EQ(Flags(input), c.flags) << c.what;
        EXPECT_EQ(input.currentFrameClickCellPosition, (engine::Vector3Int{c.cell.x, c.cell.y, 0})) << c.what;
        EXPECT_EQ(roles.ClickRoleID, c.clickRoleID) << c.what;
        EXPECT_FLOAT_EQ(map.cursorWorldPosition.x, float(c.cell.x)) << c.what;
        EXPECT_EQ(ClickSoundPlays(), c.sound) << c.what;
    }
    // The flags last one frame: the next frame without a tap clears them.
    input.OnUpdate();
    EXPECT_FALSE(input.IsClick);
    EXPECT_EQ(Flags(input), "");
    EXPECT_EQ(input.currentFrameClickCellPosition, (engine::Vector3Int{3, 3, 0}));
    // An inactive player unit is not controllable.
    other->IsActive = false;
    TapCell(2, 1);
    EXPECT_EQ(Flags(input), "RU");
}

TEST_F(ClickTest, TapsOverTheUiOrOnTheViewportEdgeClassifyNothing) {
    TapCell(4, 1);
    auto* button = scene.CreateObject("Button");
    InputUtil::SetRaycaster(
        [&](engine::Vector2, std::vector<engine::GameObject*>& hits) { hits.push_back(button); });
    TapCell(1, 1);
    EXPECT_TRUE(input.IsClick);
    EXPECT_EQ(Flags(input), "");
    EXPECT_EQ(input.currentFrameClickCellPosition, (engine::Vector3Int{4, 1, 0}));
    EXPECT_EQ(roles.ClickRoleID, Global::MIN);
    InputUtil::SetRaycaster({});

    for (engine::Vector2 edge : {engine::Vector2{0, 0.5f * 108}, engine::Vector2{1920, 108},
                                 engine::Vector2{108, 0}, engine::Vector2{108, 1080}}) {
        Tap(edge);
        EXPECT_TRUE(input.IsClick) << edge.x << "," << edge.y;
        EXPECT_EQ(Flags(input), "") << edge.x << "," << edge.y;
        EXPECT_EQ(input.currentFrameClickCellPosition, (engine::Vector3Int{4, 1, 0}));
    }
    // Just inside the left edge is a click on cell (0, 0).
    Tap({0.5f, 0.5f * 108});
    EXPECT_EQ(Flags(input), "T");
}

TEST_F(ClickTest, TheLiftedTouchModeAndNoMap) {
    input.IsDownMode = false;
    TapCell(4, 1);
    EXPECT_FALSE(input.IsClick);
    MobileInputUtil::isClickEnd = true;
    MobileInputUtil::currentPosition = {(2 + 0.5f) * 108, (1 + 0.5f) * 108};
    input.OnUpdate();
    MobileInputUtil::isClickEnd = false;
    EXPECT_EQ(Flags(input), "RO");
    input.IsDownMode = true;

    // In the camp there is no map: the cell becomes zero and nothing else is set.
    map.ClearMap();
    map.currentMap = nullptr;
    TapCell(4, 1);
    EXPECT_TRUE(input.IsClick);
    EXPECT_EQ(Flags(input), "");
    EXPECT_EQ(input.currentFrameClickCellPosition, (engine::Vector3Int{0, 0, 0}));
}

}  // namespace
}  // namespace click_tests
