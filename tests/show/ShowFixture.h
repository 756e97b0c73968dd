#pragma once
// The presentation's fixture: the duel fixture with the presentation and operation features, the
// duel page's widgets built in code (a main animator whose controller walks the named states of a
// duel as the presentation's bools ask, the captions, HP numbers, effects and the battle audio), and
// rule objects of all three families that write down every call they get.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DataBase/SO_Config.h"
#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Show.h"
#include "Logic/Affix.h"
#include "Logic/Bonus.h"
#include "UI/Battle/Mono_BattleAudio.h"
#include "UI/Battle/Mono_ParticleEffect.h"
#include "UI/Battle/UI_DuelPrepare_Controller.h"
#include "UI/Battle/UI_Duel_Controller.h"
#include "UI/Window/UI_Exp_Controller.h"
#include "UI/Window/UI_LevelUp_Controller.h"
#include "duel/DuelFixture.h"
#include "duel/ProbeSkill.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace show_tests {

using namespace Marovane::Runtime;
using duel_tests::ProbeSkill;
using Ostrel::Utility::MessageAction;
using T = EM_TriggerTime;

// One line per call: "<moment> <family> <A|D|side> <unit>".
using CallLog = std::vector<std::string>;

// Writes down every battle moment and moment 29 that the rule's bus receives.
template <class Bus>
void RecordCalls(Bus& trigger, const void* owner, std::string family, CallLog* log) {
    for (int t = static_cast<int>(T::战斗开始前); t <= static_cast<int>(T::战斗结束前); ++t)
        trigger.Register(
            static_cast<T>(t),
            MessageAction<std::shared_ptr<Battle>, bool>::Bind(
                owner, "r" + std::to_string(t), [log, family, t](std::shared_ptr<Battle> b, bool isAttacker) {
                    log->push_back(std::to_string(t) + " " + family + (isAttacker ? " A " : " D ") +
                                   (isAttacker ? b->attacker : b->defender)->Name);
                }));
    trigger.Register(T::决斗结束前, MessageAction<std::shared_ptr<Duel>>::Bind(
                                        owner, "r29", [log, family](std::shared_ptr<Duel> d) {
                                            log->push_back("29 " + family + " " + d->me->Name);
                                        }));
}

class ProbeAffix : public Logic::Affix {
public:
    explicit ProbeAffix(EM_Affix id) : id_(id) {}
    EM_Affix ID() const override { return id_; }

private:
    EM_Affix id_;
};

class ProbeBonus : public Logic::Bonus {
public:
    explicit ProbeBonus(EM_Bonus id) : id_(id) {}
    EM_Bonus ID() const override { return id_; }

private:
    EM_Bonus id_;
};

class ShowTest : public duel_tests::DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        show.OnAdd();
        Global::SHOW = &show;
        Global::OPERATE = &operate;
        Global::AUDIO = &audio;  // never added: it names every sound it is asked for in the log
        hero = Unit(EM_Role::齐格菲, EM_Faction::玩家, {1, 1});
        enemy = Unit(EM_Role::Soldier_剑士, EM_Faction::敌人, {2, 1});
        for (const auto& r : {hero, enemy}) {
            r->九维行动点 = 4;
            r->DuelWeapon = Weapon(4, 0);
            r->Hp = r->九维生命值上限;
        }
        skill = std::make_shared<ProbeSkill>(EM_Skill::无);
        Feature_Skill::DB.Set(EM_Skill::无, skill);
        hero->UsableSkills = enemy->UsableSkills = {EM_Skill::无};
        BuildPage();
    }
    void TearDown() override {
        if (ui.UI) ui.UI->Panel().CloseAll();
        show.FSM.Stop();
        Global::SHOW = nullptr;
        Global::OPERATE = nullptr;
        Global::AUDIO = nullptr;
        DuelTest::TearDown();
    }

    // After the attributes: sure hits without criticals (unless changed), the given damage.
    void Attributes(int heroDamage, int enemyDamage) {
        skill->OnNone(T::决斗初始化后, [this, heroDamage, enemyDamage] {
            SureHit(*hero, heroDamage);
            SureHit(*enemy, enemyDamage);
        });
    }

    // Composes the duel (hero challenges at distance 1) and opens the two duel pages, which starts
    // the presentation.
    void Begin() {
        testing_support::DuelRunner(duel).Compose(hero, enemy, 1);
        ui.UI->Panel().Open<UI_DuelPrepare_Controller>();
        ui.UI->Panel().Open<UI_Duel_Controller>();
    }

    // Steps until the presentation has set duelOver, closing every tip and experience window the
    // moment it can be closed; the windows are written down in order.
    bool PlayToEnd(int frameBudget = 6000) {
        eng->StepUntil(
            [this] {
                show.OnUpdate();  // the feature is the fixture's, not the world's: it is advanced here
                if (everyFrame) everyFrame();
                if (auto* tip = OpenWindow<UI_Tip_Controller>()) {
                    windows.push_back("tip " + tip->tipView->消息文本->text);
                    tip->OnClickOK();
                }
                if (auto* exp = OpenWindow<UI_Exp_Controller>();
                    exp && exp->expView->关闭 && exp->expView->关闭->interactable) {
                    windows.push_back("exp " + exp->expParam().getExpRole->Name);
                    EXPECT_FALSE(operate.duelOver);
                    exp->OnClickOK();
                }
                if (auto* up = OpenWindow<UI_LevelUp_Controller>()) up->OnClickOK();
                return operate.duelOver;
            },
            frameBudget);
        return operate.duelOver;
    }

    std::string HpText(bool left) const { return (left ? leftHp : rightHp)->text; }

    void BuildPage();

    Feature_Show show;
    Feature_Operate operate;
    Feature_Audio audio;
    std::shared_ptr<ProbeSkill> skill;
    std::shared_ptr<Role> hero, enemy;
    engine::Animator* main = nullptr;
    engine::Text* leftHp = nullptr;
    engine::Text* rightHp = nullptr;
    engine::Text* leftCaption = nullptr;
    Mono_ParticleEffect* beHitLeft = nullptr;
    Mono_ParticleEffect* beHitRight = nullptr;
    Mono_ParticleEffect* skillFlashLeft = nullptr;
    Mono_BattleAudio* battleAudio = nullptr;
    std::vector<std::string> windows;
    // Run after the presentation's step in every frame of PlayToEnd.
    std::function<void()> everyFrame;
};

}  // namespace show_tests
