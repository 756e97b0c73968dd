/*
 * Runs a unit's state: its attributes, HP, terrain effects, turn marks and usable skills.
 * Attributes are never patched for good; each refresh rebuilds them from the asset's base values
 * and then adds seeds, job, skills, status effects and terrain. The HP setters and the terrain
 * update end in such a refresh and then update the usable items. InitRole must run before the unit
 * is used, since it picks the job and gathers the skills the refresh reads.
 */
#include "Data/Role/Role.h"

#include <algorithm>
#include <stdexcept>

#include "Data/Role/Bonus.h"
#include "Data/Role/Item.h"
#include "Data/Role/Player.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_Role.h"
#include "DataBase/SO_Skill.h"
#include "DataBase/SO_Tile_Info.h"
#include "Feature/Feature_Bonus.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Setting.h"
#include "Feature/Feature_Skill.h"
#include "Feature/Global.h"
#include "UI/View/UI_Role_View.h"
#include "Utility/Runtime/DebugUtil.h"
#include "Utility/Runtime/MathUtil.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;
using Ostrel::Utility::MathUtil;

namespace {
bool InWar() {
    // Without the data feature the game counts as not in war, so the war-only modifiers stay off.
    return Global::DATA && Global::DATA->IsInWar();
}
bool InPrepare() {
    return !InWar();
}
}  // namespace

// soRole must not be null, because the icon and portrait are read from it here. Any gender other
// than 男性, including 无, gets the female images. Job and the attributes are not set up until
// InitRole.
Role::Role(int id, int age, std::string name, EM_Gender gender, std::shared_ptr<SO_Role> soRole,
           UI_Role_View* roleView, bool isSoldier, std::string soldierSign, int exp, int level,
           EM_Faction faction, struct SeedInfo seedInfo, Vector2Int cellPos, int hadBeStealCount,
           bool hadChanged, bool isDead, bool isActive, bool isAwakened,
           const std::vector<EM_Skill>& learnedSkills)
    : Database(std::move(soRole)),
      ViewRoot(roleView),
      ID(id),
      IsSoldier(isSoldier),
      SoldierSign(std::move(soldierSign)),
      Name(std::move(name)),
      Icon(gender == EM_Gender::男性 ? Database->maleIcon : Database->femaleIcon),
      Portrait(gender == EM_Gender::男性 ? Database->malePortrait : Database->femalePortrait),
      Age(age),
      Gender(gender),
      Level(level),
      Exp(exp),
      IsDead(isDead),
      IsActive(isActive),
      IsAwakened(isAwakened),
      HadChanged(hadChanged),
      HadBeStealCount(hadBeStealCount),
      Faction(faction),
      CellPosCurrent(cellPos),
      CellPosOnTurnBegin(cellPos),
      seedInfo(seedInfo) {
    LearnedSkills.reserve(12);
    UsableSkills.reserve(12);
    FriendFactions.reserve(3);
    EnemyFactions.reserve(3);
    LearnedSkills.insert(LearnedSkills.end(), learnedSkills.begin(), learnedSkills.end());
}

Role::~Role() = default;

// The order matters: the job comes first because the view, the skill list and the attributes read
// it, and the skills come before the attributes because SkillModifier walks UsableSkills.
void Role::InitRole(bool needInitTerrain) {
    Job = HadChanged ? Database->jobAfter : Database->jobBefore;
    if (UI_Role_View* view = ViewRoot.get()) {
        view->owner = Self();
        if (view->actionOverSpriteRenderer) view->actionOverSpriteRenderer->SetActive(false);
        view->roleAnimatorOverride = Job ? Job->jobAOC : std::string();
        // The cast gives null for a unit that is not a Player, which makes the temporary flag
        // false.
        auto* player = dynamic_cast<Player*>(this);
        view->InitHpBar(Faction, player && player->TempRole);
    }
    UpdateUsableSkill();
    // UpdateTerrainAttribute refreshes the attributes itself, so only the other branch has to call
    // the refresh directly. A unit without a view takes that other branch even when terrain was
    // asked for.
    if (needInitTerrain && ViewRoot) {
        UpdateTerrainAttribute();
        ShowHpBarBySetting();
    } else {
        RefreshRoleAttribute(Level, true, true, true, true, true);
        UpdateUsableItem();
    }
    UpdateUsableItem();
}

