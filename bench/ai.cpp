// One whole enemy turn on level 1's map (25 x 20): thirty computer units of mixed modes (警戒, 冲锋,
// 固守, 行军, 补给, 先知, 无; armed as level 1's soldiers) against eight player units, put in the turn
// flow's acting order and played through the turn driver frame by frame until OnFactionTurnEnd. The world
// steps as the headless game does, 1/60 s a frame, so the waits and walks take their frames; the duel
// screens are stood in for by composing and resolving each duel at once. The units are placed again
// (untimed) before every turn. The benchmark's time is the whole turn with all its frames (the walks'
// frames are most of it). The AI's own logic is timed apart, during the same turn, as the time spent
// inside the AI's code: the driver's call that starts a unit's mode (its first stretch of logic up
// to its first wait) and each pump of the frame's waits, where the mode's logic resumes after a path
// search's frame, a walk or a duel (its choice of target, cell searches, A* paths and weapon choice; the
// pump resumes nothing else in this world). The counter ai_ms is that time per turn, printed beside its
// goal after the run.
#include <benchmark/benchmark.h>

#include "FigureReporter.h"
#include "../tests/support/LevelFeatures.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Data/Role/Item.h"
#include "Data/Role/Robot.h"
#include "DataBase/ContentDatabase.h"
#include "DataBase/DirectoryContentSource.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_OriginRole.h"
#include "DataBase/SO_Tile_Info.h"
#include "Feature/Battle.h"
#include "Feature/Feature_Affix.h"
#include "Feature/Feature_Bonus.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Database.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Event.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Robot.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_Setting.h"
#include "Feature/Feature_Skill.h"
#include "Feature/Global.h"
#include "Feature/Operate/RobotTurn/State_EnterRobotTurn.h"
#include "Launch/GameComponents.h"
#include "Logic/RuleRandom.h"
#include "Logic/Skill.h"
#include "Utility/Runtime/MessageAction.h"
#include "Utility/Runtime/RunTimeUtil.h"
#include "Utility/Runtime/Serialize/SavePathHelper.h"
#include "engine/core/LogSink.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/scene/GameObject.h"

using namespace Marovane::Runtime;
using M = EM_RobotActionType;

namespace {

// The stretches timed inside the AI are many (two a frame) and mostly a few microseconds long: they are
// read on the monotonic clock, which costs tens of nanoseconds (the thread's CPU clock is a system call of
// about a microsecond a reading, more than most stretches), and what a stretch with nothing in it reads
// is taken off each. A stretch this short is almost never preempted, so this is the AI's CPU time.
double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double EmptyStretch() {
    static const double empty = [] {
        constexpr int n = 200000;
        double sum = 0;
        for (int i = 0; i < n; ++i) {
            const double start = Now();
            sum += Now() - start;
        }
        return sum / n;
    }();
    return empty;
}

// The level's features (the database, progress, map, units, settings and rule registries) as the unit
// tests have them, and those of the messages, duels, events, turn flow and the computer's turn.
struct World : testing_support::LevelFeatures {
    std::unique_ptr<engine::Runtime> rt;
    Feature_Message message;
    Feature_Duel duel;
    Feature_Event events;
    Feature_Operate op;
    Feature_Robot driver;
    std::mt19937 random{20261229u};
    int turnEnds = 0;
    int duels = 0;
    double aiSeconds = 0;  // time inside the AI's code, over the turns played
    int stretches = 0;     // the timed stretches it was read in
    double pumpStart = 0;

