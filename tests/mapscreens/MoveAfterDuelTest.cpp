// Pins the move-after-duel window and the HUD's side panels against the map cursor seen through
// the main camera: the window shows the skill's unit, 待机 and 取消 set the skill's flags (twice
// when pressed twice, each with its sound) and never close it; its body goes under its left anchor
// from viewport x 0.4 on and back under the right one below it, the HUD's panels at 0.5.
#include "Data/Role/Role.h"
#include "Logic/Skills/Skill_一击脱离.h"
#include "MapScreensFixture.h"
#include "UI/Map/UI_Map_Controller.h"
#include "UI/Map/UI_MoveAfterDuel_Controller.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace mapscreens_tests {
namespace {

class CursorSideTest : public MapScreensTest {
protected:
    void SetUp() override {
        MapScreensTest::SetUp();
        auto game = eng->rt().assets().LoadJson("Game");
        for (const auto& child : (*game)["children"])
            if (child["name"] == "MainCamera") camera = eng->rt().scene().Instantiate(child);
        ASSERT_NE(camera, nullptr);
        Global::MAIN_CAMERA = camera->GetComponent<engine::Camera>();
        ASSERT_NE(Global::MAIN_CAMERA, nullptr);
        data.CurrentTurnFaction = EM_Faction::玩家;
        unit = roles.NewRole(Origin(EM_Role::齐格菲, EM_Faction::玩家, 4), {3, 3}, true);
    }
    void TearDown() override {
        Global::MAIN_CAMERA = nullptr;
        Logic::Skill_一击脱离::self = nullptr;
        Logic::Skill_一击脱离::confirmFlag = Logic::Skill_一击脱离::cancelFlag = false;
        MapScreensTest::TearDown();
    }
    void CursorAt(float viewportX) {
        map.cursorWorldPosition = Global::MAIN_CAMERA->ViewportToWorldPoint({viewportX, 0.5f, 0});
    }
    static engine::GameObject* ParentOf(engine::RectTransform* r) { return r->gameObject()->parent(); }

    engine::GameObject* camera = nullptr;
    std::shared_ptr<Role> unit;
};

TEST_F(CursorSideTest, TheMoveAfterDuelWindowShowsTheUnitAndSetsTheSkillsFlags) {
    Logic::Skill_一击脱离::self = unit;
    unit->Hp = 9;
    CursorAt(0.2f);
    auto* w = windows().Open<UI_MoveAfterDuel_Controller>();
    ASSERT_NE(w, nullptr);
    UI_MoveAfterDuel_View& v = *w->moveView;
    ASSERT_TRUE(v.missingWidgets().empty()) << v.missingWidgets().front();
    EXPECT_EQ(TextOf(v.角色名称), unit->Name);
    EXPECT_EQ(TextOf(v.等级), "4");
    EXPECT_EQ(TextOf(v.当前生命值), "9");
    EXPECT_EQ(TextOf(v.最大生命值), std::to_string(unit->九维生命值上限));
    v.soundConfirm = "S_Confirm";
    v.soundCancel = "S_Cancel";
    Sounds();
    v.待机->Click();
    v.待机->Click();
    EXPECT_TRUE(Logic::Skill_一击脱离::confirmFlag);
    EXPECT_FALSE(Logic::Skill_一击脱离::cancelFlag);
    v.取消->Click();
    EXPECT_TRUE(Logic::Skill_一击脱离::cancelFlag);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"S_Confirm", "S_Confirm", "S_Cancel"}));
    EXPECT_TRUE(windows().IsOpen(Ostrel::UI::UIControllerRegistry::Window<UI_MoveAfterDuel_Controller>()));
}

TEST_F(CursorSideTest, PanelsGoToTheSideAwayFromTheCursor) {
    Logic::Skill_一击脱离::self = unit;
    auto* w = windows().Open<UI_MoveAfterDuel_Controller>();
    auto* hud = Open<UI_Map_Controller>();
    UI_MoveAfterDuel_View& v = *w->moveView;
    UI_Map_View& m = *hud->mapView;
    struct Case {
        float x;
        bool windowLeft, hudLeft;
    };
    // From the template's right anchors: 0.2 moves nothing, 0.4 the window, 0.5 the HUD too, and
    // back down.
    for (const Case& c : {Case{0.2f, false, false}, Case{0.4f, true, false}, Case{0.5f, true, true},
                          Case{0.45f, true, false}, Case{0.39f, false, false}}) {
        SCOPED_TRACE(c.x);
        CursorAt(c.x);
        Step();
        EXPECT_EQ(w->menuIsLeft, c.windowLeft);
        EXPECT_EQ(ParentOf(v.menu), (c.windowLeft ? v.left : v.right)->gameObject());
        EXPECT_EQ(v.menu->anchoredPosition(), (engine::Vector2{0, 0}));
        EXPECT_EQ(hud->menuIsLeft, c.hudLeft);
        for (auto* set : {&m.快速操作面板, &m.地形属性面板, &m.角色简易信息面板})
            EXPECT_EQ(ParentOf(set->ui), (c.hudLeft ? set->left : set->right)->gameObject());
    }
}

}  // namespace
}  // namespace mapscreens_tests