void Role::ShowHpBarBySetting() {
    UI_Role_View* view = ViewRoot.get();
    if (!view || !view->hpBar) return;
    // With no settings feature the bar is shown.
    const bool shown = !Global::SETTING || Global::SETTING->SetData().角色血条;
    view->hpBar->SetActive(shown);
    if (auto* canvas = view->hpBar->GetComponent<engine::Canvas>()) {
        if (Global::MAIN_CAMERA && Global::MAIN_CAMERA->gameObject())
            canvas->cameraPath = Global::MAIN_CAMERA->gameObject()->Path();
    }
}

// AttributeByLevel assigns and the later steps add, so it must run before them, and repeated
// refreshes do not pile up. For example, action points of 10 by level, 2 from seeds, 3 from the
// job and -1 from terrain give 14 however often this runs. The target level may differ from Level,
// which is left unchanged.
void Role::RefreshRoleAttribute(int targetLevel, bool seedModifier, bool jobModifier, bool skillModifier,
                                bool bonusModifier, bool terrainModifier) {
    ResetAttribute();
    AttributeByLevel(targetLevel);
    if (seedModifier) SeedModifier();
    if (jobModifier) JobModifier();
    if (skillModifier) SkillModifier();
    if (bonusModifier) BonusModifier();
    if (terrainModifier) TerrainModifier();
}

// Clears only the 加成 shares; the totals need no reset because AttributeByLevel overwrites them.
void Role::ResetAttribute() {
    九维生命值上限加成 = 九维行动点加成 = 九维力量加成 = 九维魔力加成 = 九维技巧加成 = 0;
    九维敏捷加成 = 九维物理抗性加成 = 九维魔法抗性加成 = 九维幸运加成 = 0;
}

void Role::AttributeByLevel(int targetLevel) {
    const RoleAttribute& o = Database->originAttributes;
    const SO_GrowType& g = Database->growType;
    九维生命值上限 = o.生命值上限 + MathUtil::Scale(targetLevel, g.血量成长率);
    九维行动点 = o.行动点 + MathUtil::Scale(targetLevel, g.行动点成长率);
    九维力量 = o.力量 + MathUtil::Scale(targetLevel, g.力量成长率);
    九维魔力 = o.魔力 + MathUtil::Scale(targetLevel, g.魔力成长率);
    九维技巧 = o.技巧 + MathUtil::Scale(targetLevel, g.技巧成长率);
    九维敏捷 = o.敏捷 + MathUtil::Scale(targetLevel, g.敏捷成长率);
    九维物理抗性 = o.物理抗性 + MathUtil::Scale(targetLevel, g.物理防御成长率);
    九维魔法抗性 = o.魔法抗性 + MathUtil::Scale(targetLevel, g.魔法抗性成长率);
    九维幸运 = o.幸运 + MathUtil::Scale(targetLevel, g.幸运成长率);
}

