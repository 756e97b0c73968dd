// Pins the unit's map view as the record drives it: the "Role" template carries the view and its
// parts, InitRole on the map makes the view show the unit (owner, hidden action-over mark, the job's
// animator override, the faction's HP-bar look, the terrain read), and every HP change reaches the
// bar with its change and animation flag; the bar's look refuses a faction outside the four. The bar
// is shown or hidden by the setting 角色血条 when the unit is placed, its canvas drawn by the main
// camera.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Feature/Feature_Setting.h"
#include "Launch/GameComponents.h"
#include "UI/View/UI_Role_View.h"
#include "UnitFixture.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"

namespace unit_tests {
namespace {

class RoleViewTest : public UnitTest {};

TEST_F(RoleViewTest, TheRecordDrivesItsMapView) {
    std::ifstream in(testing_support::ContentDir() + "/templates/Role.prefab.json");
    std::stringstream text;
    text << in.rdbuf();
    engine::Scene scene;
    RegisterGameComponents(scene);
    // A bare scene knows no engine types; the template's sprite carries a renderer and an animator.
    scene.RegisterComponent<engine::SpriteRenderer>("SpriteRenderer");
    scene.RegisterComponent<engine::Animator>("Animator");
    scene.RegisterComponent<engine::Text>("Text");
    engine::RegisterUiComponents(scene);
    engine::GameObject* object = scene.Instantiate(nlohmann::json::parse(text.str()));
    auto* view = object->GetComponent<UI_Role_View>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->hpBar, nullptr);
    ASSERT_NE(view->actionOverSpriteRenderer, nullptr);
    EXPECT_NE(view->spriteRenderer, nullptr);
    EXPECT_NE(view->animator, nullptr);
    view->actionOverSpriteRenderer->SetActive(true);

    job->jobAOC = "AOC_Map_剑士";
    auto plain = std::make_shared<SO_Tile_Info>();
    plain->defend = 1;
    map.SetTerrainInfo({3, 4}, plain);
    data.SetTurnNumberEnterMap();
    auto p = std::make_shared<Player>(true, true, 1, 20, "临时", EM_Gender::男性, role, view, false, "", 0, 1,
                                      EM_Faction::玩家, SeedInfo{}, Vector2Int{3, 4}, 0, false, false, true,
                                      false, std::vector<EM_Skill>{});
    made.push_back(p);
    p->InitRole(true);
    p->UpdateHpMax(false);
    EXPECT_EQ(view->owner, p);
    EXPECT_FALSE(view->actionOverSpriteRenderer->activeSelf());
    EXPECT_EQ(view->roleAnimatorOverride, "AOC_Map_剑士");
    EXPECT_EQ(view->hpBarLook, "ui_unitbar_temp");
    EXPECT_EQ(p->CurrentTileInfo, plain);
    EXPECT_EQ(p->地形防御力修正, 1);
    EXPECT_EQ(view->hpBarMax, 20);
    EXPECT_EQ(view->hpBarValue, 20);

    p->UpdateHp(-5, true);
    EXPECT_EQ(view->hpBarValue, 15);
    EXPECT_EQ(view->lastChangeValue, -5);
    EXPECT_TRUE(view->lastChangeAnimated);
    p->UpdateHpBar();
    EXPECT_EQ(view->lastChangeValue, 0);
    EXPECT_FALSE(view->lastChangeAnimated);

    EXPECT_TRUE(view->hpBar->activeSelf());

    // With the setting off the bar of a unit placed on the map is hidden, and shown again when on.
    Feature_Setting setting;
    Global::SETTING = &setting;
    engine::GameObject* cameraObject = scene.CreateObject("MainCamera");
    Global::MAIN_CAMERA = cameraObject->AddComponent<engine::Camera>();
    auto* barCanvas = view->hpBar->GetComponent<engine::Canvas>();
    ASSERT_NE(barCanvas, nullptr);
    setting.SetData().角色血条 = false;
    p->InitRole(true);
    EXPECT_FALSE(view->hpBar->activeSelf());
    EXPECT_EQ(barCanvas->cameraPath, "MainCamera");
    setting.SetData().角色血条 = true;
    p->InitRole(true);
    EXPECT_TRUE(view->hpBar->activeSelf());
    Global::SETTING = nullptr;
    Global::MAIN_CAMERA = nullptr;

    EXPECT_THROW(view->InitHpBar(EM_Faction::无), std::out_of_range);
    view->owner.reset();
    scene.DestroyAll();
    EXPECT_FALSE(p->ViewRoot) << "the record's handle sees the view go";
}

}  // namespace
}  // namespace unit_tests
