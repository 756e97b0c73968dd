// Pins the duel pages on their own templates. The duel page's side panels: the numbers with "∞"
// from 100 and 0 below 0, the weapon 无 for a unit without one, the HP bar after a loss (middle
// orange-red, front jumps, the middle follows) and a gain (middle sky blue, the front follows) over
// 0.6 s in a battle of one attack and 0.2 s in one of several, the attack order in queue order and
// its greying, and time standing still while a bonus's tip is open and running again once it is
// closed. The preparation page: "攻击" with cancel for a challenger on the left, "反击" without it
// for one on the right, the forecast's "∞" and "0", the weapon choice wrapping round in both
// directions and recomposing the duel, and a duel of two computer units composed with the page
// hidden.
#include <gtest/gtest.h>

#include <algorithm>

#include "Data/Role/Bonus.h"
#include "DataBase/SO_AudioClip.h"
#include "DuelScreensFixture.h"
#include "UI/Battle/UI_CalibrationGraphic.h"
#include "UI/Battle/UI_DuelPrepare_Controller.h"
#include "UI/Battle/UI_Duel_Controller.h"
#include "duel/ProbeSkill.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace duelscreens_tests {
namespace {

using duel_tests::ProbeSkill;

class DuelPagesTest : public DuelScreensTest {
protected:
    void SetUp() override {
        DuelScreensTest::SetUp();
        skill = std::make_shared<ProbeSkill>(EM_Skill::无);
        Feature_Skill::DB.Set(EM_Skill::无, skill);
        hero->UsableSkills = enemy->UsableSkills = {EM_Skill::无};
    }
    // After the duel's attributes: the hit and critical rates given, no evasion.
    void Rates(int heroHit, int enemyHit) {
        skill->OnNone(EM_TriggerTime::决斗初始化后, [this, heroHit, enemyHit] {
            hero->命中率 = heroHit;
            enemy->命中率 = enemyHit;
            hero->闪避率 = 50;
            enemy->闪避率 = 0;
            hero->必杀率 = enemy->必杀率 = 0;
            hero->必杀闪避率 = enemy->必杀闪避率 = 0;
        });
    }
    UI_Duel_Controller* DuelPage() {
        auto* page = ui.UI->Panel().Preload<UI_Duel_Controller>();
        EXPECT_NE(page, nullptr);
        return page;
    }
    std::shared_ptr<ProbeSkill> skill;
};

TEST_F(DuelPagesTest, SidePanelNumbersAndHpBarTimings) {
    Rates(250, 10);
    Compose(hero, enemy);
    UI_Duel_Controller* page = DuelPage();
    UI_Duel_View* v = page->duelView();
    ASSERT_TRUE(v->left.命中率 && v->right.命中率 && v->left.血条前景 && v->left.血条中间 &&
                v->left.血条中间图);
    enemy->DuelWeapon = nullptr;
    page->UI_LeftRole();
    page->UI_RightRole();
    page->InitHpBarValue();
    EXPECT_EQ(v->left.命中率->text, "∞");   // 250 against 0
    EXPECT_EQ(v->right.命中率->text, "0");  // 10 against 50
    EXPECT_EQ(v->left.武器耐久->text, "[" + std::to_string(hero->DuelWeapon->Durability) + "]");
    EXPECT_EQ(v->right.武器名称->text, SO_Item::DB().At(EM_Item::无)->名称);
    EXPECT_EQ(v->right.武器耐久->text, "");
    EXPECT_EQ(v->left.角色当前血量->text, std::to_string(hero->Hp));
    EXPECT_EQ(v->left.血条刻度->maxValue, hero->九维生命值上限);

    // One battle of one attack, one of three.
    duel.battleList = {std::make_shared<Battle>(enemy, hero), std::make_shared<Battle>(enemy, hero)};
    duel.battleList[0]->attackQualityList = {100};
    duel.battleList[1]->attackQualityList = {100, 100, 100};
    const float max = float(hero->九维生命值上限);
    struct Case {
        int battle;
        int change;
        float seconds;
    };
    for (const Case c : {Case{0, -10, 0.6f}, Case{1, -10, 0.2f}, Case{0, 6, 0.6f}, Case{1, 4, 0.2f}}) {
        duel.currentBattleIndex = c.battle;
        EXPECT_EQ(UI_Duel_Controller::HpBarSeconds(), c.seconds);
        const float before = v->left.血条前景->value();
        hero->UpdateHp(c.change, false);
        page->HpAnime(true);
        const float hp = float(hero->Hp);
        engine::Slider* jumped = c.change < 0 ? v->left.血条前景 : v->left.血条中间;
        engine::Slider* follows = c.change < 0 ? v->left.血条中间 : v->left.血条前景;
        EXPECT_EQ(v->left.血条中间图->color,
                  c.change < 0 ? (engine::Color{1, 0.25f, 0, 1}) : (engine::Color{0, 0.75f, 1, 1}));
        EXPECT_EQ(jumped->value(), hp);
        EXPECT_EQ(follows->value(), before);
        EXPECT_EQ(v->left.角色当前血量->text, std::to_string(hero->Hp));
        eng->Step(int(c.seconds * 64) - 2);
        EXPECT_NE(follows->value(), hp) << c.battle << " " << c.change;
        eng->Step(3);
        EXPECT_EQ(follows->value(), hp) << c.battle << " " << c.change;
        EXPECT_EQ(v->left.血条前景->maxValue(), max);
    }
}

TEST_F(DuelPagesTest, AttackOrderInQueueOrderGreyedAsPlayed) {
    Compose(hero, enemy);
    ASSERT_GE(duel.battleList.size(), 2u);
    UI_Duel_Controller* page = DuelPage();
    page->InitBattle();
    const auto& entries = page->AttackOrder().entries();
    ASSERT_EQ(entries.size(), duel.battleList.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].second, duel.battleList[i]->attacker == hero) << i;
        EXPECT_EQ(entries[i].first->剑->parent(), entries[i].first->特效列表) << i;
    }
    auto grey = [&] {
        std::vector<bool> out;
        for (const auto& images : page->AttackOrder().images()) {
            EXPECT_FALSE(images.empty());
            out.push_back(!images.empty() && images.front()->grayscale);
        }
        return out;
    };
    duel.grayBattleCount = 0;
    page->BattleColorChangeGray();
    EXPECT_EQ(grey(), std::vector<bool>(entries.size(), false));
    duel.grayBattleCount = 1;
    page->BattleColorChangeGray();
    std::vector<bool> first(entries.size(), false);
    first[0] = true;
    EXPECT_EQ(grey(), first);
    page->RecoverBattleColor();
    EXPECT_EQ(grey(), std::vector<bool>(entries.size(), false));
}

