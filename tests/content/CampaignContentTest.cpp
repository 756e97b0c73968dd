// Pins the campaign the real content makes: the configuration opens exactly the levels there are,
// every level's map is between 20x15 and 40x30, every level opens with a story, can be won and lost,
// the campaign has a reinforcement, a victory other than a death and level 1's tutorial, every job
// and skill appears on a unit some level places (its job from the placement, its skills from its job
// and its character), every AI mode is some computer unit's, and every speaking character has a
// portrait; level 1's boss stands on the fort he holds, its old man turns ally before any turn and
// only marching units name a march target. Each check lists what is missing.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Data/Enum/EM_Job.h"
#include "Data/Enum/EM_RobotActionType.h"
#include "Data/Enum/EM_Skill.h"
#include "DataBase/ContentDatabase.h"
#include "DataBase/ContentValidator.h"
#include "DataBase/DirectoryContentSource.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_Level.h"
#include "DataBase/SO_Map.h"
#include "DataBase/SO_OriginRole.h"
#include "DataBase/SO_Role.h"
#include "DataBase/SO_Skill.h"
#include "GameEvent/Action/Action_AddPlayer.h"
#include "GameEvent/Action/Action_ChangeAI.h"
#include "GameEvent/Action/Action_ChangeFaction.h"
#include "GameEvent/Action/Action_Reinforce.h"
#include "GameEvent/Action/Action_Story.h"
#include "GameEvent/Action/Action_Study.h"
#include "GameEvent/Condition/Condition_CustomTurn.h"
#include "GameEvent/SO_GameEvent.h"
#include "support/Harness.h"

using namespace Marovane::Runtime;
using namespace Marovane::Runtime::GameEvent;

namespace {

using Events = std::vector<std::shared_ptr<SO_GameEvent>>;

class CampaignContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ContentDatabase::ClearAll();
        source_ = new DirectoryContentSource(testing_support::ContentDir());
        result_ = new ContentDatabase::Result(ContentDatabase::Load(*source_, true));
        events_ = new std::map<int, Events>;
        for (const auto& [id, level] : SO_Level::DB())
            for (const LoadedAsset& asset : source_->LoadAllByLabel(SO_GameEvent::LevelLabel(id)))
                for (auto& e : SO_GameEvent::ReadFile(asset)) (*events_)[id].push_back(e);
    }
    static void TearDownTestSuite() {
        delete events_;
        delete result_;
        delete source_;
        ContentDatabase::ClearAll();
    }

    // Every placement of every level: the level's own and those its events bring.
    static std::vector<std::shared_ptr<SO_OriginRole>> Placements() {
        std::vector<std::shared_ptr<SO_OriginRole>> out;
        for (const auto& [id, level] : SO_Level::DB())
            for (const auto& o : level->newRoles) out.push_back(o);
        for (const auto& [id, events] : *events_)
            for (const auto& e : events)
                for (const auto& a : e->gameEventActions) {
                    if (auto* r = dynamic_cast<const SO_Action_Reinforce*>(a.get()))
                        out.insert(out.end(), r->originRoleList.begin(), r->originRoleList.end());
                    if (auto* p = dynamic_cast<const SO_Action_AddPlayer*>(a.get()))
                        out.insert(out.end(), p->roles.begin(), p->roles.end());
                }
        return out;
    }
    template <class Action>
    static std::vector<const Action*> Actions(int level) {
        std::vector<const Action*> out;
        for (const auto& e : (*events_)[level])
            for (const auto& a : e->gameEventActions)
                if (auto* found = dynamic_cast<const Action*>(a.get())) out.push_back(found);
        return out;
    }
    static bool Has(int level, EM_GameEvent_ActionType kind, EM_GameEvent_TriggerTime* when = nullptr) {
        for (const auto& e : (*events_)[level])
            for (const auto& a : e->gameEventActions)
                if (a->ActionType() == kind) {
                    if (when) *when = e->triggerTime;
                    return true;
                }
        return false;
    }
    template <class E>
    static std::string Missing(const std::set<E>& seen) {
        std::string out;
        for (const auto& m : EnumInfo<E>::members)
            if (static_cast<int>(m.value) != 0 && !seen.count(m.value))
                out += std::string(out.empty() ? "" : " ") + m.name;
        return out;
    }

    static DirectoryContentSource* source_;
    static ContentDatabase::Result* result_;
    static std::map<int, Events>* events_;
};
DirectoryContentSource* CampaignContent::source_ = nullptr;
ContentDatabase::Result* CampaignContent::result_ = nullptr;
std::map<int, Events>* CampaignContent::events_ = nullptr;

