#pragma once
// The duel screens' fixture: the duel fixture with the presentation, operation and settings
// features, and a player hero against an enemy soldier of the content, both with a sword of their
// own, on a map whose terrain is the plain.
#include <memory>

#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Setting.h"
#include "Feature/Feature_Show.h"
#include "duel/DuelFixture.h"
#include "engine/scene/Scene.h"

namespace duelscreens_tests {

using namespace Marovane::Runtime;

class DuelScreensTest : public duel_tests::DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        show.OnAdd();
        Global::SHOW = &show;
        Global::OPERATE = &operate;
        hero = Unit(EM_Role::齐格菲, EM_Faction::玩家, {1, 1});
        enemy = Unit(EM_Role::Soldier_剑士, EM_Faction::敌人, {2, 1});
        for (const auto& r : {hero, enemy}) {
            r->DuelWeapon = Weapon(4, 0);
            r->Hp = r->九维生命值上限;
        }
    }
    void TearDown() override {
        if (ui.UI) ui.UI->Panel().CloseAll();
        show.FSM.Stop();
        Global::SHOW = nullptr;
        Global::OPERATE = nullptr;
        DuelTest::TearDown();
    }
    // A challenger and an acceptor composed at the distance, with the sides assigned.
    void Compose(const std::shared_ptr<Role>& challenger, const std::shared_ptr<Role>& acceptor,
                 int distance = 1) {
        testing_support::DuelRunner(duel).Compose(challenger, acceptor, distance);
    }
    // Frames with the screens' own steps (the UI feature is the fixture's, not the world's).
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            eng->Step(1);
            ui.UI->Update();
            ui.UI->LateUpdate();
        }
    }
    Feature_Show show;
    Feature_Operate operate;
    std::shared_ptr<Role> hero, enemy;
};

}  // namespace duelscreens_tests
