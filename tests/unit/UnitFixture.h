/*
 * Builds game records by hand and lends them to the code under test for the length of one test.
 * AddItemAsset and AddJobAsset go through the real asset loaders and then adjust the entry that
 * landed in the table, while Kind and SkillAsset return loose objects that they enter nowhere.
 * UnitTest owns the features by value and puts their addresses in Global between SetUp and
 * TearDown, so units have to be made and used inside that span. MakePlayer and MakeRobot construct
 * a unit and note it for the teardown; Ready then runs its first initialisation.
 */
#pragma once
// Small content of our own for the unit-record tests: a configuration, item kinds and items entered in
// the item table, growth and jobs made in place, and the features the record reads (progress state,
// map, unit registry, message bus, rule registries) set on Global. Everything is emptied again after
// each test, and the bonus tables are cleared so that self-sourced bonuses leave no cycle behind.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "ColorChart/ColorChartCache.h"
#include "Data/Role/Bonus.h"
#include "Data/Role/Item.h"
#include "Data/Role/Player.h"
#include "Data/Role/Robot.h"
#include "DataBase/SO_ColorChart.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Item_Type.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_Role.h"
#include "DataBase/SO_Skill.h"
#include "DataBase/SO_Tile_Info.h"
#include "Feature/Feature_Affix.h"
#include "Feature/Feature_Bonus.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_Skill.h"
#include "Feature/Global.h"
#include "support/Harness.h"

namespace unit_tests {

using namespace Marovane::Runtime;

// The kind is reachable only through the returned pointer, so whoever needs it, such as a job's
// weaponList or an ItemSpec, has to be handed that pointer.
inline std::shared_ptr<SO_Item_Type> Kind(EM_ItemType id, bool battle, bool heal, bool field,
                                          bool repairable = false) {
    auto t = std::make_shared<SO_Item_Type>();
    t->id = id;
    t->可进行战斗 = battle;
    t->可进行治疗 = heal;
    t->可在战场使用 = field;
    t->可修复 = repairable;
    return t;
}

// id and kind have no default and must be given; AddItemAsset dereferences kind, so it may not be
// null. Left alone, the rest describes an item of durability 10 that reaches exactly distance 1
// and demands no attributes.
struct ItemSpec {
    EM_Item id;
    std::shared_ptr<SO_Item_Type> kind;
    int durability = 10;
    int power = 0;
    int hit = 0;
    int crit = 0;
    int minRange = 1;
    int maxRange = 1;
    RoleAttribute require{};
};

// Enters an item asset in the item table (as the loader does) and gives it its kind.
inline std::shared_ptr<SO_Item> AddItemAsset(const ItemSpec& s) {
    nlohmann::json r = nlohmann::json::object();
    for (const char* f :
         {"生命值上限", "行动点", "力量", "魔力", "技巧", "敏捷", "物理抗性", "魔法抗性", "幸运"})
        r[f] = 0;
    // Values and names are paired by position, so the list of names has to keep the order in which
    // Values() yields the attributes. A requirement whose third value is 5 is written as 力量 5.
    const auto v = s.require.Values();
    const char* names[9] = {"生命值上限", "行动点",   "力量",     "魔力", "技巧",
                            "敏捷",       "物理抗性", "魔法抗性", "幸运"};
    for (int i = 0; i < 9; ++i) r[names[i]] = v[i];
    nlohmann::json j = {{"id", EnumName(s.id)},
                        {"名称", EnumName(s.id)},
                        {"icon", ""},
                        {"购买价格", 0},
                        {"类型", EnumName(s.kind->id)},
                        {"耐久值", s.durability},
                        {"攻击力", s.power},
                        {"命中率", s.hit},
                        {"行动力消耗", 0},
                        {"重量", 0},
                        {"必杀率", s.crit},
                        {"最小范围", s.minRange},
                        {"最大范围", s.maxRange},
                        {"要求属性", r},
                        {"特殊效果", nlohmann::json::array()},
                        {"道具描述", ""},
                        {"使用描述", ""},
                        {"非武器描述", ""}};
    // The loader takes JSON, so enums travel as their names; the table entry is then fetched back
    // by the enum itself.
    SO_Item::LoadAsset(LoadedAsset{EnumName(s.id), "test/" + EnumName(s.id) + ".json",
                                   std::make_shared<const nlohmann::json>(j)});
    const auto& item = SO_Item::DB().At(s.id);
    // The JSON carries just the name of the kind. Setting the pointer here ties the item to the
    // very object the caller holds, so comparing kinds by pointer with a job's weaponList works.
    // The returned pointer shares the table's object, and later edits to it reach the table as
    // well.
    item->类型 = s.kind;
    return item;
}

// A job entered in the job table from the base content's first job, emptied of its lists.
inline std::shared_ptr<SO_Job> AddJobAsset(EM_Job id) {
    std::ifstream in(testing_support::ContentDir() + "/data/jobs/Job_01.json");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json j = nlohmann::json::parse(text.str());
    // The id is replaced before loading, because the entry is looked up under the requested id
    // right after.
    j["id"] = EnumName(id);
    SO_Job::LoadAsset(LoadedAsset{EnumName(id), "test/job.json", std::make_shared<const nlohmann::json>(j)});
    const auto& job = SO_Job::DB().At(id);
    // Whatever the content file allows or grants is dropped, so a test sees just the weapons,
    // skills and modifiers it adds itself.
    job->jobTypeList.clear();
    job->weaponList.clear();
    job->skillList.clear();
    job->roleAttributeModifier = RoleAttribute{};
    job->isIgnoreTerrainAttribute = false;
    return job;
}

// Only the ID is filled in, and the skill is not registered in Feature_Skill::DB.
inline std::shared_ptr<SO_Skill> SkillAsset(EM_Skill id) {
    auto s = std::make_shared<SO_Skill>();
    s->ID = id;
    return s;
}

class UnitTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Expected numbers in the tests rest on these weights rather than on the shipped
        // configuration, so changing one here shifts the results of each test that computes with
        // it.
        auto config = std::make_shared<SO_Config>();
        config->MAX_LEVEL = 20;
        config->SWAP_DISTANCE = 1;
        config->敏捷闪避权重 = 2.0f;
        config->敏捷必闪权重 = 0.5f;
        config->技巧命中权重 = 1.5f;
        config->技巧必杀权重 = 0.5f;
        config->技巧技能权重 = 0.3f;
        config->幸运闪避权重 = 0.5f;
        config->幸运必闪权重 = 1.0f;
        config->幸运命中权重 = 0.5f;
        config->幸运必杀权重 = 0.25f;
        config->幸运技能权重 = 0.7f;
        SO_Config::CONFIG = config;

