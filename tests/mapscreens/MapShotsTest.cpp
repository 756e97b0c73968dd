// Pins the look of the map screens over level 1 in a real 1920 x 1080 window (and the HUD once more
// letterboxed at 1024 x 768, as the action menu shows it): the game started as the player starts it, the
// opening window closed, level 1's map and units printed, the HUD opened over them; then the hero selected
// with his move range painted and his info shown, the action menu, and the unit status page. Sampling checks
// each picture for the panels' gold frame lines, their light text and the pictures (many colours) where
// portraits and icons stand. OSTREL_MAP_SHOTS=DIR keeps the pictures. Without a display the test is
// skipped; tests/scripts/map_shots.sh runs it under Xvfb. A second picture shows two units that have
// ended their action beside others that have not.
#include <gtest/gtest.h>


#include "DataBase/SO_Job.h"
#include "DataBase/SO_Level.h"
#include "DataBase/SO_OriginRole.h"
#include "Feature/Feature_Camera/Feature_Camera_Mobile.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "UI/Map/UI_Map_Controller.h"
#include "UI/Map/UI_RoleStatus_Controller.h"
#include "engine/render/Camera.h"
#include "support/WindowShotFixture.h"

using namespace Marovane::Runtime;
using testing_support::Box;
using testing_support::ShotPicture;

