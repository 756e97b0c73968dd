/*
 * Builds save records from the running game, writes and reads them as slot files, and checks a
 * save's contents against the databases. SaveByID gathers the game state, turns each unit into a
 * record through CreateSaveRole, and updates the in-memory slot after the file is written.
 * InitSaves fills the readable and unreadable slot tables for the current page, and the slot
 * titles are taken from these. JsonMode chooses both the file extension and the helper, so a slot
 * written in one mode is not found in the other.
 */
#include "Feature/Feature_Save.h"

#include <algorithm>
#include <ctime>
#include <exception>

#include "Data/Role/Item.h"
#include "Data/Role/Player.h"
#include "Data/Role/Robot.h"
#include "Data/Save/SaveCodec.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Level.h"
#include "DataBase/SO_Map.h"
#include "DataBase/SO_Role.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "Utility/Runtime/DebugUtil.h"
#include "Utility/Runtime/Serialize/BinaryHelper.h"
#include "Utility/Runtime/Serialize/JsonHelper.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"

namespace Marovane::Runtime {

using Ostrel::Utility::BinaryHelper;
using Ostrel::Utility::DebugUtil;
using Ostrel::Utility::JsonHelper;

namespace {

// Gives 0 without a configuration: GetSaveCount then looks at no slot, while the page functions
// still allow page 1.
int PageMax() {
    return SO_Config::CONFIG ? SO_Config::CONFIG->SAVE_PAGE_MAX : 0;
}

bool SlotExists(int saveID) {
    const std::string file = Feature_Save::SaveFileName(saveID);
    return Feature_Save::JsonMode() ? JsonHelper::Instance().Exists(file)
                                    : BinaryHelper::Instance().Exists(file);
}

// An item without a database entry is written as 无 and not dropped, so the number of items is
// kept.
SaveItem ToSaveItem(const Item& item) {
    SaveItem s;
    s.durability = item.Durability;
    s.databaseID = item.database ? item.database->id : EM_Item::无;
    return s;
}

SaveReward ToSaveReward(const Reward& reward) {
    SaveReward s;
    s.id = reward.item ? reward.item->id : EM_Item::无;
    s.count = reward.count;
    return s;
}

// The fields both kinds of unit write alike.
Feature_Save::SaveRecord CommonRecord(const Role& role) {
    // Holds only what both kinds share. The AI, deployment and temporary flags come from the two
    // functions that call this one, and the package and drops from CreateSaveRole.
    Feature_Save::SaveRecord r;
    r.databaseID = role.Database ? role.Database->id : EM_Role::无;
    r.gender = role.Gender;
    r.roleName = role.Name;
    r.age = role.Age;
    r.hp = role.Hp;
    r.level = role.Level;
    r.exp = role.Exp;
    r.isActive = role.IsActive;
    r.isDead = role.IsDead;
    r.isAwakened = role.IsAwakened;
    r.isSoldier = role.IsSoldier;
    r.soldierSign = role.SoldierSign;
    r.hadChanged = role.HadChanged;
    r.faction = role.Faction;
    r.cellPos = SaveVector2Int(role.CellPosCurrent.x, role.CellPosCurrent.y);
    r.seedInfo = role.SeedInfo();
    r.learnedSkills = role.LearnedSkills;
    r.hadBeStealCount = role.HadBeStealCount;
    r.package.clear();
    r.drops.clear();
    return r;
}

std::string Refused(const std::string& what) {
    return "错误！存档中" + what + ", 你是不是修改存档了？！";
}

}  // namespace

// ---- pages

int Feature_Save::CurrentPage() const {
    int page = DEFAULT_PAGE_VALUE;
    if (engine::Runtime::HasCurrent())
        page = engine::Runtime::Current().prefs().GetInt(CURRENT_PAGE_KEY, DEFAULT_PAGE_VALUE);
    // Clamped on reading too, as the stored page may exceed the current page count. The inner max
    // keeps the upper bound from falling below 1, which std::clamp requires.
    return std::clamp(page, 1, std::max(1, PageMax()));
}

void Feature_Save::CurrentPage(int page) {
    if (!engine::Runtime::HasCurrent()) return;
    engine::Runtime::Current().prefs().SetInt(CURRENT_PAGE_KEY, std::clamp(page, 1, std::max(1, PageMax())));
}

std::string Feature_Save::SaveFileName(int saveID) {
    return std::string(SAVE_FILE_NAME) + "_" + std::to_string(saveID) + (JsonMode() ? ".json" : ".ostrel");
}

bool Feature_Save::JsonMode() {
    return SO_Config::CONFIG && SO_Config::CONFIG->JSON_SAVE_MODE;
}

// Rebuilds both tables from the files of the current page; slots of other pages are dropped from
// memory.
void Feature_Save::InitSaves() {
    saves.Clear();
    unreadableSaves.clear();
    const int page = CurrentPage();
    // Slots are numbered from 1 across pages: with 10 per page, page 3 covers slots 21 to 30.
    for (int n = (page - 1) * Global::SAVE_PER_PAGE + 1; n <= page * Global::SAVE_PER_PAGE; ++n) {
        // A missing file goes into neither table, so its slot is shown as empty and not as
        // unreadable.
        if (!SlotExists(n)) continue;
        const std::string file = SaveFileName(n);
        std::string reason;
        // Caught per slot, so one damaged file does not keep the others on the page from loading.
        // An empty result without an exception is treated as unreadable too.
        try {
            std::optional<Save> save = JsonMode() ? JsonHelper::Instance().Load<Save>(file)
                                                  : BinaryHelper::Instance().Load<Save>(file);
            if (save) {
                saves.Set(n, std::move(*save));
                continue;
            }
            reason = "文件中没有存档";
        } catch (const std::exception& e) {
            reason = e.what();
        }
        DebugUtil::LogError("存档 " + file + " 无法读取: " + reason, DebugUtil::红);
        unreadableSaves[n] = reason;
    }
}

// Counts the files of all pages and not the entries in memory, so unreadable files are included.
int Feature_Save::GetSaveCount() const {
    int count = 0;
    for (int n = 1; n <= PageMax() * Global::SAVE_PER_PAGE; ++n)
        if (SlotExists(n)) ++count;
    return count;
}

std::string Feature_Save::GetSaveTitle(const Save* save) {
    if (!save) return "无存档";
    // Turn 0 marks a save made after a level's end. Level 3 with turn 5 reads "第 3 章 - 第 5 回合",
    // level 3 with turn 0 reads "第 3 章 结束".
    if (save->turnID != 0)
        return "第 " + std::to_string(save->levelID) + " 章 - 第 " + std::to_string(save->turnID) + " 回合";
    return "第 " + std::to_string(save->levelID) + " 章 结束";
}

std::string Feature_Save::GetSlotTitle(int saveID) const {
    if (const Save* save = saves.Find(saveID)) return GetSaveTitle(save);
    if (unreadableSaves.count(saveID)) return UNREADABLE_TITLE;
    return GetSaveTitle(nullptr);
}

// ---- writing

void Feature_Save::SaveByID(int saveID) {
    // Built aside and stored only once written, so that a failed write changes nothing.
    Save save = saves.contains(saveID) ? saves.At(saveID) : Save{};
    // An existing slot is the starting point, so without game data its old level, turn, money and
    // warehouse settings stay as they were.
    const Feature_Data* data = Global::DATA;
    save.version = SO_Config::CONFIG ? SO_Config::CONFIG->APP_VERSION : std::string();
    if (data) {
        save.ellieAwakened = data->EllieAwakened;
        save.levelID = data->CurrentLevelID;
        save.turnID = data->CurrentTurnNumber;
    }
    // A clock set in now takes the place of the local time.
    save.date = now ? now() : LocalNow();
    if (data) {
        save.winDistribute = data->CurrentLevelWinDistribute;
        save.loseDistribute = data->CurrentLevelLoseDistribute;
        save.saveBook = data->SaveBook;
        save.money = data->Money;
    }

    // The save may be a copy of the slot's old content, so each list is emptied before it is
    // filled; otherwise overwriting a slot would append to the old entries.
    save.wareHouse.clear();
    if (data)
        for (const auto& item : data->WareHouse)
            if (item) save.wareHouse.push_back(ToSaveItem(*item));

    save.levelEvents.clear();
    WriteLevelEvents(save);

    save.roles.clear();
    if (const Feature_Role* roles = Global::ROLE) {
        // Player units are written whatever their state. Computer units follow only outside
        // preparation, and only when game data is there to tell.
        for (const auto& [id, player] : roles->Players()) SaveRole(player, save);
        if (data && !data->IsInPrepare())
            for (const auto& [id, robot] : roles->Robots()) SaveRole(robot, save);
    }

    const std::string file = SaveFileName(saveID);
    if (JsonMode())
        JsonHelper::Instance().Save(file, save);
    else
        BinaryHelper::Instance().Save(file, save);
    saves.Set(saveID, std::move(save));
    // The slot now has a freshly written file, so an earlier read failure no longer applies.
    unreadableSaves.erase(saveID);
}

// Removes the file alone; the entries in memory stay until InitSaves rebuilds them.
void Feature_Save::Delete(int saveID) {
    const std::string file = SaveFileName(saveID);
    if (JsonMode())
        JsonHelper::Instance().Delete(file);
    else
        BinaryHelper::Instance().Delete(file);
}

// Chooses by the unit's actual type. A null pointer or another type is logged and gives false,
// with the record untouched, and SaveRole then adds nothing.
bool Feature_Save::CreateSaveRole(const std::shared_ptr<Role>& role, SaveRecord& record) {
    const Player* player = dynamic_cast<const Player*>(role.get());
    const Robot* robot = dynamic_cast<const Robot*>(role.get());
    if (robot) {
        record = CreateSaveRoleFromRobot(*role, *robot);
    } else if (player) {
        record = CreateSaveRoleFromPlayer(*role, *player);
    } else {
        DebugUtil::LogError("错误! 位置的角色类型!", DebugUtil::红);
        return false;
    }
    record.package.clear();
    // Empty package places are skipped, so the saved items close up and their positions are not
    // kept.
    for (const auto& item : role->Items())
        if (item) record.package.push_back(ToSaveItem(*item));
    record.drops.clear();
    for (const Reward& drop : role->Drops) record.drops.push_back(ToSaveReward(drop));
    return true;
}

void Feature_Save::SaveRole(const std::shared_ptr<Role>& role, Save& save) {
    SaveRecord record;
    if (CreateSaveRole(role, record)) save.roles.push_back(std::move(record));
}

Feature_Save::SaveRecord Feature_Save::CreateSaveRoleFromPlayer(const Role& role, const Player& player) {
    SaveRecord r = CommonRecord(role);
    // A dead unit is recorded as off the map even if it was deployed, so CheckSave does not ask
    // for a valid cell.
    r.isGoMap = !role.IsDead && player.IsGoMap;
    r.tempRole = player.TempRole;
    // A player unit is given fixed values for the AI fields. They still have to be valid, because
    // CheckSave tests the action modes of units of every faction.
    r.isBoss = false;
    r.mainRobotActionType = EM_RobotActionType::无;
    r.subRobotActionType = EM_RobotActionType::无;
    r.onlyMoveTarget = SaveVector2Int(0, 0);
    r.onlyMoveAutoDuel = false;
    r.autoChangeMode = false;
    r.healerDistance = 10;
    r.lockTarget = EM_Role::无;
    return r;
}

Feature_Save::SaveRecord Feature_Save::CreateSaveRoleFromRobot(const Role& role, const Robot& robot) {
    SaveRecord r = CommonRecord(role);
    // A computer unit has no deployment choice here: being alive is what puts it on the map.
    r.isGoMap = !role.IsDead;
    r.tempRole = false;
    r.isBoss = robot.IsBoss();
    r.mainRobotActionType = robot.MainRobotActionType;
    r.subRobotActionType = robot.SubRobotActionType;
    r.onlyMoveTarget = SaveVector2Int(robot.OnlyMoveTarget.x, robot.OnlyMoveTarget.y);
    r.healerDistance = robot.HealerDistance;
    r.autoChangeMode = robot.AutoChangeMode;
    r.lockTarget = robot.LockTarget;
    r.onlyMoveAutoDuel = robot.OnlyMoveAutoDuel;
    return r;
}

std::string Feature_Save::LocalNow() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    // localtime_r fills this local struct, unlike localtime, which returns a shared buffer.
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// ---- clearing and checking

void Feature_Save::ResetGame() {
    // The running operation is stopped before the map and the units it may refer to are cleared.
    StopOperation();
    if (Global::MAP) Global::MAP->ClearMap();
    if (Global::ROLE) {
        Global::ROLE->Clear();
        // With MIN, GetByID quietly returns null; the ID of a removed unit would be logged as
        // unknown.
        Global::ROLE->SetCurrentRoleID(Global::MIN);
    }
}

// An empty message means no problem so far. Later tests run only while it is empty, so the first
// problem found is the one reported and logged, and on success the message comes back empty.
bool Feature_Save::CheckSave(const Save& save, std::string& message) {
    message.clear();
    // Without a configuration the limit is 0, so no level passes and the save is refused.
    const int maxLevel = SO_Config::CONFIG ? SO_Config::CONFIG->MAX_ACCESS_LEVEL : 0;
    if (save.version.empty()) {
        message = "旧版本存档已不再支持！";
    } else if (save.levelID < 1 || save.levelID > maxLevel || !SO_Level::DB().contains(save.levelID)) {
        // A camp slot names the level just won, so it lies in the same range as a level slot's.
        message = Refused("的关卡 " + std::to_string(save.levelID) + " 不存在");
    } else if (save.turnID < 0) {
        message = Refused("的回合 " + std::to_string(save.turnID) + " 不存在");
    }
    // Tests the message itself, so the loops below can call it for each item without overwriting
    // an earlier problem.
    auto item = [&](EM_Item id) {
        if (message.empty() && !SO_Item::DB().contains(id))
            message = Refused("的道具 " + std::to_string(int(id)) + " 不存在");
    };
    for (const SaveItem& s : save.wareHouse) item(s.databaseID);
    // In a level every unit that goes on the map stands on one of its cells.
    const std::shared_ptr<SO_Map>* map = save.turnID > 0 ? SO_Map::DB().Find(save.levelID) : nullptr;
    // Only a save inside a level needs a map. For turn 0 the pointer stays null and the cell tests
    // below are skipped.
    if (message.empty() && save.turnID > 0 && !(map && *map))
        message = Refused("的关卡 " + std::to_string(save.levelID) + " 没有地图");
    for (const SaveRecord& r : save.roles) {
        if (!message.empty()) break;
        const std::shared_ptr<SO_Role>* asset = SO_Role::DB().Find(r.databaseID);
        if (!asset) {
            message = Refused("的角色 " + std::to_string(int(r.databaseID)) + " 不存在");
            break;
        }
        const std::string who = "角色 " + EnumName(r.databaseID);
        // Only the job the unit uses now is required: one that has not changed passes even when
        // its asset has no later job.
        if (!(r.hadChanged ? (*asset)->jobAfter : (*asset)->jobBefore)) {
            message = Refused(who + " 的职业不存在");
            break;
        }
        // A range test, so it relies on the order of the enumeration: values from 玩家 to 中立 are
        // accepted.
        if (r.faction < EM_Faction::玩家 || r.faction > EM_Faction::中立) {
            message = Refused(who + " 的阵营 " + std::to_string(int(r.faction)) + " 不存在");
            break;
        }
        if (!EnumIsDefined<EM_Gender>(int(r.gender))) {
            message = Refused(who + " 的性别 " + std::to_string(int(r.gender)) + " 不存在");
            break;
        }
        for (EM_RobotActionType mode : {r.mainRobotActionType, r.subRobotActionType})
            if (message.empty() && !EnumIsDefined<EM_RobotActionType>(int(mode)))
                message = Refused(who + " 的行动模式 " + std::to_string(int(mode)) + " 不存在");
        // 无 stands for no locked target and needs no database entry.
        if (message.empty() && r.lockTarget != EM_Role::无 && !SO_Role::DB().contains(r.lockTarget))
            message = Refused(who + " 的锁定目标 " + std::to_string(int(r.lockTarget)) + " 不存在");
        const Vector2Int size = map && *map ? (*map)->size : Vector2Int{};
        // The upper bounds are exclusive: a map of 20 by 15 accepts x from 0 to 19 and y from 0 to
        // 14.
        auto onMap = [&](const SaveVector2Int& c) { return c.x >= 0 && c.y >= 0 && c.x < size.x && c.y < size.y; };
        // The cell of a unit that is off the map is not tested, so a dead or undeployed unit may
        // carry an old position.
        if (message.empty() && map && r.isGoMap && !onMap(r.cellPos))
            message = Refused(who + " 的位置 (" + std::to_string(r.cellPos.x) + ", " + std::to_string(r.cellPos.y) +
                              ") 不在地图上");
        // The march target of a computer unit is a cell its path search walks toward.
        if (message.empty() && map && r.faction != EM_Faction::玩家 && !onMap(r.onlyMoveTarget))
            message = Refused(who + " 的目的地 (" + std::to_string(r.onlyMoveTarget.x) + ", " +
                              std::to_string(r.onlyMoveTarget.y) + ") 不在地图上");
        for (const SaveItem& s : r.package) item(s.databaseID);
        for (const SaveReward& s : r.drops) item(s.id);
        for (EM_Skill skill : r.learnedSkills)
            if (message.empty() && !SO_Skill::DB().contains(skill))
                message = Refused(who + " 的技能 " + std::to_string(int(skill)) + " 不存在");
    }
    // Events are checked last, once the level, the items and the units have passed.
    if (message.empty()) CheckLevelEvents(save, message);
    if (message.empty()) return true;
    DebugUtil::LogError(message, DebugUtil::红);
    return false;
}

}  // namespace Marovane::Runtime