void Role::SeedModifier() {
    // A counter of 0 adds nothing, so its seed asset is not needed.
    auto gain = [](int counter, EM_Item seed) {
        // A seed's asset keeps its gain in 攻击力: 3 seeds used at 2 each add 6.
        return counter == 0 ? 0 : counter * SO_Item::DB().At(seed)->攻击力;
    };
    九维生命值上限 += gain(seedInfo.生命种子使用情况, EM_Item::生命种子);
    九维行动点 += gain(seedInfo.行动力种子使用情况, EM_Item::行动力种子);
    九维力量 += gain(seedInfo.力量种子使用情况, EM_Item::力量种子);
    九维魔力 += gain(seedInfo.魔力种子使用情况, EM_Item::魔力种子);
    九维技巧 += gain(seedInfo.技巧种子使用情况, EM_Item::技巧种子);
    九维敏捷 += gain(seedInfo.敏捷种子使用情况, EM_Item::敏捷种子);
    九维物理抗性 += gain(seedInfo.物理抗性种子使用情况, EM_Item::物理抗性种子);
    九维魔法抗性 += gain(seedInfo.魔法抗性种子使用情况, EM_Item::魔法抗性种子);
    九维幸运 += gain(seedInfo.幸运种子使用情况, EM_Item::幸运种子);
}

// Job values, like seeds, go into the totals only and do not appear in the 加成 shares.
void Role::JobModifier() {
    if (!Job) return;
    const RoleAttribute& m = Job->roleAttributeModifier;
    九维生命值上限 += m.生命值上限;
    九维行动点 += m.行动点;
    九维力量 += m.力量;
    九维魔力 += m.魔力;
    九维技巧 += m.技巧;
    九维敏捷 += m.敏捷;
    九维物理抗性 += m.物理抗性;
    九维魔法抗性 += m.魔法抗性;
    九维幸运 += m.幸运;
}

void Role::SkillModifier() {
    if (!InWar()) return;
    const std::shared_ptr<Role> self = Self();
    // The loop runs over a copy, so a rule that changes UsableSkills while it runs cannot
    // invalidate the iteration.
    const std::vector<EM_Skill> skills = UsableSkills;
    for (EM_Skill skill : skills) {
        const std::shared_ptr<Logic::Skill>& rule = Feature_Skill::DB.At(skill);
        rule->Trigger.SendSafe(EM_TriggerTime::常驻增益, self);
        rule->Trigger.SendSafe(EM_TriggerTime::常驻光环, self);
    }
}

// Works like SkillModifier, with the status effects on the unit as the source of the rules.
void Role::BonusModifier() {
    if (!InWar()) return;
    const std::shared_ptr<Role> self = Self();
    for (EM_Bonus bonus : bonusInfos.Keys()) {
        const std::shared_ptr<Logic::Bonus>& rule = Feature_Bonus::DB.At(bonus);
        rule->Trigger.SendSafe(EM_TriggerTime::常驻增益, self);
        rule->Trigger.SendSafe(EM_TriggerTime::常驻光环, self);
    }
}

// Of the five terrain corrections only the action points are an attribute; the other four stay in
// their own fields.
void Role::TerrainModifier() {
    if (!InWar()) return;
    if (地形行动点修正 != 0) {
        九维行动点 += 地形行动点修正;
        // The same amount goes into the 加成 share, so total and share stay in step as they do in
        // ModifierRoleAttribute.
        九维行动点加成 += 地形行动点修正;
    }
}

// Returns a pointer into this unit, so the caller can change the total in place. A value outside
// the nine attributes gives null.
int* Role::AttributeOf(EM_RoleAttribute type) {
    switch (type) {
        case EM_RoleAttribute::生命值上限:
            return &九维生命值上限;
        case EM_RoleAttribute::行动点:
            return &九维行动点;
        case EM_RoleAttribute::力量:
            return &九维力量;
        case EM_RoleAttribute::魔力:
            return &九维魔力;
        case EM_RoleAttribute::技巧:
            return &九维技巧;
        case EM_RoleAttribute::敏捷:
            return &九维敏捷;
        case EM_RoleAttribute::物理抗性:
            return &九维物理抗性;
        case EM_RoleAttribute::魔法抗性:
            return &九维魔法抗性;
        case EM_RoleAttribute::幸运:
            return &九维幸运;
    }
    return nullptr;
}