TEST_F(CampaignContent, TheConfigurationOpensExactlyTheLevelsThereAre) {
    std::string all;
    for (auto& i : result_->issues) all += i.Text() + "\n";
    ASSERT_TRUE(result_->issues.empty()) << all;
    const int last = SO_Config::CONFIG->MAX_ACCESS_LEVEL;
    EXPECT_GE(last, 3);
    EXPECT_EQ(SO_Level::DB().size(), size_t(last));
    EXPECT_EQ(SO_Map::DB().size(), size_t(last));
    for (int l = 1; l <= last; ++l) {
        EXPECT_TRUE(SO_Level::DB().contains(l)) << l;
        EXPECT_TRUE(SO_Map::DB().contains(l)) << l;
        EXPECT_FALSE(SO_Level::DB().At(l)->title.empty()) << l;
    }
}

// The validator holds the configuration and the level records to each other: a last level beyond
// the records, or records beyond the last level, are each one issue naming the level.
TEST_F(CampaignContent, TheValidatorRefusesLevelsTheConfigurationDisagreesWith) {
    auto& config = const_cast<SO_Config&>(*SO_Config::CONFIG);
    const int last = config.MAX_ACCESS_LEVEL;
    struct Case {
        int maxAccess;
        std::string field, message;
    } cases[] = {
        {last + 1, "MAX_ACCESS_LEVEL", "level " + std::to_string(last + 1) + " has no asset"},
        {last - 1, "id", "level " + std::to_string(last) + " lies outside 1 to MAX_ACCESS_LEVEL (" +
                             std::to_string(last - 1) + "): no page leads to it"},
    };
    for (const auto& c : cases) {
        config.MAX_ACCESS_LEVEL = c.maxAccess;
        const auto issues = ContentValidator::Validate(*source_, true);
        config.MAX_ACCESS_LEVEL = last;
        ASSERT_EQ(issues.size(), 1u) << c.maxAccess;
        EXPECT_EQ(issues[0].field, c.field);
        EXPECT_EQ(issues[0].message, c.message);
    }
    EXPECT_TRUE(ContentValidator::Validate(*source_, true).empty());
}

TEST_F(CampaignContent, EveryMapIsBetween20x15And40x30) {
    for (const auto& [id, map] : SO_Map::DB()) {
        EXPECT_GE(map->size.x, 20) << "map " << id;
        EXPECT_GE(map->size.y, 15) << "map " << id;
        EXPECT_LE(map->size.x, 40) << "map " << id;
        EXPECT_LE(map->size.y, 30) << "map " << id;
    }
}

TEST_F(CampaignContent, EveryLevelOpensWithAStoryAndCanBeWonAndLost) {
    for (const auto& [id, level] : SO_Level::DB()) {
        SCOPED_TRACE("level " + std::to_string(id));
        bool opening = false;
        for (const auto& e : (*events_)[id])
            if (e->triggerTime == EM_GameEvent_TriggerTime::关卡标题动画结束时)
                for (const auto& a : e->gameEventActions) opening = opening || a->ActionType() == EM_GameEvent_ActionType::剧情弹窗;
        EXPECT_TRUE(opening) << "no story when the level title ends";
        EXPECT_TRUE(Has(id, EM_GameEvent_ActionType::胜利)) << "no victory";
        EXPECT_TRUE(Has(id, EM_GameEvent_ActionType::整备)) << "no way to the camp";
        EXPECT_TRUE(Has(id, EM_GameEvent_ActionType::失败)) << "no defeat";
        EXPECT_FALSE(level->winDistribute.empty());
        EXPECT_FALSE(level->loseDistribute.empty());
        EXPECT_FALSE(level->newItems.empty()) << "no new shop items";
        bool drops = false;
        for (const auto& o : level->newRoles) drops = drops || !o->dropItems.empty();
        EXPECT_TRUE(drops) << "no unit drops anything";
    }
}

TEST_F(CampaignContent, TheCampaignHasAReinforcementAVictoryBeyondADeathAndATutorial) {
    bool reinforcement = false, otherVictory = false;
    for (const auto& [id, events] : *events_)
        for (const auto& e : events) {
            bool wins = false;
            for (const auto& a : e->gameEventActions) {
                reinforcement = reinforcement || a->ActionType() == EM_GameEvent_ActionType::援兵;
                wins = wins || a->ActionType() == EM_GameEvent_ActionType::胜利;
            }
            if (!wins) continue;
            for (const auto& c : e->gameEventConditions)
                otherVictory = otherVictory || c->ConditionType() == EM_GameEvent_ConditionType::CustomPosition ||
                               c->ConditionType() == EM_GameEvent_ConditionType::CustomTurn;
        }
    EXPECT_TRUE(reinforcement);
    EXPECT_TRUE(otherVictory) << "every victory is a unit's death";

    // Level 1's tutorial: a tutorial event with pages, fired when the title ends or in turn 1.
    bool tutorial = false;
    for (const auto& e : (*events_)[1]) {
        if (!e->isStudyEvent) continue;
        bool early = e->triggerTime == EM_GameEvent_TriggerTime::关卡标题动画结束时;
        for (const auto& c : e->gameEventConditions)
            if (auto* turn = dynamic_cast<const SO_Condition_CustomTurn*>(c.get()))
                early = early || (e->triggerTime == EM_GameEvent_TriggerTime::回合开始时 && turn->turnNumber == 1);
        for (const auto& a : e->gameEventActions)
            if (auto* study = dynamic_cast<const SO_Action_Study*>(a.get()))
                tutorial = tutorial || (early && study->studyDataList.size() >= 4);
    }
    EXPECT_TRUE(tutorial) << "level 1 has no early tutorial of four pages or more";
}