TEST_F(DuelPagesTest, TimeStandsStillWhileABonusTipIsOpen) {
    Compose(hero, enemy);
    hero->AddBonus(EM_Bonus::愤怒, std::make_shared<Bonus>(EM_Bonus::愤怒, hero, 3));
    UI_Duel_Controller* page = DuelPage();
    page->RefreshBonusList();
    ASSERT_EQ(page->BonusViews(true).size(), 1u);
    EXPECT_TRUE(page->BonusViews(false).empty());
    UI_Bonus_Icon_View* icon = page->BonusViews(true)[0];
    EXPECT_EQ(icon->bonusNumber->text, "3");
    icon->button->onClick.Invoke();
    EXPECT_EQ(eng->rt().time().timeScale(), 0.0f);
    auto* tip = OpenWindow<UI_Tip_Controller>();
    ASSERT_NE(tip, nullptr);
    const auto& data = *SO_Bonus::DB().At(EM_Bonus::愤怒);
    EXPECT_EQ(tip->tipView->描述文本->text, "【" + data.modifierName + "】\t3 层\n\n" + data.description);
    eng->Step(10);
    EXPECT_EQ(eng->rt().time().timeScale(), 0.0f);
    tip->OnClickOK();
    EXPECT_EQ(eng->rt().time().timeScale(), 1.0f);
}