// Must cover the same types as AttributeOf, because ModifierRoleAttribute checks only that
// function's result for null.
int* Role::AttributeBonusOf(EM_RoleAttribute type) {
    switch (type) {
        case EM_RoleAttribute::生命值上限:
            return &九维生命值上限加成;
        case EM_RoleAttribute::行动点:
            return &九维行动点加成;
        case EM_RoleAttribute::力量:
            return &九维力量加成;
        case EM_RoleAttribute::魔力:
            return &九维魔力加成;
        case EM_RoleAttribute::技巧:
            return &九维技巧加成;
        case EM_RoleAttribute::敏捷:
            return &九维敏捷加成;
        case EM_RoleAttribute::物理抗性:
            return &九维物理抗性加成;
        case EM_RoleAttribute::魔法抗性:
            return &九维魔法抗性加成;
        case EM_RoleAttribute::幸运:
            return &九维幸运加成;
    }
    return nullptr;
}

// Raises the total and its 加成 share together. The change lasts only until the next refresh, which
// rebuilds both.
void Role::ModifierRoleAttribute(EM_RoleAttribute type, int fixValue) {
    // A zero returns before the type is looked at, so an invalid type throws only with a nonzero
    // value.
    if (fixValue == 0) return;
    int* value = AttributeOf(type);
    if (!value) throw std::out_of_range("type");
    *value += fixValue;
    *AttributeBonusOf(type) += fixValue;
}

// The corrections are set before the refresh because TerrainModifier reads 地形行动点修正 during it. Call
// this after CellPosCurrent changes, or the unit keeps the effects of its old cell.
void Role::UpdateTerrainAttribute() {
    地形行动点修正 = 地形攻击力修正 = 地形防御力修正 = 地形命中率修正 = 地形闪避率修正 = 0;
    CurrentTileInfo = Global::MAP ? Global::MAP->GetTerrainInfo(CellPosCurrent) : nullptr;
    // A job that ignores terrain keeps zero corrections, but CurrentTileInfo stays set, so
    // TriggerTerrainBuff can still heal the unit.
    if (CurrentTileInfo && !(Job && Job->isIgnoreTerrainAttribute)) {
        地形行动点修正 = CurrentTileInfo->actionPoint;
        地形攻击力修正 = CurrentTileInfo->power;
        地形防御力修正 = CurrentTileInfo->defend;
        地形命中率修正 = CurrentTileInfo->hitRate;
        地形闪避率修正 = CurrentTileInfo->evasionRate;
    }
    RefreshRoleAttribute(Level, true, true, true, true, true);
    UpdateUsableItem();
    UpdateHpBar();
}

// Zeroes the corrections without a refresh: 九维行动点 keeps the old terrain share until the next one,
// and CurrentTileInfo is kept.
void Role::ClearTerrainAttribute() {
    地形行动点修正 = 地形攻击力修正 = 地形防御力修正 = 地形命中率修正 = 地形闪避率修正 = 0;
}

// Heals only a living, hurt unit on a tile that restores at least 1 HP, and only during its own
// faction's turn.
void Role::TriggerTerrainBuff() {
    if (IsDead || !CurrentTileInfo || CurrentTileInfo->recoveryPoint < 1) return;
    if (Hp >= 九维生命值上限) return;
    if (!Global::DATA || Global::DATA->CurrentTurnFaction != Faction) return;
    const int oldHp = Hp;
    // With 27 HP, a maximum of 30 and a recovery of 5, the result is 30.
    Hp = std::clamp(MathUtil::SaturatingAdd(Hp, CurrentTileInfo->recoveryPoint), 0,
                    std::max(0, 九维生命值上限));
    PlayHpAnime(true, oldHp);
}

// A negative offset is damage: 12 HP with -20 ends at 0, and PlayHpAnime then marks the unit dead.
void Role::UpdateHp(int offset, bool isAnime) {
    const int oldHp = Hp;
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds are reversed.
    Hp = std::clamp(MathUtil::SaturatingAdd(Hp, offset), 0, std::max(0, 九维生命值上限));
    PlayHpAnime(isAnime, oldHp);
}

