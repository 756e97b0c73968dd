#pragma once
// The duel tests' fixture in war, with fighters of the content without terrain at full HP, with only
// the skills a test gives and a sword of their own that always hits and never crits (so the
// presentation draws nothing) and costs half their action points (2 battles each); one battle per
// turn of the queue. Skill assets take a test's numbers for its length.
// The duel page's effect queues exist, and the show and hide requests of the skills are recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "Data/Role/Bonus.h"
#include "DataBase/SO_Skill.h"
#include "UI/Battle/UI_Duel_Controller.h"
#include "UI/View/UI_RoleStatus_Item_View.h"
#include "UI/Window/UI_Reward_Controller.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "UI/Window/UI_Tip_View.h"
#include "duel/DuelFixture.h"
#include "engine/ui/Text.h"

namespace rules_tests {

using namespace Marovane::Runtime;

struct Modifiers {
    Vector2Int m1{0, 1}, m2{0, 1}, m3{0, 1}, m4{0, 1}, m5{0, 1};
};

class RulesTest : public duel_tests::DuelTest {
protected:
    void SetUp() override {
        duel_tests::DuelTest::SetUp();
        data.SetTurnNumberEnterMap();
        data.CurrentTurnFaction = EM_Faction::玩家;
        Configure([](SO_Config& c) { c.CONTINUOUS_BATTLE_COUNT_DEX = 0; });
        UI_Duel_Controller::DuelEffect = std::make_shared<Mono_BattleEffect>();
        Feature_Message::MESSAGE->Register(EM_MessageID::ShowSkillTriggerEffect, this, &RulesTest::OnShow);
        Feature_Message::MESSAGE->Register(EM_MessageID::HideSkillTriggerEffect, this, &RulesTest::OnHide);
    }
    void TearDown() override {
        // Newest first, so an asset changed twice ends as the content had it.
        for (auto it = savedSkills.rbegin(); it != savedSkills.rend(); ++it) *it->first = it->second;
        savedSkills.clear();
        UI_Duel_Controller::DuelEffect.reset();
        duel_tests::DuelTest::TearDown();
    }

    // The terrain corrections off: only the content's numbers and the rules count.
    static void Stats(Role& u) { u.ClearTerrainAttribute(); }
    // A sword of power `power` that always hits, never crits and costs `cost` action points a battle.
    static std::shared_ptr<Item> SureSword(int power = 1, int cost = 3) {
        auto data = std::make_shared<SO_Item>(*SO_Item::DB().At(EM_Item::铁剑));
        data->攻击力 = power;
        data->命中率 = 500;
        data->必杀率 = -500;
        data->行动力消耗 = cost;
        data->重量 = 0;
        data->特殊效果.clear();
        return std::make_shared<Item>(data);
    }
    std::shared_ptr<Role> Fighter(EM_Role id, EM_Faction faction, Vector2Int cell,
                                  const std::vector<EM_Skill>& skills = {}) {
        std::shared_ptr<Role> u = Unit(id, faction, cell);
        u->UsableSkills = skills;
        Stats(*u);
        u->RefreshRoleAttribute(u->Level, true, true, true, true, true);
        u->Hp = u->九维生命值上限;
        u->DuelWeapon = SureSword(1, std::max(1, u->九维行动点 / 2));
        return u;
    }
    // The skill asset's numbers and roll chance for the length of the test.
    SO_Skill& SkillAsset(EM_Skill id, const Modifiers& m, int probability = 0) {
        const std::shared_ptr<SO_Skill>& s = SO_Skill::DB().At(id);
        savedSkills.emplace_back(s, *s);
        s->modifier1 = m.m1;
        s->modifier2 = m.m2;
        s->modifier3 = m.m3;
        s->modifier4 = m.m4;
        s->modifier5 = m.m5;
        s->probability = probability;
        return *s;
    }
    // Every gate flag of the skill on.
    SO_Skill& OpenGate(EM_Skill id) {
        const std::shared_ptr<SO_Skill>& s = SO_Skill::DB().At(id);
        savedSkills.emplace_back(s, *s);
        s->attacker = s->counter = s->critical = s->hit = s->miss = true;
        s->meleeAttack = s->rangedAttack = s->physicalAttack = s->magicAttack = true;
        return *s;
    }

    void Compose(const std::shared_ptr<Role>& challenger, const std::shared_ptr<Role>& acceptor,
                 int distance = 1) {
        testing_support::DuelRunner(duel).Compose(challenger, acceptor, distance);
    }
    testing_support::DuelPlay Play() { return testing_support::DuelRunner(duel).Play(); }
    // The attackers' names of the queue, in order.
    std::vector<std::string> Queue() const {
        std::vector<std::string> names;
        for (const auto& b : duel.battleList) names.push_back(b->attacker->Name);
        return names;
    }
    // The damage of each attack played.
    static std::vector<int> Damages(const testing_support::DuelPlay& play) {
        std::vector<int> out;
        for (const auto& a : play.attacks) out.push_back(a.damage);
        return out;
    }
    // The battles of the queue that the unit attacks in, in queue order.
    std::vector<std::shared_ptr<Battle>> BattlesOf(const std::shared_ptr<Role>& u) const {
        std::vector<std::shared_ptr<Battle>> out;
        for (const auto& b : duel.battleList)
            if (b->attacker == u) out.push_back(b);
        return out;
    }
    static bool Marked(const Battle& b, EM_Skill skill) {
        return std::find(b.iconList.begin(), b.iconList.end(), Battle::Icon(skill)) != b.iconList.end() &&
               std::find(b.textList.begin(), b.textList.end(), skill) != b.textList.end();
    }
    static int LayersOf(const Role& u, EM_Bonus kind, const std::shared_ptr<Role>& from) {
        const std::shared_ptr<Bonus> b = u.GetBonusByID(kind);
        return b ? b->GetCountInfoByID(from) : -1;
    }

    using Show = std::tuple<bool, EM_Skill, bool>;
    using Hide = std::pair<bool, EM_Skill>;
    void OnShow(bool isLeft, EM_Skill skill, bool once) { shows.emplace_back(isLeft, skill, once); }
    void OnHide(bool isLeft, EM_Skill skill) { hides.emplace_back(isLeft, skill); }

    std::vector<Show> shows;
    std::vector<Hide> hides;
    std::vector<std::pair<std::shared_ptr<SO_Skill>, SO_Skill>> savedSkills;
};

}  // namespace rules_tests
