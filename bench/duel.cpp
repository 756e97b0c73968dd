// The duel without its presentation: two level-10 units whose weapons carry several affixes (追击,
// 极速, 爆发, 骑士克制, 坚固), composed (attributes, hook moments 12 to 22, battles, runs, attacks, the
// queue) and resolved (moments 23 to 29 around every battle and attack, the hit and critical rolls,
// the damage) 10,000 times per iteration, with the game's own content and rule registries. The
// counter per_duel is the time of one duel; after the run it is printed beside its goal.
#include <benchmark/benchmark.h>

#include "FigureReporter.h"

#include <memory>
#include <random>

#include "Data/Role/Item.h"
#include "Data/Role/Player.h"
#include "Data/Role/Robot.h"
#include "DataBase/ContentDatabase.h"
#include "DataBase/DirectoryContentSource.h"
#include "DataBase/SO_Affix.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Role.h"
#include "Feature/Feature_Affix.h"
#include "Feature/Feature_Bonus.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Skill.h"
#include "Feature/Global.h"
#include "Logic/RuleRandom.h"
#include "engine/core/LogSink.h"

using namespace Marovane::Runtime;
using T = EM_TriggerTime;
using M = Feature_Message;

namespace {

// Holds everything a duel needs and is built once. The constructor loads the content, hooks up the
// registries, then creates and arms both units, and Duel() reuses those same two units on every
// call. The random source and Global::DUEL keep pointers into this object, so it must not move and
// must outlive the last duel.
struct World {
    Feature_Message message;
    Feature_Affix affixes;
    Feature_Bonus bonuses;
    Feature_Skill skills;
    Feature_Duel duel;
    std::shared_ptr<Role> challenger, acceptor;
    // Fixed seed, so a rerun draws the same sequence. It is not reseeded between duels, so
    // successive duels get different rolls.
    std::mt19937 engine{20261229u};

    World() {
        engine::LogSink::Default().SetEcho(false);
        DirectoryContentSource source(std::string(OSTREL_SOURCE_DIR) + "/content");
        // Must precede the SO_Role, SO_Item and SO_Affix lookups below, which read the loaded
        // tables.
        ContentDatabase::Load(source);
        message.OnAdd();
        affixes.OnAdd();
        bonuses.OnAdd();
        skills.OnAdd();
        Global::DUEL = &duel;
        // Callers pass a half-open range but the distribution is closed, hence the -1: (0, 100)
        // yields 0 to 99. maxExclusive must be greater than min.
        Logic::RuleRandom::Source = [this](int min, int maxExclusive) {
            return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine);
        };
        challenger = std::make_shared<Player>(true, false, 1, 20, "甲", EM_Gender::男性,
                                              SO_Role::DB().At(EM_Role::齐格菲), nullptr, false, "", 0, 10,
                                              EM_Faction::玩家, SeedInfo{}, Vector2Int{1, 1}, 0, false, false,
                                              true, false, std::vector<EM_Skill>{});
        acceptor = std::make_shared<Robot>(false, EM_Role::无, EM_RobotActionType::无, EM_RobotActionType::无,
                                           Vector2Int{}, false, 0, false, 2, 20, "乙", EM_Gender::男性,
                                           SO_Role::DB().At(EM_Role::Soldier_骑士), nullptr, true, "b", 0, 10,
                                           EM_Faction::敌人, SeedInfo{}, Vector2Int{2, 1}, 0, false, false,
                                           true, false, std::vector<EM_Skill>{});
        for (const auto& r : {challenger, acceptor}) {
            r->Job = r->Database->jobBefore;
            r->RefreshRoleAttribute(r->Level, true, true, false, false, false);
            // Copied after the refresh, so the unit starts at its refreshed maximum.
            r->Hp = r->九维生命值上限;
        }
        challenger->DuelWeapon = Weapon(EM_Item::骑士剑, {EM_Affix::追击, EM_Affix::极速, EM_Affix::爆发,
                                                          EM_Affix::骑士克制, EM_Affix::坚固});
        acceptor->DuelWeapon = Weapon(EM_Item::铁枪, {EM_Affix::爆发, EM_Affix::坚固});
    }

    // Works on a copy of the database item, so replacing its affix list leaves the shared entry
    // alone. The list is cleared first, so the weapon carries exactly the affixes passed in.
    static std::shared_ptr<Item> Weapon(EM_Item id, std::initializer_list<EM_Affix> affixes) {
        auto data = std::make_shared<SO_Item>(*SO_Item::DB().At(id));
        data->特殊效果.clear();
        for (EM_Affix a : affixes) data->特殊效果.push_back(SO_Affix::DB().At(a));
        return std::make_shared<Item>(data);
    }