class DuelPreparePageTest : public DuelPagesTest {
protected:
    void SetUp() override {
        DuelPagesTest::SetUp();
        for (const auto& w : {Weapon(4, 0), Weapon(5, 0)}) hero->AddItem(w);
        hero->UpdateUsableItem();
        enemy->AddItem(Weapon(4, 0));
        enemy->UpdateUsableItem();
    }
    UI_DuelPrepare_Controller* Open(const std::shared_ptr<Role>& challenger,
                                    const std::shared_ptr<Role>& acceptor) {
        duel.challenger = challenger;
        duel.acceptor = acceptor;
        return ui.UI->Panel().Open<UI_DuelPrepare_Controller>();
    }
};

TEST_F(DuelPreparePageTest, SidesButtonsForecastAndWeaponWrapAround) {
    Rates(250, 10);
    UI_DuelPrepare_Controller* page = Open(hero, enemy);
    ASSERT_NE(page, nullptr);
    UI_DuelPrepare_View* v = page->prepareView();
    EXPECT_EQ(duel.distance, 1);
    EXPECT_EQ(duel.leftRole, hero);
    EXPECT_EQ(v->攻击按钮文本->text, "攻击");
    EXPECT_TRUE(v->取消按钮->gameObject()->activeSelf());
    EXPECT_TRUE(v->gameObject()->activeSelf());
    ASSERT_EQ(page->leftWeapons.size(), 2u);
    EXPECT_EQ(v->左侧方信息.人物命中->text, "∞");
    EXPECT_EQ(v->右侧方信息.人物命中->text, "0");
    EXPECT_EQ(v->左侧方信息.人物生命值->text,
              std::to_string(hero->Hp) + " / " + std::to_string(hero->九维生命值上限));
    EXPECT_EQ(page->AttackOrder().entries().size(), duel.battleList.size());

    std::vector<int> indexes;
    for (auto click :
         {&UI_DuelPrepare_Controller::OnClickPrevious, &UI_DuelPrepare_Controller::OnClickPrevious,
          &UI_DuelPrepare_Controller::OnClickNext, &UI_DuelPrepare_Controller::OnClickNext}) {
        (page->*click)();
        indexes.push_back(page->weaponIndex);
        EXPECT_EQ(hero->DuelWeapon, page->leftWeapons[size_t(page->weaponIndex)]);
        EXPECT_EQ(v->当前武器行动点消耗->text, std::to_string(hero->DuelWeapon->database->行动力消耗));
    }
    EXPECT_EQ(indexes, (std::vector<int>{1, 0, 1, 0}));
    for (size_t i = 0; i < page->WeaponViews().size(); ++i)
        EXPECT_EQ(page->WeaponViews()[i]->选中标志->activeSelf(), i == 0);

    page->OnClickCancel();
    EXPECT_TRUE(operate.duelCancel);
    EXPECT_EQ(ui.UI->Panel().current(), nullptr);

    // Challenged: a counter that cannot be declined, and the page starts again at the first weapon.
    page = Open(enemy, hero);
    EXPECT_EQ(duel.leftRole, hero);
    EXPECT_EQ(v->攻击按钮文本->text, "反击");
    EXPECT_FALSE(v->取消按钮->gameObject()->activeSelf());
    EXPECT_EQ(page->weaponIndex, 0);
    EXPECT_FALSE(operate.duelOver);
}