        message.OnAdd();
        // Global keeps plain addresses of this fixture's members. They are valid until the fixture
        // is destroyed, which is why TearDown sets them back to null.
        Global::DATA = &data;
        Global::MAP = &map;
        Global::ROLE = &roles;
        Global::MESSAGE = &message;
        // The registries are static and outlive a fixture, so they are emptied on the way in as
        // well as on the way out.
        Feature_Skill::DB.Clear();
        Feature_Bonus::DB.Clear();
        Feature_Affix::DB.Clear();

        blade = Kind(EM_ItemType::剑, true, false, false);
        bow = Kind(EM_ItemType::弓, true, false, false);
        book = Kind(EM_ItemType::魔法书, true, false, false);
        staff = Kind(EM_ItemType::治疗法杖, false, true, false);
        potion = Kind(EM_ItemType::药剂, false, false, true);
        seed = Kind(EM_ItemType::种子, false, false, true);
        skillBook = Kind(EM_ItemType::技能书, false, false, true);
        gem = Kind(EM_ItemType::经验宝石, false, false, true);

        job = std::make_shared<SO_Job>();
        job->id = EM_Job::剑士;
        // The job lists two battle kinds and the healing one. book is also a battle kind but is
        // left out, which gives tests a weapon this job does not list.
        job->weaponList = {blade, bow, staff};
        role = std::make_shared<SO_Role>();
        role->id = EM_Role::齐格菲;
        role->roleName = "齐格菲";
        role->maleIcon = "icon_m";
        role->femaleIcon = "icon_f";
        role->malePortrait = "portrait_m";
        role->femalePortrait = "portrait_f";
        // Before and after promotion point to the same job, so either choice gives the unit this
        // one.
        role->jobBefore = job;
        role->jobAfter = job;
        role->originAttributes = RoleAttribute{20, 5, 5, 1, 7, 6, 4, 2, 3};
    }

    void TearDown() override {
        // This comes first, while Global and the rule registries are still in place for the
        // recalculation. Units already gone fail to lock and are skipped.
        for (const auto& u : made) {
            if (auto r = u.lock()) r->CalBattleAttribute(r);  // empties its bonus table
        }
        roles.players.Clear();
        roles.robots.Clear();
        Global::DATA = nullptr;
        Global::MAP = nullptr;
        Global::ROLE = nullptr;
        Global::MESSAGE = nullptr;
        Feature_Message::MESSAGE.reset();
        Feature_Skill::DB.Clear();
        Feature_Bonus::DB.Clear();
        Feature_Affix::DB.Clear();
        // Items and jobs sit in static tables; without this, entries made by one test would be
        // found by the next.
        SO_Item::Clear();
        SO_Job::Clear();
        ColorChartCache::Clear();
        SO_Config::CONFIG.reset();
    }

    // A null asset falls back to the fixture's role, and the view is null, so the unit has nothing
    // on the map. The name follows the id: 3 gives 单位3. The unit still needs Ready, or its own
    // InitRole call, before its values count.
    std::shared_ptr<Player> MakePlayer(int id, int level = 1, EM_Gender gender = EM_Gender::男性,
                                       std::shared_ptr<SO_Role> asset = nullptr, bool tempRole = false,
                                       Vector2Int cell = {0, 0}, SeedInfo seeds = {}) {
        auto p =
            std::make_shared<Player>(true, tempRole, id, 20, "单位" + std::to_string(id), gender,
                                     asset ? asset : role, nullptr, false, "", 0, level, EM_Faction::玩家,
                                     seeds, cell, 0, false, false, true, false, std::vector<EM_Skill>{});
        made.push_back(p);
        return p;
    }
    // Unlike MakePlayer it takes no asset: each robot uses the fixture's role. Faction and cell
    // must be given, and both action types start as 无.
    std::shared_ptr<Robot> MakeRobot(int id, EM_Faction faction, Vector2Int cell, int level = 1) {
        auto r = std::make_shared<Robot>(false, EM_Role::无, EM_RobotActionType::无, EM_RobotActionType::无,
                                         Vector2Int{}, false, 0, false, id, 20, "敌兵", EM_Gender::男性, role,
                                         nullptr, true, "兵", 0, level, faction, SeedInfo{}, cell, 0, false,
                                         false, true, false, std::vector<EM_Skill>{});
        made.push_back(r);
        return r;
    }
    // The creation sequence of a new unit off the map.
    template <class R>
    std::shared_ptr<R> Ready(std::shared_ptr<R> r) {
        // InitRole goes before UpdateHpMax, the order RoleViewTest follows too. The same pointer
        // comes back with its own type, so Ready(MakePlayer(1)) still yields a Player.
        r->InitRole(false);
        r->UpdateHpMax(false);
        return r;
    }
    // Counts the messages with this id that arrive while action runs, so sending has to happen
    // inside the call. The listener refers to the local count and is therefore unregistered before
    // returning.
    int CountMessages(EM_MessageID id, const std::function<void()>& action) {
        int count = 0;
        auto listener = Ostrel::Utility::MessageAction<>::Bind(this, "count", [&count] { ++count; });
        Feature_Message::MESSAGE->Register(id, listener);
        action();
        Feature_Message::MESSAGE->UnRegister(id, listener);
        return count;
    }

    Feature_Data data;
    Feature_Map map;
    Feature_Role roles;
    Feature_Message message;
    std::shared_ptr<SO_Item_Type> blade, bow, book, staff, potion, seed, skillBook, gem;
    std::shared_ptr<SO_Job> job;
    std::shared_ptr<SO_Role> role;
    // Weak pointers, so noting a unit here does not prolong its life.
    std::vector<std::weak_ptr<Role>> made;
};

}  // namespace unit_tests