TEST_F(CampaignContent, EveryJobAndSkillIsOnAPlacedUnit) {
    std::set<EM_Job> jobs;
    std::set<EM_Skill> skills;
    for (const auto& o : Placements()) {
        const auto& role = SO_Role::DB().At(o->id);
        const auto& job = o->hadChanged ? role->jobAfter : role->jobBefore;
        ASSERT_NE(job, nullptr) << EnumName(o->id);
        jobs.insert(job->id);
        for (const auto& s : job->skillList) skills.insert(s->ID);
        for (const auto& s : role->skillList) skills.insert(s->ID);
    }
    EXPECT_EQ(Missing(jobs), "") << "jobs no placed unit has";
    EXPECT_EQ(Missing(skills), "") << "skills no placed unit holds";
}

TEST_F(CampaignContent, EveryAIModeIsAComputerUnits) {
    std::set<EM_RobotActionType> modes;
    for (const auto& o : Placements())
        if (o->faction != EM_Faction::玩家) {
            modes.insert(o->mainRobotActionType);
            modes.insert(o->subRobotActionType);
        }
    for (const auto& [id, events] : *events_) {
        for (auto* a : Actions<SO_Action_ChangeAI>(id)) modes.insert({a->mainActionType, a->subActionType});
        for (auto* a : Actions<SO_Action_ChangeFaction>(id))
            if (a->changeFactionData.targetFaction != EM_Faction::玩家)
                modes.insert({a->changeFactionData.mainRobotActionType, a->changeFactionData.subRobotActionType});
    }
    EXPECT_EQ(Missing(modes), "") << "AI modes no computer unit uses";
}

// Level 1 as its text tells it: 维洛 holds the northern fort, standing on its 堡垒; the village's
// old man the story wants evacuated, placed neutral, becomes an ally when the title ends, before any
// faction's turn (the ally's first turn must not cut him down); of the levels' own placements only
// units that march name a march target, and every one that marches does.
TEST_F(CampaignContent, LevelOneAgreesWithItsStory) {
    const auto& level = SO_Level::DB().At(1);
    const SO_Map& map = *SO_Map::DB().At(1);
    std::shared_ptr<SO_OriginRole> vero, oldMan;
    for (const auto& o : level->newRoles) {
        if (o->id == EM_Role::维洛) vero = o;
        if (o->id == EM_Role::NPC_老人) oldMan = o;
    }
    ASSERT_TRUE(vero && oldMan);
    ASSERT_EQ(vero->positions.size(), 1u);
    ASSERT_NE(map[vero->positions[0]], nullptr);
    EXPECT_EQ(map[vero->positions[0]]->tileName, "Tile_堡垒");
    EXPECT_EQ(oldMan->faction, EM_Faction::中立);
    bool madeAlly = false;
    for (const auto& e : (*events_)[1])
        for (const auto& a : e->gameEventActions)
            if (auto* c = dynamic_cast<const SO_Action_ChangeFaction*>(a.get()))
                madeAlly = madeAlly || (c->roleID == EM_Role::NPC_老人 && c->changeFactionData.targetFaction == EM_Faction::友方 &&
                                        e->triggerTime == EM_GameEvent_TriggerTime::关卡标题动画结束时);
    EXPECT_TRUE(madeAlly) << "the old man is made an ally when the title ends";
    for (const auto& [id, placed] : SO_Level::DB())
        for (const auto& o : placed->newRoles) {
            const bool marches = o->mainRobotActionType == EM_RobotActionType::行军 ||
                                 o->subRobotActionType == EM_RobotActionType::行军;
            EXPECT_EQ(o->onlyMoveTargetGiven, marches) << "level " << id << " " << EnumName(o->id);
        }
}

TEST_F(CampaignContent, EverySpeakerHasAPortrait) {
    std::string missing;
    for (const auto& [id, events] : *events_)
        for (auto* story : Actions<SO_Action_Story>(id))
            for (const auto& role : {story->role1, story->role2}) {
                if (!role) continue;
                const std::string& portrait = role->gender == EM_Gender::女性 ? role->femalePortrait : role->malePortrait;
                if (portrait.empty() || !source_->HasAddress(portrait)) missing += " " + role->roleName;
            }
    EXPECT_EQ(missing, "");
}

}  // namespace
