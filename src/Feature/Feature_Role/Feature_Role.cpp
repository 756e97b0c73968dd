/*
 * Holds the units of a level in two tables, players and robots, keyed by one shared range of IDs,
 * and carries each unit from creation to removal. A unit is built from a level's entry or a save
 * record by the two NewRole overloads, which pick a free ID, draw a view where one is wanted, fill
 * the unit and only then register it. The lookups and cell searches walk those tables, so table
 * order decides which of several matches wins. Removal has two stages: DisappearFromMap takes the
 * view away, DisappearForever also drops the unit from its table and releases it. Between levels
 * Reset must run before ResetPlayersID, which refuses to renumber while computer units remain.
 */
#include "Feature/Feature_Role/Feature_Role.h"

#include <algorithm>

#include "Data/Role/Item.h"
#include "Data/Save/LoadLimits.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_Level.h"
#include "DataBase/SO_OriginRole.h"
#include "DataBase/SO_Role.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Role/RoleJoins.h"
#include "Feature/Feature_Save.h"
#include "Feature/Feature_Setting.h"
#include "UI/View/UI_Role_View.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;

namespace {

bool Contains(const std::vector<EM_Role>& list, EM_Role id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// A unit without a database entry answers 无, which is why GetByEnumID turns 无 away before
// searching: it would otherwise match such a unit.
EM_Role CharacterOf(const Role& role) {
    return role.Database ? role.Database->id : EM_Role::无;
}

// The sign is matched as a substring, so "gate" finds soldiers signed "gate1" and "northgate". An
// empty sign is contained in every string and would match every soldier, so callers reject it
// first.
bool SignMatches(const Role& role, const std::string& sign) {
    return role.IsSoldier && role.SoldierSign.find(sign) != std::string::npos;
}

// The swapper works on the view's stand-in renderer: it is handed the sprite the map object draws
// now, and its choice goes back onto the drawing renderer.
void Recolour(Role& role) {
    // Without a view, or without its drawing renderer, the transformer still runs but nothing is
    // fed to it or copied back.
    UI_Role_View* view = role.ViewRoot.get();
    engine::SpriteRenderer* drawing = view ? view->spriteRenderer : nullptr;
    if (drawing) view->roleSpriteRenderer->Feed(*drawing);
    role.GetColorChartTransformer().LateUpdate(role);
    if (drawing) view->roleSpriteRenderer->ApplyTo(*drawing);
}

}  // namespace

// Only capacity is set aside for these working lists; they are cleared and refilled on each use
// and may grow past these sizes.
Feature_Role::Feature_Role() {
    disappearRoles.reserve(96);
    resetPlayers.reserve(24);
    resetPlayerSoldiers.reserve(24);
}

// Units still registered at the end get the same clearing that Release gives a unit removed
// earlier; candidates exist on robots only.
Feature_Role::~Feature_Role() {
    for (const auto& [id, player] : players) player->ClearBonusInfos();
    for (const auto& [id, robot] : robots) {
        robot->ClearBonusInfos();
        robot->ClearCandidates();
    }
}

void Feature_Role::OnUpdate() {
    moveController.Update(animeController);
}

// Outside a war or the map preview nothing is recoloured. Players are recoloured only when on the
// map and of one of the two jobs tested below, while each computer unit is.
void Feature_Role::OnLateUpdate() {
    const Feature_Data* data = Global::DATA;
    if (!data || !(data->IsInWar() || data->IsInMapPreview)) return;
    for (const auto& [id, player] : players) {
        if (!player->IsGoMap || !player->Job) continue;
        if (player->Job->id == EM_Job::法皇 || player->Job->id == EM_Job::邪神) Recolour(*player);
    }
    for (const auto& [id, robot] : robots) Recolour(*robot);
}

// ---- lookups

std::shared_ptr<Role> Feature_Role::Find(int id) const {
    // The order of the tables does not matter here, because an ID is in use in at most one of
    // them: GenerateNewRoleID checks both, and ResetPlayersID works only with no robots left.
    if (auto* r = robots.Find(id)) return *r;
    if (auto* p = players.Find(id)) return *p;
    return nullptr;
}

// Compares the object and not just the ID, since freed IDs are given out again. If unit 4 is
// removed and a new unit takes 4, the old pointer still says 4 but Find returns the new object, so
// the answer is false.
bool Feature_Role::IsRegistered(const std::shared_ptr<Role>& role) const {
    return role && Find(role->ID) == role;
}

std::shared_ptr<Role> Feature_Role::GetByID(int id) const {
    // Global::MIN stands for no unit and gives null quietly; any other ID that is not found is
    // logged.
    if (id == Global::MIN) return nullptr;
    if (std::shared_ptr<Role> role = Find(id)) return role;
    DebugUtil::Log("未找到 ID 为 " + std::to_string(id) + " 的 Role!", DebugUtil::黄);
    return nullptr;
}

// Computer units are searched before players, so when both sides hold the same character the
// computer's is returned. The sign searches below go the other way round.
std::shared_ptr<Role> Feature_Role::GetByEnumID(EM_Role id) const {
    if (id == EM_Role::无) return nullptr;
    for (const auto& [key, robot] : robots)
        if (CharacterOf(*robot) == id) return robot;
    for (const auto& [key, player] : players)
        if (CharacterOf(*player) == id) return player;
    DebugUtil::Log("未找到角色 " + EnumName(id) + " !", DebugUtil::黄);
    return nullptr;
}

std::shared_ptr<Role> Feature_Role::GetSoldierBySign(const std::string& sign) const {
    if (sign.empty()) return nullptr;
    for (const auto& [key, player] : players)
        if (SignMatches(*player, sign)) return player;
    for (const auto& [key, robot] : robots)
        if (SignMatches(*robot, sign)) return robot;
    DebugUtil::Log("未找到标识中带有 " + sign + " 的杂兵!", DebugUtil::黄);
    return nullptr;
}

void Feature_Role::GetSoldierListBySign(const std::string& sign,
                                        std::vector<std::shared_ptr<Role>>& list) const {
    // An empty sign returns before the clear, leaving the caller's list as it was; any other sign
    // replaces its contents, possibly with nothing.
    if (sign.empty()) return;
    list.clear();
    for (const auto& [key, player] : players)
        if (SignMatches(*player, sign)) list.push_back(player);
    for (const auto& [key, robot] : robots)
        if (SignMatches(*robot, sign)) list.push_back(robot);
    if (list.empty()) DebugUtil::Log("未找到标识中带有 " + sign + " 的杂兵!", DebugUtil::黄);
}

// Being dead or off the map does not exclude the hero here. The result is null, with an error
// logged, when no player unit is that character.
std::shared_ptr<Player> Feature_Role::GetHero() const {
    for (const auto& [key, player] : players)
        if (CharacterOf(*player) == EM_Role::齐格菲) return player;
    const int level = Global::DATA ? Global::DATA->CurrentLevelID : 0;
    DebugUtil::LogError("错误！关卡 " + std::to_string(level) + " 中无法找到 Hero, 你是不是修改存档了？！",
                        DebugUtil::红);
    return nullptr;
}

// Prefers the hero wherever he stands in the table, otherwise the first living player on the map.
// Null means that no player qualifies, so callers must check.
std::shared_ptr<Player> Feature_Role::PlayerCanLookAt() const {
    std::shared_ptr<Player> first;
    for (const auto& [key, player] : players) {
        if (!player->IsGoMap || player->IsDead) continue;
        if (CharacterOf(*player) == EM_Role::齐格菲) return player;
        if (!first) first = player;
    }
    return first;
}

// Temporary members are passed over, the hero included if he is one. When nobody on the map
// qualifies it falls back to GetHero, so the receiver may be dead or off the map, or null if there
// is no hero.
std::shared_ptr<Role> Feature_Role::PlayerCanGetDrops() const {
    std::shared_ptr<Player> first;
    for (const auto& [key, player] : players) {
        if (!player->IsGoMap || player->IsDead || player->TempRole) continue;
        if (CharacterOf(*player) == EM_Role::齐格菲) return player;
        if (!first) first = player;
    }
    if (first) return first;
    return GetHero();
}

// Dead units do not occupy a cell. Players need the IsGoMap test as well, because one taken off
// the map keeps its last CellPosCurrent. On a miss the out parameter is set to null, not left
// alone.
bool Feature_Role::HadRole(Vector2Int cell, std::shared_ptr<Role>& role) const {
    for (const auto& [key, player] : players)
        if (player->IsGoMap && !player->IsDead && player->CellPosCurrent == cell) {
            role = player;
            return true;
        }
    for (const auto& [key, robot] : robots)
        if (!robot->IsDead && robot->CellPosCurrent == cell) {
            role = robot;
            return true;
        }
    role = nullptr;
    return false;
}

bool Feature_Role::HadOtherRole(const std::shared_ptr<Role>& me, Vector2Int cell) const {
    return HadOtherRole(me.get(), cell);
}

bool Feature_Role::HadOtherRole(const Role* me, Vector2Int cell) const {
    // The same search as HadRole's (the first unit on the cell, players first), read in place: the
    // computer's cell searches ask this for every cell of a range, and a copy of the unit's pointer
    // each time is most of their cost.
    const Role* found = nullptr;
    for (const auto& [key, player] : players)
        if (player->IsGoMap && !player->IsDead && player->CellPosCurrent == cell) {
            found = player.get();
            break;
        }
    if (!found)
        for (const auto& [key, robot] : robots)
            if (!robot->IsDead && robot->CellPosCurrent == cell) {
                found = robot.get();
                break;
            }
    if (!found) return false;
    // With no unit given, anyone on the cell counts as another; otherwise the occupant is compared
    // by ID.
    return !me || found->ID != me->ID;
}

// Both answers are reset first, so a click on an empty cell leaves them false. ClickRoleID changes
// only on a hit and keeps the previous unit after a miss.
bool Feature_Role::DetectClickRoleType(Vector2Int cell, bool& isControllable, bool& isClickCurrentRole) {
    isControllable = false;
    isClickCurrentRole = false;
    std::shared_ptr<Role> found;
    if (!HadRole(cell, found)) return false;
    ClickRoleID = found->ID;
    isClickCurrentRole = found->ID == CurrentRoleID;
    isControllable = found->IsControllable();
    return true;
}

int Feature_Role::CountActivePlayer() const {
    int count = 0;
    for (const auto& [key, player] : players)
        if (!player->IsDead && player->IsGoMap && player->IsActive) ++count;
    return count;
}

// Walks the IDs as a ring starting beside the base unit, not in table order. With base 3 and
// maxRoleID 5, next tries 4, 5, 0, 1, 2 and previous tries 2, 1, 0, 5, 4. The base itself is never
// tried, so when no other unit qualifies the result is false and id stays Global::MIN.
bool Feature_Role::SearchRoleInMap(const std::shared_ptr<Role>& baseRole, bool needActive, bool isNext,
                                   int& id) const {
    id = Global::MIN;
    if (!baseRole) return false;
    const bool basePlayer = dynamic_cast<const Player*>(baseRole.get()) != nullptr;
    // The type of the base unit picks the table, so the walk never crosses between players and
    // robots. Gaps in the ID range simply fail the lookup. Players must also be on the map and
    // have a view.
    auto qualifies = [&](int candidate) {
        std::shared_ptr<Role> unit;
        if (basePlayer) {
            const auto* p = players.Find(candidate);
            if (!p || !(*p)->IsGoMap || (*p)->Faction != baseRole->Faction || !(*p)->ViewRoot) return false;
            unit = *p;
        } else {
            const auto* r = robots.Find(candidate);
            if (!r || (*r)->Faction != baseRole->Faction) return false;
            unit = *r;
        }
        return !needActive || unit->IsActive;
    };
    const int base = baseRole->ID;
    auto take = [&](int candidate) {
        if (!qualifies(candidate)) return false;
        id = candidate;
        return true;
    };
    if (isNext) {
        for (int c = base + 1; c <= maxRoleID; ++c)
            if (take(c)) return true;
        for (int c = 0; c < base; ++c)
            if (take(c)) return true;
    } else {
        for (int c = base - 1; c >= 0; --c)
            if (take(c)) return true;
        for (int c = maxRoleID; c > base; --c)
            if (take(c)) return true;
    }
    return false;
}

// The same ring of IDs as SearchRoleInMap, but over every player, with no test of map, faction or
// activity. If no other player exists it returns the first of the table, which may be the base
// unit itself; null comes back only from an empty table.
std::shared_ptr<Role> Feature_Role::SearchRoleInPrepare(const std::shared_ptr<Role>& baseRole,
                                                        bool isNext) const {
    auto first = [&]() -> std::shared_ptr<Role> {
        return players.empty() ? nullptr : players.begin()->second;
    };
    if (!baseRole) return first();
    const int base = baseRole->ID;
    auto at = [&](int c) -> std::shared_ptr<Role> {
        const auto* p = players.Find(c);
        return p ? *p : nullptr;
    };
    if (isNext) {
        for (int c = base + 1; c <= maxRoleID; ++c)
            if (auto u = at(c)) return u;
        for (int c = 0; c < base; ++c)
            if (auto u = at(c)) return u;
    } else {
        for (int c = base - 1; c >= 0; --c)
            if (auto u = at(c)) return u;
        for (int c = maxRoleID; c > base; --c)
            if (auto u = at(c)) return u;
    }
    return first();
}

// ---- life of units

int Feature_Role::GenerateNewRoleID() {
    int id = 1;
    while (players.contains(id) || robots.contains(id)) ++id;
    maxRoleID = std::max(maxRoleID, id);
    return id;
}

// Null is an ordinary result: without a map or a running engine, or with a missing prefab, the
// unit simply lives without a view, and code that uses ViewRoot has to test it.
UI_Role_View* Feature_Role::PrintRoleView(const SO_Role& asset, Vector2Int cell) {
    if (!Global::MAP || !engine::Runtime::HasCurrent()) return nullptr;
    engine::Runtime& rt = engine::Runtime::Current();
    if (!rt.assets().Has(asset.prefab)) {
        DebugUtil::LogError("错误! 无法找到角色 " + asset.roleName + " 的模板 " + asset.prefab,
                            DebugUtil::红);
        return nullptr;
    }
    engine::GameObject* made = Global::MAP->PrintRole(*rt.assets().LoadJson(asset.prefab), cell);
    if (!made) return nullptr;
    made->setName(asset.roleName);
    return made->GetComponent<UI_Role_View>();
}

// The object's real type, not its Faction value, decides the table. A role that is neither a Robot
// nor a Player is not stored.
void Feature_Role::Register(const std::shared_ptr<Role>& role) {
    if (auto robot = std::dynamic_pointer_cast<Robot>(role))
        robots.Set(role->ID, robot);
    else if (auto player = std::dynamic_pointer_cast<Player>(role))
        players.Set(role->ID, player);
}

// Ties the unit's colour transformer to the renderer of its present view, so it has to run again
// whenever a new view is made, as PrintLastLevelPlayer does. Units without a view or a job are
// skipped.
void Feature_Role::InitPalette(const std::shared_ptr<Role>& role) {
    UI_Role_View* view = role->ViewRoot.get();
    if (!view || !role->Job) return;
    role->GetColorChartTransformer().Init(role->Job->id, role->Faction, view->roleSpriteRenderer);
    view->ApplyAnimatorOverride();
}

std::shared_ptr<Role> Feature_Role::NewRole(const SO_OriginRole& origin, Vector2Int cell, bool isGoMap) {
    const int id = GenerateNewRoleID();
    const std::shared_ptr<SO_Role>& asset = SO_Role::DB().At(origin.id);
    // Soldiers can share one database entry, so their name and gender come from the level's entry;
    // named characters take both from the asset.
    const std::string name = origin.isSoldier ? origin.soldierName : asset->roleName;
    const EM_Gender gender = origin.isSoldier ? origin.soldierGender : asset->gender;
    const SeedInfo seed{};
    // The level file is content, but its numbers are taken in range as a slot's are.
    const std::string who = "关卡中的角色 " + name;
    const int level = LoadLimits::Level(origin.level, who);
    const int age = LoadLimits::Clamp(origin.age, 0, LoadLimits::MAX_AGE, who + " 的年龄");
    // A party member that joins off the map gets its view when a level places it.
    const bool drawn = isGoMap || origin.faction != EM_Faction::玩家;
    UI_Role_View* view = drawn ? PrintRoleView(*asset, cell) : nullptr;
    std::shared_ptr<Role> role;
    if (origin.faction == EM_Faction::玩家)
        role = std::make_shared<Player>(isGoMap, origin.tempRole, id, age, name, gender, asset, view,
                                        origin.isSoldier, origin.soldierSign, 0, level, EM_Faction::玩家, seed,
                                        cell, 0, origin.hadChanged, false, true, false, std::vector<EM_Skill>{});
    else
        role = std::make_shared<Robot>(
            origin.isBoss, origin.lockTarget, origin.mainRobotActionType, origin.subRobotActionType,
            origin.onlyMoveTarget, origin.onlyMoveAutoDuel, origin.healerDistance, origin.autoChangeMode, id, age,
            name, gender, asset, view, origin.isSoldier, origin.soldierSign, 0, level, origin.faction, seed, cell,
            0, origin.hadChanged, false, true, false, std::vector<EM_Skill>{});
    role->InitPackage(origin);
    role->InitDrop(origin);
    // The drops are limited after InitDrop because it fills them straight from the level's entry;
    // the save overload limits its numbers before handing them over.
    for (Reward& drop : role->Drops) drop.count = LoadLimits::DropCount(drop.count, who);
    role->InitRole(drawn);
    role->UpdateHpMax(false);
    // Registration waits until the unit is filled, so lookups never return a half-built one.
    Register(role);
    InitPalette(role);
    return role;
}

// The record's unit gets a fresh ID, so an ID remembered from before the save need not name the
// same unit. Unlike the level overload, a computer unit is drawn only if its record says it is on
// the map.
std::shared_ptr<Role> Feature_Role::NewRole(const SaveRole& save, bool isEnterMap) {
    const std::shared_ptr<SO_Role>& asset = SO_Role::DB().At(save.databaseID);
    const int id = GenerateNewRoleID();
    const Vector2Int cell{save.cellPos.x, save.cellPos.y};
    const bool drawn = isEnterMap && save.isGoMap;
    UI_Role_View* view = drawn ? PrintRoleView(*asset, cell) : nullptr;
    const std::string name = save.roleName.empty() ? asset->roleName : save.roleName;
    // Every number of the record is taken in range (a slot may have been edited by hand).
    const std::string who = "存档中的角色 " + name;
    const int level = LoadLimits::Level(save.level, who);
    const int exp = LoadLimits::Exp(save.exp, who);
    const SeedInfo seeds = LoadLimits::Seeds(save.seedInfo, who);
    const int age = LoadLimits::Clamp(save.age, 0, LoadLimits::MAX_AGE, who + " 的年龄");
    const int stolen = LoadLimits::Clamp(save.hadBeStealCount, 0, LoadLimits::MAX_STEAL_COUNT, who + " 的被偷次数");
    std::shared_ptr<Role> role;
    if (save.faction == EM_Faction::玩家)
        role = std::make_shared<Player>(save.isGoMap, save.tempRole, id, age, name, save.gender, asset, view,
                                        save.isSoldier, save.soldierSign, exp, level, save.faction, seeds, cell,
                                        stolen, save.hadChanged, save.isDead, save.isActive, save.isAwakened,
                                        save.learnedSkills);
    else
        role = std::make_shared<Robot>(
            save.isBoss, save.lockTarget, save.mainRobotActionType, save.subRobotActionType,
            Vector2Int{save.onlyMoveTarget.x, save.onlyMoveTarget.y}, save.onlyMoveAutoDuel, save.healerDistance,
            save.autoChangeMode, id, age, name, save.gender, asset, view, save.isSoldier, save.soldierSign, exp,
            level, save.faction, seeds, cell, stolen, save.hadChanged, save.isDead, save.isActive, save.isAwakened,
            save.learnedSkills);
    std::vector<std::pair<EM_Item, int>> items, drops;
    for (const SaveItem& s : save.package)
        items.emplace_back(s.databaseID, LoadLimits::Durability(s.databaseID, s.durability, who));
    for (const SaveReward& s : save.drops) drops.emplace_back(s.id, LoadLimits::DropCount(s.count, who));
    role->InitPackage(items);
    role->InitDrop(drops);
    role->InitRole(drawn);
    // A dead unit gets 0 whatever its record holds. The upper bound is read from the built unit,
    // so this step has to follow its construction and setup: with a maximum of 40, a recorded 55
    // becomes 40. The inner max keeps the bound from falling below 0.
    const int hp = save.isDead ? 0 : save.hp;
    role->UpdateHpSpecial(LoadLimits::Clamp(hp, 0, std::max(0, role->九维生命值上限), who + " 的生命值"), false);
    Register(role);
    InitPalette(role);
    return role;
}

// Reuses the player object carried over from the last level, with its ID and table entry, and
// gives it a view on the new cell. The cell must be set before InitRole and the palette after the
// view.
void Feature_Role::PrintLastLevelPlayer(const std::shared_ptr<Player>& player, Vector2Int cell) {
    if (!player) return;
    if (player->Database) player->ViewRoot = PrintRoleView(*player->Database, cell);
    player->CellPosCurrent = cell;
    player->InitRole(player->IsGoMap);
    if (player->IsDead)
        player->UpdateHpSpecial(0, false);
    else
        player->UpdateHpMax(false);
    InitPalette(player);
}

// A unit's class is fixed when it is built, so changing sides means remaking it: its state is
// copied into a save record, the record is edited, and NewRole builds a Player or Robot from it.
// Pointers and IDs held from before no longer name the unit. If no record can be made, nothing
// changes.
void Feature_Role::ChangeFaction(const std::shared_ptr<Role>& role, const ChangeFactionData& data) {
    if (!role) return;
    SaveRole record;
    if (!Feature_Save::CreateSaveRole(role, record)) return;
    record.isActive = true;
    record.isDead = false;
    // NewRole draws a recorded unit only when this is set, so a unit that changes sides always
    // asks for a view.
    record.isGoMap = true;
    record.faction = data.targetFaction;
    // A player has no use for the computer's settings, so they are blanked and do not linger in
    // the record.
    if (data.targetFaction == EM_Faction::玩家) {
        record.tempRole = data.tempRole;
        record.isBoss = false;
        record.onlyMoveTarget = SaveVector2Int(0, 0);
        record.healerDistance = 0;
        record.onlyMoveAutoDuel = false;
        record.mainRobotActionType = EM_RobotActionType::无;
        record.subRobotActionType = EM_RobotActionType::无;
        record.lockTarget = EM_Role::无;
        record.autoChangeMode = false;
    } else {
        record.tempRole = false;
        record.isBoss = data.isBoss;
        record.mainRobotActionType = data.mainRobotActionType;
        record.subRobotActionType = data.subRobotActionType;
        record.onlyMoveTarget = SaveVector2Int(data.onlyMoveTarget.x, data.onlyMoveTarget.y);
        record.healerDistance = data.healerDistance;
        record.autoChangeMode = data.autoChangeMode;
        record.lockTarget = data.lockTarget;
        record.onlyMoveAutoDuel = data.onlyMoveAutoDuel;
    }
    // The record's package and drops are the unit's current ones (CreateSaveRole took them).
    const int oldID = role->ID;
    // The order matters. The old view goes first so that two are not left on the cell; the new
    // unit is made while the old one is still registered, so their IDs differ: with 1 to 5 in use,
    // unit 3 comes back as 6 and 3 is then freed. The old package is not sent to the warehouse,
    // since the new unit already has those items.
    DisappearFromMap(oldID);
    std::shared_ptr<Role> made = NewRole(record, true);
    DisappearForever(oldID, false);
    CurrentRoleID = made->ID;
}

// The unit stays registered and can still be found by ID; only its view and its place on the map
// go. A second call is harmless to the view, because ViewRoot was emptied by the first;
// DisappearForever relies on this after ChangeFaction.
void Feature_Role::DisappearFromMap(int id) {
    std::shared_ptr<Role> role = GetByID(id);
    if (!role) {
        DebugUtil::LogError("错误! 角色为 Null", DebugUtil::红);
        return;
    }
    if (UI_Role_View* view = role->ViewRoot.get()) {
        engine::GameObject* object = view->gameObject();
        // The object goes at the end of the frame; the unit is no longer its owner from now.
        view->owner = nullptr;
        object->scene()->Destroy(object);
        role->ViewRoot = engine::Ref<UI_Role_View>();
    }
    if (Global::MAP) Global::MAP->ClearRange();
    // A player who died keeps IsGoMap, so it still tells that the unit took part; the cell
    // searches exclude the dead separately.
    if (auto* player = dynamic_cast<Player*>(role.get()); player && !player->IsDead) player->IsGoMap = false;
}

void Feature_Role::DisappearForever(int id, bool recyclePackageToWarehouse) {
    // This local pointer keeps the unit alive after its table entry is removed, so Release can
    // still work on it.
    std::shared_ptr<Role> role = GetByID(id);
    if (!role) {
        DebugUtil::LogError("错误! 角色为 Null", DebugUtil::红);
        return;
    }
    DisappearFromMap(id);
    if (recyclePackageToWarehouse && Global::DATA) {
        auto& warehouse = Global::DATA->WareHouse;
        for (const auto& item : role->Items()) {
            // An item's warehouse ID is its index there, so it is set before the push: with 5
            // items stored, the next two get 5 and 6.
            item->SetNewID(static_cast<int>(warehouse.size()));
            warehouse.push_back(item);
        }
    }
    if (!robots.Remove(id)) players.Remove(id);
    Release(role);
}

void Feature_Role::Release(const std::shared_ptr<Role>& role) {
    role->ClearBonusInfos();
    if (auto* robot = dynamic_cast<Robot*>(role.get())) robot->ClearCandidates();
    // A move in progress keeps its unit, as the controller still works on it; otherwise both
    // controllers let go of the removed unit.
    if (moveController.currentRole == role && !moveController.isMoving) moveController.currentRole = nullptr;
    if (animeController.role == role) animeController.role = nullptr;
}

// Clears the map between levels: players lose their views but stay registered, computer units are
// removed for good. The units are copied to a list first because DisappearForever erases from the
// tables, which must not happen while they are being walked. playerCount marks where the robots
// begin in that list.
void Feature_Role::Reset() {
    disappearRoles.clear();
    for (const auto& [id, player] : players) disappearRoles.push_back(player);
    const size_t playerCount = disappearRoles.size();
    for (const auto& [id, robot] : robots) disappearRoles.push_back(robot);
    for (size_t i = 0; i < disappearRoles.size(); ++i) {
        if (i < playerCount)
            DisappearFromMap(disappearRoles[i]->ID);
        else
            DisappearForever(disappearRoles[i]->ID, false);
    }
    disappearRoles.clear();
    robots.Clear();
}

// Removes the players too, and restarts the ID bound, which Reset leaves as it is.
void Feature_Role::Clear() {
    disappearRoles.clear();
    for (const auto& [id, player] : players) disappearRoles.push_back(player);
    for (const auto& [id, robot] : robots) disappearRoles.push_back(robot);
    for (const auto& role : disappearRoles) DisappearForever(role->ID, false);
    disappearRoles.clear();
    players.Clear();
    robots.Clear();
    maxRoleID = 0;
}

// Renumbers the players from 1 without gaps, named characters before soldiers: three and two of
// them get 1 to 3 and 4 to 5. Robots must be gone, since the new numbers could collide with
// theirs. maxRoleID stays valid as a bound, because closing gaps never raises the highest ID.
void Feature_Role::ResetPlayersID() {
    if (!robots.empty()) {
        DebugUtil::LogError("错误! 重置玩家 ID 时还有机器人存在", DebugUtil::红);
        return;
    }
    resetPlayers.clear();
    resetPlayerSoldiers.clear();
    for (const auto& [id, player] : players)
        (player->IsSoldier ? resetPlayerSoldiers : resetPlayers).push_back(player);
    const bool byLevel = Global::SETTING && Global::SETTING->SetData().等级排序;
    // By level the highest comes first, otherwise the order is that of the character enum. The
    // sorts are stable, so equal units, such as soldiers of one character, keep their table order.
    auto before = [byLevel](const std::shared_ptr<Player>& a, const std::shared_ptr<Player>& b) {
        if (byLevel) return a->Level > b->Level;
        return static_cast<int>(CharacterOf(*a)) < static_cast<int>(CharacterOf(*b));
    };
    std::stable_sort(resetPlayers.begin(), resetPlayers.end(), before);
    std::stable_sort(resetPlayerSoldiers.begin(), resetPlayerSoldiers.end(), before);
    // The two lists own the units from here until they are added back. Emptying the table first
    // means no new ID can meet an old key.
    players.Clear();
    int next = 1;
    for (auto* group : {&resetPlayers, &resetPlayerSoldiers})
        for (const auto& player : *group) {
            player->ResetID(next++);
            // The package names its owner by ID; it follows the unit's new one.
            for (const auto& item : player->Items()) item->SetNewOwnerID(player->ID);
            players.Add(player->ID, player);
        }
    resetPlayers.clear();
    resetPlayerSoldiers.clear();
}

void Feature_Role::ClassifyPlayers(const SO_Level& level) {
    // The four groups are created once and later only emptied, so the At calls below always find
    // their key.
    if (playersClassify.empty())
        for (EM_PlayerGoMapType t : {EM_PlayerGoMapType::强制, EM_PlayerGoMapType::可选,
                                     EM_PlayerGoMapType::离开, EM_PlayerGoMapType::杂兵})
            playersClassify.Add(t, {});
    for (auto& [type, list] : playersClassify) list.clear();
    for (const auto& [id, player] : players) {
        const EM_Role character = CharacterOf(*player);
        EM_PlayerGoMapType type = EM_PlayerGoMapType::可选;
        // The first match wins: a soldier whose character is on the mandatory list counts as 强制,
        // not 杂兵, and a character on both lists is mandatory.
        if (Contains(level.mandatoryRoles, character))
            type = EM_PlayerGoMapType::强制;
        else if (Contains(level.cantGoMapRoles, character))
            type = EM_PlayerGoMapType::离开;
        else if (player->IsSoldier)
            type = EM_PlayerGoMapType::杂兵;
        playersClassify.At(type).push_back(player);
    }
    // Refills the table group by group without changing IDs, so table order may differ from ID
    // order: an optional unit 1 and a mandatory unit 2 end up as 2, 1. Walks that take the first
    // player follow this order, while the ring searches still step by ID.
    players.Clear();
    for (EM_PlayerGoMapType t : {EM_PlayerGoMapType::强制, EM_PlayerGoMapType::可选, EM_PlayerGoMapType::离开,
                                 EM_PlayerGoMapType::杂兵})
        for (const auto& player : playersClassify.At(t)) players.Add(player->ID, player);
}

// ---- states and looks

void Feature_Role::ResetAwake() {
    for (const auto& [id, player] : players) player->IsAwakened = false;
    for (const auto& [id, robot] : robots) robot->IsAwakened = false;
}

// The lasting mark is kept in the game data, not on the unit. ResetAwake clears the unit's flag
// along with the others, so this has to come after it.
void Feature_Role::SetAwakeEllie() {
    if (!Global::DATA || !Global::DATA->EllieAwakened) return;
    if (std::shared_ptr<Role> ellie = GetByEnumID(EM_Role::艾莉)) ellie->IsAwakened = true;
}

void Feature_Role::SetHealthBarVisibility(bool enable) {
    auto apply = [enable](const Role& role) {
        if (UI_Role_View* view = role.ViewRoot.get(); view && view->hpBar) view->hpBar->SetActive(enable);
    };
    for (const auto& [id, player] : players)
        if (player->IsGoMap) apply(*player);
    for (const auto& [id, robot] : robots) apply(*robot);
}

// An unknown ID is ignored without a log. With onlyAnime the movement counters are still zeroed
// and the action-over mark hidden; only the change to the idle state is left out.
void Feature_Role::SetRoleIdle(bool onlyAnime, int id) {
    std::shared_ptr<Role> role = Find(id);
    if (!role) return;
    role->HadMoveCellCount = 0;
    role->HadUseMoveCost = 0;
    animeController.SetRoleAnime(role, true, false);
    if (UI_Role_View* view = role->ViewRoot.get(); view && view->actionOverSpriteRenderer)
        view->actionOverSpriteRenderer->SetActive(false);
    if (!onlyAnime) role->SetIdleState(role->CellPosCurrent);
}

// The counters are cleared even for a unit without a view, but the end state, the look and the
// wait need both renderers. The local role pointer keeps the unit alive across the wait, while the
// raw view pointer is used only before it.
engine::Task<void> Feature_Role::SetRoleEnd(int id) {
    std::shared_ptr<Role> role = Find(id);
    if (!role) co_return;
    role->HadMoveCellCount = 0;
    role->HadUseMoveCost = 0;
    UI_Role_View* view = role->ViewRoot.get();
    if (!view || !view->spriteRenderer || !view->actionOverSpriteRenderer) co_return;
    role->SetEndState(role->CellPosCurrent);
    animeController.SetRoleAnime(role, false, true);
    view->actionOverSpriteRenderer->SetActive(true);
    co_await RoleJoins::ActionEndEvents();
}

}  // namespace Marovane::Runtime