    World() {
        engine::LogSink::Default().SetEcho(std::getenv("BENCH_AI_LOG") != nullptr);
        const std::string content = std::string(OSTREL_SOURCE_DIR) + "/content";
        rt = std::make_unique<engine::Runtime>(std::make_unique<engine::HeadlessPlatform>(1.0 / 60.0));
        rt->assets().Open(content);
        RegisterGameComponents(rt->scene());
        const auto dir = std::filesystem::temp_directory_path() / "ostrel-bench-ai";
        std::filesystem::create_directories(dir);
        Ostrel::Utility::SavePathHelper::SetDataRoot(dir.string());
        rt->prefs().Open((dir / "preferences.json").string());
        DirectoryContentSource source(content);
        ContentDatabase::Result loaded = ContentDatabase::Load(source);
        SetOverlayTiles(loaded.overlayTiles);
        engine::GameObject* mapObject = testing_support::InstantiateLevelMap(*rt);
        Global::MESSAGE = &message;
        Global::DUEL = &duel;
        Global::EVENT = &events;
        Global::OPERATE = &op;
        Global::ROBOT = &driver;
        SetOnGlobal();
        message.OnAdd();
        if (!Feature_Message::MESSAGE) Feature_Message::MESSAGE = std::make_shared<Feature_Message::Bus>();
        op.OnAdd();
        driver.OnAdd();
        map.Bind(mapObject);
        map.PrintMap(1);
        data.CurrentTurnFaction = EM_Faction::敌人;
        Feature_Message::MESSAGE->Register(
            EM_MessageID::OnFactionTurnEnd,
            Ostrel::Utility::MessageAction<>::Bind(this, "turn end", [this] { ++turnEnds; }));
        Logic::RuleRandom::Source = [this](int min, int maxExclusive) {
            return std::uniform_int_distribution<int>(min, maxExclusive - 1)(random);
        };
    }

    static SO_OriginRole Origin(EM_Role id, EM_Faction faction, bool soldier) {
        SO_OriginRole o;
        o.id = id;
        o.faction = faction;
        o.level = 5;
        o.age = 20;
        if (soldier) {
            o.isSoldier = true;
            o.soldierSign = "s";
            o.soldierName = "士兵";
            o.soldierGender = EM_Gender::男性;
        }
        return o;
    }

    bool Plain(Vector2Int cell) const {
        auto info = map.GetTerrainInfo(cell);
        return info && info->id == EM_Tile::平地;
    }

    // Eight player units on the plain in the middle and thirty computer units on plain cells
    // around them (none within two tiles of a player unit); every third computer unit is hurt, so
    // that the healers have patients.
    std::vector<std::shared_ptr<Robot>> Place() {
        roles.Clear();
        random.seed(20261229u);
        const EM_Role heroes[] = {EM_Role::齐格菲, EM_Role::克蕾儿, EM_Role::艾莉, EM_Role::霍克,
                                  EM_Role::蒂娃,   EM_Role::莘,     EM_Role::里奥, EM_Role::塞提};
        std::vector<Vector2Int> heroCells;
        for (int y = 13; y <= 14; ++y)
            for (int x = 14; x <= 17; ++x) heroCells.push_back({x, y});
        for (size_t i = 0; i < heroCells.size(); ++i)
            roles.NewRole(Origin(heroes[i], EM_Faction::玩家, false), heroCells[i], true);
        std::vector<Vector2Int> cells;
        for (int y = 19; y >= 0 && cells.size() < 30; --y)
            for (int x = (y % 2); x < 25 && cells.size() < 30; x += 3) {
                const Vector2Int c{x, y};
                bool near = false;
                for (Vector2Int h : heroCells) near = near || std::abs(h.x - c.x) + std::abs(h.y - c.y) <= 2;
                if (!near && Plain(c)) cells.push_back(c);
            }
        const M fighters[] = {M::警戒, M::冲锋, M::固守, M::行军, M::警戒, M::冲锋, M::无, M::警戒};
        const EM_Role soldiers[] = {EM_Role::Soldier_剑士, EM_Role::Soldier_战士, EM_Role::Soldier_骑士,
                                    EM_Role::Soldier_射手, EM_Role::Soldier_魔法师};
        const EM_Item weapons[] = {EM_Item::铁剑, EM_Item::铁斧, EM_Item::铁枪, EM_Item::木弓,
                                   EM_Item::烈焰之术};
        std::vector<std::shared_ptr<Robot>> robots;
        for (size_t i = 0; i < cells.size(); ++i) {
            const bool healer = i % 5 == 4;
            SO_OriginRole o =
                Origin(healer ? EM_Role::Soldier_僧侣 : soldiers[i % 5], EM_Faction::敌人, true);
            o.mainRobotActionType = healer ? (i % 10 == 4 ? M::补给 : M::先知) : fighters[i % 8];
            o.healerDistance = 8;
            o.items = {SO_Item::DB().At(healer ? EM_Item::治疗之杖 : weapons[i % 5])};
            auto unit = std::dynamic_pointer_cast<Robot>(roles.NewRole(o, cells[i], true));
            unit->SubRobotActionType = healer ? M::冲锋 : M::无;
            const Vector2Int near = heroCells[i % heroCells.size()];
            unit->OnlyMoveTarget = {near.x, near.y - 2};
            if (i % 3 == 0) unit->Hp = std::max(1, unit->九维生命值上限 / 3);
            robots.push_back(unit);
        }
        return robots;
    }