TEST_F(DuelPreparePageTest, TwoComputerUnitsComposeWithThePageHidden) {
    auto neutral = Unit(EM_Role::Soldier_剑士, EM_Faction::中立, {2, 2});
    neutral->DuelWeapon = Weapon(4, 0);
    neutral->Hp = neutral->九维生命值上限;
    duel.battleList.clear();
    UI_DuelPrepare_Controller* page = Open(enemy, neutral);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(duel.leftRole, neutral);  // an enemy challenging a neutral unit stands right
    EXPECT_FALSE(page->view->gameObject()->activeSelf());
    EXPECT_FALSE(duel.battleList.empty());
    EXPECT_EQ(page->AttackOrder().entries().size(), duel.battleList.size());
}

}  // namespace
}  // namespace duelscreens_tests

namespace duelscreens_tests {
namespace {

// Every skill whose rule queues an effect has an entry on both sides of the duel page: its state
// plays on the side's figure (the effect's sprite shows the skill's frames over the figure, then
// hides), its sound is one the content has; a queued skill without an entry plays nothing.
TEST_F(DuelPagesTest, EverySkillWithAQueuedEffectPlaysOnBothSides) {
    Compose(hero, enemy);
    UI_Duel_Controller* page = DuelPage();
    ASSERT_NE(page, nullptr);
    const auto& effect = UI_Duel_Controller::DuelEffect;
    ASSERT_NE(effect, nullptr);
    UI_Duel_View* v = page->duelView();
    ASSERT_TRUE(v->mainAnime);
    v->mainAnime->gameObject()->SetActive(true);  // the figures stand, as while the page is open
    for (EM_Skill skill : {EM_Skill::破甲, EM_Skill::眩晕攻击, EM_Skill::铁壁, EM_Skill::格挡})
        for (bool isLeft : {true, false}) {
            SCOPED_TRACE(std::string(EnumName(skill)) + (isLeft ? " left" : " right"));
            const auto& list = isLeft ? effect->effectLeft : effect->effectRight;
            const auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.effectID == skill; });
            ASSERT_NE(it, list.end());
            EXPECT_EQ(it->stateName, EnumName(skill));
            EXPECT_TRUE(SO_AudioClip::DB().contains(it->audioName)) << it->audioName;
            engine::Animator* animator = it->effectAnimator.get();
            ASSERT_NE(animator, nullptr);
            engine::GameObject* figure = (isLeft ? v->leftFigure : v->rightFigure).idle;
            ASSERT_NE(figure, nullptr);
            EXPECT_EQ(animator->gameObject()->parent(), figure->parent()) << "the effect moves with the figure";
            engine::GameObject* sprite = animator->gameObject()->Find("Sprite");
            ASSERT_NE(sprite, nullptr);
            (isLeft ? effect->whenHitEffectsLeft : effect->whenHitEffectsRight) = {skill};
            isLeft ? effect->Play_WhenHit_Left() : effect->Play_WhenHit_Right();
            Frames(2);
            EXPECT_TRUE(sprite->activeInHierarchy());
            auto* renderer = sprite->GetComponent<engine::SpriteRenderer>();
            ASSERT_TRUE(renderer && renderer->sprite);
            EXPECT_EQ(renderer->sprite->name, std::string(EnumName(skill)) + "_0");
            EXPECT_EQ(renderer->flipX, !isLeft) << "facing the other side";
            Frames(20);
            EXPECT_EQ(renderer->sprite->name, std::string(EnumName(skill)) + "_3");
            Frames(20);
            EXPECT_FALSE(sprite->activeSelf()) << "hidden once played";
        }
    // A skill without an entry: nothing plays.
    effect->whenHitEffectsLeft = {EM_Skill::必杀};
    effect->Play_WhenHit_Left();
    Frames(2);
    for (const auto& e : effect->effectLeft)
        EXPECT_FALSE(e.effectAnimator->gameObject()->Find("Sprite")->activeSelf());
    effect->ClearQueues();
}

}  // namespace
}  // namespace duelscreens_tests
