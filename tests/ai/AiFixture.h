#pragma once
// The AI tests' fixture: the duel tests' world (content, level map, unit registry, rule registries,
// duel feature, UI) with helpers for computer and player units of given jobs, weapons and HP, and a
// capture of the AI's own log lines.
#include <memory>
#include <string>
#include <vector>

#include "Data/Role/Player.h"
#include "Data/Role/Robot.h"
#include "DataBase/ContentValidator.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_Role.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Robot.h"
#include "Utility/Runtime/RunTimeUtil.h"
#include "duel/DuelFixture.h"

namespace ai_tests {

using namespace Marovane::Runtime;
using Ostrel::Utility::MessageAction;
using testing_support::DuelRunner;

class AiTest : public duel_tests::DuelTest {
public:
    void SetUp() override {
        duel_tests::DuelTest::SetUp();
        // The screens stay closed: the duel is played by the stand-in below.
        Global::UI = nullptr;
        Global::OPERATE = &op;
        Global::ROBOT = &driver;
        if (!Feature_Message::MESSAGE) Feature_Message::MESSAGE = std::make_shared<Feature_Message::Bus>();
        op.OnAdd();
        driver.OnAdd();
        Feature_Message::MESSAGE->Register(EM_MessageID::OnFactionTurnEnd,
                                           MessageAction<>::Bind(this, "turn end", [this] { ++turnEnds; }));
    }
    void TearDown() override {
        Global::ROBOT = nullptr;
        Global::OPERATE = nullptr;
        duel_tests::DuelTest::TearDown();
    }

    // What the content validator finds in a whole content, a line each.
    static std::vector<std::string> ContentIssues(const IContentSource& source) {
        std::vector<std::string> out;
        for (const auto& i : ContentValidator::Validate(source, true))
            out.push_back(i.file + " " + i.field + ": " + i.message);
        return out;
    }
    // Stands in for the duel screens: a duel waiting for its end is composed, played to its end by
    // the duel runner and marked over. Counts the duels and keeps the acceptor's weapon.
    void PlayWaitingDuel() {
        if (!duel.challenger || op.duelOver) return;
        DuelRunner runner(duel);
        runner.Compose(duel.challenger, duel.acceptor,
                       Ostrel::Utility::RunTimeUtil::DistanceTo(duel.challenger->CellPosCurrent,
                                                                duel.acceptor->CellPosCurrent));
        acceptorWeaponAtDuel = duel.acceptor->DuelWeapon;
        runner.Play();
        ++duelsPlayed;
        op.duelOver = true;
    }
    // Runs the driver over the units as one faction turn until OnFactionTurnEnd (or the budget).
    int RunTurn(const std::vector<std::shared_ptr<Robot>>& units, int frameBudget = 4000) {
        driver.robots = units;
        driver.robotIndex = 0;
        const int before = turnEnds;
        int frames = 0;
        while (turnEnds == before && frames < frameBudget) {
            driver.UpdateRobot();
            PlayWaitingDuel();
            eng->Step();
            roles.OnUpdate();  // the walk
            ++frames;
        }
        return turnEnds - before;
    }

    // A computer unit of the faction on the cell, without skills or weapons.
    std::shared_ptr<Robot> Bot(const std::string& sign, Vector2Int cell,
                               EM_Faction faction = EM_Faction::敌人,
                               EM_RobotActionType mode = EM_RobotActionType::无, EM_Role id = EM_Role::蒂娃) {
        SO_OriginRole o = Soldier(id, faction, sign);
        o.mainRobotActionType = mode;
        auto unit = std::dynamic_pointer_cast<Robot>(roles.NewRole(o, cell, true));
        Strip(*unit);
        return unit;
    }
    // A player unit on the cell, without skills or weapons.
    std::shared_ptr<Player> Hero(EM_Role id, Vector2Int cell) {
        auto unit =
            std::dynamic_pointer_cast<Player>(roles.NewRole(Origin(id, EM_Faction::玩家), cell, true));
        Strip(*unit);
        return unit;
    }
    static void Strip(Role& unit) {
        unit.LearnedSkills.clear();
        unit.UsableSkills.clear();
        unit.UsableAttackWeapons.Clear();
        unit.UsableHealWeapons.Clear();
        unit.IsAwakened = false;
    }
    // A weapon of its own with strength, hit, critical, cost, range and affixes.
    static std::shared_ptr<Item> Arm(int strength, int hit, int critical, int cost, int minRange = 1,
                                     int maxRange = 1, const std::vector<EM_Affix>& affixes = {}) {
        auto w = Weapon(cost, 0, affixes);
        auto data = std::const_pointer_cast<SO_Item>(w->database);
        data->攻击力 = strength;
        data->命中率 = hit;
        data->必杀率 = critical;
        data->最小范围 = minRange;
        data->最大范围 = maxRange;
        return w;
    }
    // Gives the unit the weapon as a usable attack weapon, under the next item number.
    void Give(Role& unit, const std::shared_ptr<Item>& weapon) {
        weapon->SetNewID(nextItemID++);
        weapon->SetNewOwnerID(unit.ID);
        unit.UsableAttackWeapons.Set(weapon->ID, weapon);
    }
    void GiveStaff(Role& unit, const std::shared_ptr<Item>& staff) {
        staff->SetNewID(nextItemID++);
        staff->SetNewOwnerID(unit.ID);
        unit.UsableHealWeapons.Set(staff->ID, staff);
    }
    // A job of its own (a copy of the unit's) with the id, tags and move steps given.
    static void SetJob(Role& unit, EM_Job id, const std::vector<EM_JobTag>& tags, int moveStep = -1) {
        auto job = std::make_shared<SO_Job>(*unit.Job);
        job->id = id;
        job->jobTypeList = tags;
        if (moveStep >= 0) job->moveStep = moveStep;
        unit.Job = job;
    }
    // The AI's lines (those of the given colour-free texts) that start with a word.
    static std::vector<std::string> Lines(const engine::LogCapture& log, const std::string& prefix = "") {
        std::vector<std::string> out;
        for (const auto& t : Texts(log))
            if (t.rfind(prefix, 0) == 0) out.push_back(t);
        return out;
    }

    int nextItemID = 9000;
    std::shared_ptr<Item> acceptorWeaponAtDuel;  // as the stand-in found it
    int duelsPlayed = 0;
    int turnEnds = 0;
    Feature_Operate op;
    Feature_Robot driver;
};

}  // namespace ai_tests