    // Six triggers for one moment: each registry with the flag true, then false. Skills run first
    // here but last in AroundBattle, so the two are not interchangeable.
    static void AroundAttack(T t, const std::shared_ptr<Battle>& b) {
        M::TriggerSkillInBattle(t, b, true);
        M::TriggerSkillInBattle(t, b, false);
        M::TriggerAffixInBattle(t, b, true);
        M::TriggerAffixInBattle(t, b, false);
        M::TriggerBonusInBattle(t, b, true);
        M::TriggerBonusInBattle(t, b, false);
    }
    static void AroundBattle(T t, const std::shared_ptr<Battle>& b) {
        M::TriggerAffixInBattle(t, b, true);
        M::TriggerAffixInBattle(t, b, false);
        M::TriggerBonusInBattle(t, b, true);
        M::TriggerBonusInBattle(t, b, false);
        M::TriggerSkillInBattle(t, b, true);
        M::TriggerSkillInBattle(t, b, false);
    }

    // One duel composed and resolved; the sum of its damage.
    int Duel() {
        duel.challenger = challenger;
        duel.acceptor = acceptor;
        duel.leftRole = challenger;
        duel.rightRole = acceptor;
        // Matches the adjacent cells (1,1) and (2,1) the units were created on.
        duel.distance = 1;
        duel.CalBattleData();
        int total = 0;
        // The loop counters are the duel's own fields because CurrentBattle() takes no index. They
        // must be set before the calls in the body.
        for (duel.currentBattleIndex = 0; duel.currentBattleIndex < static_cast<int>(duel.battleList.size());
             ++duel.currentBattleIndex) {
            const std::shared_ptr<Battle> battle = duel.CurrentBattle();
            AroundBattle(T::战斗开始前, battle);
            for (duel.currentAttackIndex = 0;
                 duel.currentAttackIndex < static_cast<int>(battle->attackQualityList.size());
                 ++duel.currentAttackIndex) {
                // Four moments bracket the two calculations, the attack's result before its
                // damage. That makes 24 triggers per attack, on top of 12 per battle and 6 at the
                // duel's end: two battles with three attacks in all fire 24 + 72 + 6 = 102.
                AroundAttack(T::攻击开始前, battle);
                duel.CalAttackResult();
                AroundAttack(T::伤害生成前, battle);
                duel.CalSingleDamage();
                AroundAttack(T::伤害结算前, battle);
                // Read after the settlement hooks, so a change they make to the damage is counted.
                total += duel.currentDamage;
                AroundAttack(T::攻击结束前, battle);
            }
            AroundBattle(T::战斗结束前, battle);
        }
        for (const auto& side : {duel.duelChallenger, duel.duelAcceptor})
            M::TriggerAffixInDuel(T::决斗结束前, side);
        for (const auto& side : {duel.duelChallenger, duel.duelAcceptor})
            M::TriggerBonusInDuel(T::决斗结束前, side);
        for (const auto& side : {duel.duelChallenger, duel.duelAcceptor})
            M::TriggerSkillInDuel(T::决斗结束前, side);
        return total;
    }
};

World& TheWorld() {
    // Built on the first call, which comes before the timed loop, so loading the content is not
    // measured. Later calls of the benchmark function share it.
    static World world;
    return world;
}

void BM_TenThousandDuels(benchmark::State& state) {
    World& w = TheWorld();
    // main divides by a literal 10000, so the two must change together.
    constexpr int kDuels = 10000;
    for (auto _ : state) {
        int damage = 0;
        for (int i = 0; i < kDuels; ++i) damage += w.Duel();
        benchmark::DoNotOptimize(damage);
    }
    // Seconds per duel, printed with its prefix ("3.2u" is 3.2 µs).
    state.counters["per_duel"] =
        benchmark::Counter(static_cast<double>(kDuels) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Battles in the last duel composed, not a total.
    state.counters["battles"] = static_cast<double>(w.duel.battleList.size());
}
BENCHMARK(BM_TenThousandDuels)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_figures::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double perIteration = reporter.Seconds("BM_TenThousandDuels");
    // Seconds per iteration become microseconds per duel: 0.032 s / 10000 * 1e6 = 3.2. A negative
    // value, as when a filter left the benchmark out, prints nothing.
    bench_figures::PrintFigure("a duel (CPU)", perIteration < 0 ? -1 : perIteration / 10000 * 1e6, 5, "us");
    benchmark::Shutdown();
    return 0;
}