// Fills HP to the current maximum; when that is above 0, a dead unit becomes alive again through
// PlayHpAnime.
void Role::UpdateHpMax(bool isAnime) {
    const int oldHp = Hp;
    Hp = 九维生命值上限;
    PlayHpAnime(isAnime, oldHp);
}

// Takes the HP to end at, not a change; values outside 0 to the maximum are cut to the nearer end.
void Role::UpdateHpSpecial(int targetHp, bool isAnime) {
    const int oldHp = Hp;
    Hp = std::clamp(targetHp, 0, std::max(0, 九维生命值上限));
    PlayHpAnime(isAnime, oldHp);
}

// Shared ending of the HP changes. Hp must already hold its new value, because both the death flag
// and the shown difference are worked out from it.
void Role::PlayHpAnime(bool isAnime, int oldHp) {
    IsDead = Hp <= 0;
    // The bar gets the change that really took place: healing 5 from 27 with a maximum of 30
    // passes 3.
    if (UI_Role_View* view = ViewRoot.get()) view->RefreshHpBar(isAnime, Hp - oldHp, nullptr);
    // Refreshed after Hp and IsDead are set, so skill and status rules run against the new state.
    RefreshRoleAttribute(Level, true, true, true, true, true);
    UpdateUsableItem();
}

void Role::UpdateHpBar() {
    // Tested before the view, so a missing view is logged as an error only in war.
    if (InPrepare()) return;
    UI_Role_View* view = ViewRoot.get();
    if (!view) {
        DebugUtil::LogError("无法刷新血条, 此时 ViewRoot 为空!", DebugUtil::红);
        return;
    }
    view->RefreshHpBar(false, 0, nullptr);
}

// Makes the unit ready to act at the given cell. A repeated call is only logged; the state is
// still set again.
void Role::SetIdleState(Vector2Int cell) {
    if (HadSetIdle)
        DebugUtil::Log(
            "角色 " + Name +
                " 在被设置为 Idle 状态前就已经是 Idle 状态了, 理论上只有剧情演出时才会出现这种情况, "
                "如果不是请检查逻辑!",
            DebugUtil::黄);
    HadSetIdle = true;
    HadSetEnd = false;
    IsActive = true;
    // Both cells are set together, so the turn's starting cell matches where the unit now stands.
    CellPosCurrent = CellPosOnTurnBegin = cell;
}

// Counterpart of SetIdleState: it swaps the two marks, ends the unit's activity and makes the cell
// its new starting point.
void Role::SetEndState(Vector2Int cell) {
    if (HadSetEnd)
        DebugUtil::Log("角色在被设置为 End 状态前就已经是 End 状态了, 理论上不该出现这种情况, 请检查逻辑!",
                       DebugUtil::黄);
    HadSetIdle = false;
    HadSetEnd = true;
    IsActive = false;
    CellPosCurrent = CellPosOnTurnBegin = cell;
}

// Gathers skills from the job, then the character's asset, then those learned. A skill found twice
// keeps its first place: 格挡 from both the job and the learned list appears once, among the job's
// skills. Call it again after any of the three sources changes.
void Role::UpdateUsableSkill() {
    UsableSkills.clear();
    auto add = [this](EM_Skill skill) {
        if (std::find(UsableSkills.begin(), UsableSkills.end(), skill) == UsableSkills.end())
            UsableSkills.push_back(skill);
    };
    // Without a job, only the asset's and the learned skills count; empty entries in the asset
    // lists are skipped.
    if (Job)
        for (const auto& s : Job->skillList)
            if (s) add(s->ID);
    for (const auto& s : Database->skillList)
        if (s) add(s->ID);
    for (EM_Skill s : LearnedSkills) add(s);
}

}  // namespace Marovane::Runtime