    // Stands in for the duel screens: the waiting duel is composed and resolved, then marked over.
    void PlayWaitingDuel() {
        if (!duel.challenger || op.duelOver) return;
        duel.leftRole = duel.challenger;
        duel.rightRole = duel.acceptor;
        duel.distance = Ostrel::Utility::RunTimeUtil::DistanceTo(duel.challenger->CellPosCurrent,
                                                                 duel.acceptor->CellPosCurrent);
        duel.CalBattleData();
        for (duel.currentBattleIndex = 0; duel.currentBattleIndex < static_cast<int>(duel.battleList.size());
             ++duel.currentBattleIndex) {
            const auto battle = duel.CurrentBattle();
            for (duel.currentAttackIndex = 0;
                 duel.currentAttackIndex < static_cast<int>(battle->attackQualityList.size());
                 ++duel.currentAttackIndex) {
                duel.CalAttackResult();
                duel.CalSingleDamage();
            }
        }
        ++duels;
        op.duelOver = true;
    }

    // One faction turn, from the acting order to its OnFactionTurnEnd; the frames it took.
    int Turn() {
        // The turn flow's acting order: healers with patients first, then by mode.
        op.FSM.GetState<Operate::State_EnterRobotTurn>()->TryGetRobotsInFaction();
        driver.robotIndex = 0;
        duel.challenger = nullptr;
        op.duelOver = false;
        const int before = turnEnds;
        int frames = 0;
        engine::Scheduler& waits = engine::Scheduler::Current();
        while (turnEnds == before && frames < 200000) {
            const double start = Now();
            driver.UpdateRobot();
            aiSeconds += Now() - start;
            PlayWaitingDuel();
            // The pump runs the inbox first, then the waits in the order they came: the first
            // callback opens the clock before any wait resumes, the second, after every wait
            // already posted, closes it.
            waits.PostFromAnyThread([this] { pumpStart = Now(); });
            waits.Post([this] { aiSeconds += Now() - pumpStart; });
            stretches += 2;
            rt->RunFrame();
            roles.OnUpdate();
            ++frames;
        }
        return frames;
    }
};

World& TheWorld() {
    static World world;
    return world;
}

// The whole turn is timed; ai_ms is the time inside the AI's code per turn (its mean over the
// iterations), less what its stretches read with nothing in them.
void BM_EnemyTurn30Units(benchmark::State& state) {
    World& w = TheWorld();
    int frames = 0;
    int duels = 0;
    int turns = 0;
    w.aiSeconds = 0;
    w.stretches = 0;
    EmptyStretch();
    for (auto _ : state) {
        state.PauseTiming();
        w.Place();
        w.duels = 0;
        state.ResumeTiming();
        frames = w.Turn();
        duels = w.duels;
        ++turns;
    }
    state.counters["frames"] = frames;
    state.counters["duels"] = duels;
    const double ai = std::max(0.0, w.aiSeconds - w.stretches * EmptyStretch());
    state.counters["ai_ms"] = turns ? ai / turns * 1e3 : 0;
    state.counters["timer_ms"] = turns ? w.stretches * EmptyStretch() / turns * 1e3 : 0;
}
// Three runs: the figure is their median (a run beside a busy build reads high).
BENCHMARK(BM_EnemyTurn30Units)->Unit(benchmark::kMillisecond)->Iterations(12)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_figures::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench_figures::PrintFigure("the AI's logic for 30 units (time inside the AI's code during the turn)",
                               reporter.Counter("BM_EnemyTurn30Units", "ai_ms"), 2, "ms");
    const double turn = reporter.Seconds("BM_EnemyTurn30Units");
    if (turn >= 0)
        std::printf("the whole enemy turn of 30 units with its %.0f frames (walks, waits; CPU): %.2f ms\n",
                    reporter.Counter("BM_EnemyTurn30Units", "frames"), turn * 1e3);
    benchmark::Shutdown();
    return 0;
}