namespace {

class MapShots : public testing_support::WindowShotFixture {
protected:
    MapShots() : WindowShotFixture({.name = "map"}) {}
    void SetUp() override {
        WindowShotFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(CloseTheOpening());
        ASSERT_NO_FATAL_FAILURE(PlaceLevelOne(hero));
        Global::DATA->CurrentTurnFaction = EM_Faction::玩家;
        Global::DATA->CurrentTurnNumber = 1;
        hud = Global::UI->UI->Panel().Open<UI_Map_Controller>();
        ASSERT_NE(hud, nullptr);
        Frames(30);
    }
    void Select() {
        Global::ROLE->SetCurrentRoleID(hero->ID);
        Global::MAP->PrintCursor(hero->CellPosCurrent);
        Global::MAP->PrintMoveRange(hero->Job->moveStep);
        if (Global::CAMERA) {
            Global::CAMERA->UpdateMapSize(1);
            Global::CAMERA->AsyncForceMove(hero->CellPosCurrent).Forget();
        }
        Frames(90);
        Feature_Message::MESSAGE->Send(EM_MessageID::UpdateTerrainInfo,
                                       Global::MAP->GetTerrainInfo(hero->CellPosCurrent));
    }
    std::shared_ptr<Role> hero;
    UI_Map_Controller* hud = nullptr;
};

TEST_F(MapShots, HudRangeActionMenuAndStatusPage) {
    Select();
    Feature_Message::MESSAGE->Send(EM_MessageID::SwitchRoleInfoDisplayInMap, true, true, true, false);
    Frames(10);
    {
        ShotPicture p = Shot("hud_range");
        EXPECT_GT(p.Gold({1536, 32, 1540, 340}), 200) << "terrain panel frame";
        EXPECT_GT(p.Light({1560, 40, 1860, 320}), 300) << "terrain texts";
        EXPECT_GT(p.Gold({1536, 356, 1540, 530}), 100) << "unit info frame";
        EXPECT_GT(p.Colours({1560, 376, 1650, 466}), 2) << "unit icon";
        EXPECT_GT(p.Light({1560, 370, 1870, 520}), 200) << "unit info texts";
        EXPECT_GT(p.Gold({1536, 832, 1540, 1046}), 150) << "quick operations frame";
    }
    // As the menu's state shows it: the quick operations and the terrain panel hidden.
    Feature_Message::MESSAGE->Send(EM_MessageID::SwitchMenuDisplayInMap, false);
    Feature_Message::MESSAGE->Send(EM_MessageID::SwitchTerrainDisplayInMap, false);
    Feature_Message::MESSAGE->Send(EM_MessageID::SwitchRoleInfoDisplayInMap, true, false, false, true);
    Frames(10);
    {
        ShotPicture p = Shot("hud_action_menu");
        EXPECT_GT(p.Gold({1536, 560, 1540, 820}), 150) << "action menu frame";
        EXPECT_GT(p.Light({1560, 580, 1870, 820}), 300) << "action menu labels";
    }
    Global::UI->UI->Panel().Open<UI_RoleStatus_Controller>();
    Frames(10);
    {
        ShotPicture p = Shot("status_page");
        EXPECT_GT(p.Gold({32, 32, 36, 380}), 200) << "basic info frame";
        EXPECT_GT(p.Colours({56, 56, 184, 184}), 2) << "unit icon";
        // the icon is the hero's face; the first weapon slot shows a sword's steel
        EXPECT_GT(p.Colours({66, 66, 174, 174}), 10) << "the face's colours";
        EXPECT_GT(p.Count({66, 66, 174, 174},
                          [](const engine::Color32& c) {
                              return c.r > 200 && c.g > 140 && c.g < 215 && c.b > 100 && c.b < 185 && c.r > c.g + 20;
                          }),
                  1500)
            << "the face's skin";
        EXPECT_GT(p.Count({184, 274, 232, 324},
                          [](const engine::Color32& c) {
                              return c.r > 190 && c.g > 190 && c.b > 195 && std::abs(c.r - c.b) < 30;
                          }),
                  40)
            << "the sword in the first weapon slot";
        EXPECT_GT(p.Light({200, 56, 640, 180}), 300) << "name and job";
        EXPECT_GT(p.Light({56, 430, 640, 960}), 600) << "attribute rows";
        EXPECT_GT(p.Light({730, 100, 1270, 300}), 300) << "items";
    }
    Global::UI->UI->Panel().Close();

    // Letterboxed at 1024 x 768: the design size scaled by 1024/1920 between two black bars.
    Resize(1024, 768, 30);
    {
        ShotPicture p = Shot("hud_1024", 1024, 768);
        EXPECT_EQ(p.Count({0, 0, 1024, 92},
                          [](const engine::Color32& c) { return c.r > 16 || c.g > 16 || c.b > 16; }),
                  0)
            << "top bar";
        EXPECT_GT(p.Gold({818, 290, 823, 405}), 60) << "unit info frame, scaled";
        EXPECT_GT(p.Light({830, 456, 1000, 520}), 60) << "action menu labels, scaled";
    }
}

// Two of the party end their action: each carries the ended-action mark (a white check in a badge at
// its cell's top right) over its greyed figure, the others none; every unit stands on its shadow.
TEST_F(MapShots, UnitsThatActedCarryTheMark) {
    std::vector<std::shared_ptr<Role>> party;
    for (const auto& p : Global::ROLE->Players().Values()) party.push_back(p);
    ASSERT_GE(party.size(), 3u);
    Global::CAMERA->UpdateMapSize(1);
    Global::CAMERA->AsyncForceMove(hero->CellPosCurrent).Forget();
    Frames(60);
    Global::DATA->SetTurnNumberEnterMap();
    Global::ROLE->SetRoleEnd(party[0]->ID).Forget();
    Global::ROLE->SetRoleEnd(party[1]->ID).Forget();
    Frames(30);
    ShotPicture p = Shot("acted_units");
    // The screen box (y down) around a point of the unit's cell, given in the cell's pixels (32 x 32,
    // y down).
    auto at = [&](const Role& r, int px, int py, int half) {
        const Vector2Int c = r.CellPosCurrent;
        const auto s = Global::MAIN_CAMERA->WorldToScreenPoint(
            {c.x + px / 32.0f, c.y + 1 - py / 32.0f, 0});
        const int x = int(s.x), y = 1080 - int(s.y);
        return Box{std::max(0, x - half), std::max(0, y - half), std::min(1920, x + half), std::min(1080, y + half)};
    };
    auto white = [](const engine::Color32& c) { return c.r > 235 && c.g > 235 && c.b > 235; };
    auto dark = [](const engine::Color32& c) { return c.r + c.g + c.b < 200; };
    const auto ended = [&](const Role& r) { return !r.IsActive; };
    int marked = 0, clear = 0;
    for (const auto& r : party) {
        const Box badge = at(*r, 26, 6, 12);
        if (badge.x1 - badge.x0 < 20 || badge.y1 - badge.y0 < 20) continue;  // off the screen
        SCOPED_TRACE(r->Name);
        if (ended(*r)) {
            EXPECT_GT(p.Count(badge, white), 12) << "the check of the ended action";
            ++marked;
        } else {
            EXPECT_LT(p.Count(badge, white), 4) << "no mark on a unit still to act";
            ++clear;
        }
        EXPECT_GT(p.Count(at(*r, 16, 28, 10), dark), 20) << "the shadow under the feet";
    }
    EXPECT_EQ(marked, 2);
    EXPECT_GE(clear, 1);
}

}  // namespace
