/*
 * Keeps the turn order, computes healing, experience and terrain values, and formats results for
 * display. NextFaction changes the turn state, while the formulas only read the roles, the config
 * and, for duel experience, the damage recorded by the current duel. The last two methods build
 * the text of a level's new sale items and use up items in the warehouse.
 */
#include "Feature/Feature_Data.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "Data/Role/Item.h"
#include "Data/Role/Role.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Item_Type.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_Level.h"
#include "DataBase/SO_Role.h"
#include "DataBase/SO_Tile_Info.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Global.h"
#include "Utility/Runtime/DebugUtil.h"
#include "Utility/Runtime/MathUtil.h"
#include "engine/ui/Text.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;
using Ostrel::Utility::MathUtil;

// ---- state

void Feature_Data::ResetFactionQueue() {
    // Appends without clearing, so a call on a queue that still has entries would put a second
    // round behind them.
    for (EM_Faction f : {EM_Faction::玩家, EM_Faction::友方, EM_Faction::敌人, EM_Faction::中立})
        factionQueue.push_back(f);
}

bool Feature_Data::NextFaction() {
    // The result tells whether the round went on. After 中立 has been taken the queue is empty, so
    // the next call returns false, raises the turn number and makes 玩家 current again.
    bool found = !factionQueue.empty();
    if (!found) {
        ResetFactionQueue();
        CurrentTurnNumber += 1;
    }
    CurrentTurnFaction = factionQueue.front();
    factionQueue.pop_front();
    return found;
}

// ---- formulas

int Feature_Data::HealPoint(const Role& doHeal, const Item& healWeapon) {
    // An attack value of 10 and a magic of 20 heal 10 + 30 = 40 points.
    return healWeapon.database->攻击力 + MathUtil::Scale(doHeal.九维魔力, 1.5f);
}

int Feature_Data::HealExp(const Role& doHeal, const Role& healTarget) {
    const SO_Config& config = *SO_Config::CONFIG;
    if (doHeal.Level >= config.MAX_LEVEL) return 0;
    const float m = static_cast<float>(doHeal.九维魔力);
    // Uses the HP missing at the moment of the call, so the result can differ before and after the
    // heal is applied.
    const float lost = static_cast<float>(healTarget.九维生命值上限 - healTarget.Hp);
    int e;
    // With magic 20 the bounds are 40, 32, 24 and 16: 40 lost HP earn the full maximum, 25 earn
    // 0.6 of it and 10 earn 0.1.
    if (lost >= m + m) {
        e = config.EXP_HEAL_MAX;
    } else {
        // Each threshold is rounded to a float before the comparison.
        const float t16 = 1.6f * m, t12 = 1.2f * m, t08 = 0.8f * m;
        float f = 0.1f;
        if (lost >= t16)
            f = 0.8f;
        else if (lost >= t12)
            f = 0.6f;
        else if (lost >= t08)
            f = 0.4f;
        e = MathUtil::Scale(config.EXP_HEAL_MAX, f);
    }
    if (doHeal.Level == config.MAX_LEVEL - 1) e = std::min(e, 100 - doHeal.Exp);
    return std::max(e, 10);
}

int Feature_Data::DuelExp(const Role& me, const Role& other) {
    const SO_Config& config = *SO_Config::CONFIG;
    if (me.Level >= config.MAX_LEVEL) return 0;
    int modifier, basic;
    // A kill is tested first, so it counts as a kill whatever damage the duel has recorded.
    if (other.IsDead) {
        modifier = config.EXP_MODIFIER_KILL;
        basic = config.EXP_BASIC_KILL;
    } else if (DuelDamageDealt(me) > 0) {
        modifier = config.EXP_MODIFIER_DAMAGE;
        basic = config.EXP_BASIC_DAMAGE;
    } else {
        modifier = config.EXP_MODIFIER_NONE;
        basic = config.EXP_BASIC_NONE;
    }
    // The rule's 32-bit integer arithmetic, wrapping as it does: done unsigned, where wrapping is
    // defined, and read back as a signed value.
    const uint32_t d = static_cast<uint32_t>(other.Level) - static_cast<uint32_t>(me.Level);
    // At equal levels the factors give 10 * 11 * 12 = 1320, so the division below returns the
    // modifier itself; three levels higher gives 2730, about twice that. With a positive modifier,
    // an opponent ten to twelve levels lower gives 0 and one just below that a negative product,
    // which max turns into 0, so only the basic part remains.
    const uint32_t cube = (d + 10u) * (d + 11u) * (d + 12u) * static_cast<uint32_t>(modifier);
    const int p = static_cast<int32_t>(cube);
    int exp = basic + std::max(0, MathUtil::Divide(p, 1320));
    // One level below the maximum the gain stops at the points missing to 100: with Exp 95 it is
    // at most 5.
    if (me.Level == config.MAX_LEVEL - 1) exp = std::min(exp, 100 - me.Exp);
    return exp;
}

int Feature_Data::DuelDamageDealt(const Role& me) {
    const Feature_Duel* duel = Global::DUEL;
    if (!duel) return 0;
    // Sides are told apart by ID, and whoever is not the challenger gets the acceptor's damage, so
    // the role passed in must be one of the two duelists.
    const bool isChallenger = duel->challenger && duel->challenger->ID == me.ID;
    return isChallenger ? duel->challengerDamage : duel->acceptorDamage;
}

int Feature_Data::GetTerrainWeight(const SO_Tile_Info& t) {
    float sum = static_cast<float>(t.actionPoint) * 0.5f;
    sum = sum + static_cast<float>(MathUtil::Divide(t.recoveryPoint, 5));
    sum = sum + static_cast<float>(MathUtil::Divide(t.hitRate, 10));
    sum = sum + static_cast<float>(MathUtil::Divide(t.evasionRate, 10));
    sum = sum + static_cast<float>(t.power);
    sum = sum + static_cast<float>(t.defend);
    // Under the default rounding mode nearbyint takes halves to the even number: an actionPoint of
    // 5 alone sums to 2.5 and gives 2, one of 7 sums to 3.5 and gives 4.
    return MathUtil::FloatToInt(std::nearbyint(sum));
}

float Feature_Data::GetExpAnimeDuration(int exp) {
    const float points = static_cast<float>(std::max(1, std::min(exp, 100)));
    // A gain of 3 gives 0.3; from 5 points on the result stays at 0.5, and 1 or less gives 0.1.
    return std::clamp(points / 10.0f, 0.1f, 0.5f);
}

// ---- display

namespace {

void Style(engine::Text& text, bool bold, engine::Color color) {
    text.bold = bold;
    text.color = color;
}

engine::Color Rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

bool InTable(const Role::ItemTable& table, const std::shared_ptr<Item>& item) {
    // Compares pointers, so a different item object with the same contents does not count as a
    // match.
    for (const auto& [id, it] : table)
        if (it == item) return true;
    return false;
}

}  // namespace

void Feature_Data::RoleAttributeColor(engine::Text& text, int fixValue) {
    if (fixValue > 0)
        Style(text, true, Rgb(34, 175, 81));
    else if (fixValue < 0)
        Style(text, true, Rgb(250, 60, 24));
    else
        Style(text, false, engine::Color::white());
}

void Feature_Data::RoleItemNameColor(engine::Text& text, const Role& owner,
                                     const std::shared_ptr<Item>& item) {
    const SO_Item& asset = *item->database;
    // The linked type asset decides; the plain ID serves only when that link is null.
    const EM_ItemType kind = asset.类型 ? asset.类型->id : asset.类型ID;
    bool usable = true;
    switch (static_cast<int>(kind)) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            usable = InTable(owner.UsableAttackWeapons, item);
            break;
        case 6:
            usable = InTable(owner.UsableHealWeapons, item);
            break;
        case 7:
            usable = InTable(owner.UsableItems, item);
            break;
        case 9: {
            const auto& job = owner.Database ? owner.Database->jobAfter : nullptr;
            // The item must be the very one the role's next job requires; a role without a
            // database entry or a next job sees it as unusable.
            usable = job && job->jobChangeRequire == asset.id;
            break;
        }
        case 0:
        case 8:
        case 10:
        case 11:
        case 12:
            usable = true;
            break;
        default:
            // A new item type needs a case above, or showing the name of such an item throws.
            throw std::out_of_range("item type");
    }
    if (usable)
        Style(text, false, engine::Color::white());
    else
        Style(text, true, Rgb(255, 51, 0));
}

std::string Feature_Data::BattleAttributePointText(int point) {
    // Values from -99 to 99 appear as numbers; 100 already shows as ∞ and -100 as -∞.
    if (point >= 100) return "∞";
    if (point < -99) return "-∞";
    return std::to_string(point);
}

void Feature_Data::SetBattleAttributePoint(engine::Text& text, int point) {
    text.setText(BattleAttributePointText(point));
}

std::string Feature_Data::GetNewSaleItem() {
    // The member is built up by appending, so an earlier result has to go first. With no new items
    // it stays empty and only the return value says 无.
    NewSaleItem.clear();
    const auto& items = SO_Level::DB().At(CurrentLevelID)->newItems;
    if (items.empty()) return "无";
    for (size_t i = 0; i < items.size(); ++i) {
        NewSaleItem += items[i]->名称;
        // Two items A and B come out as A、B。 with the full stop after the last one.
        NewSaleItem += i + 1 < items.size() ? "、" : "。";
    }
    return NewSaleItem;
}

// ---- warehouse

void Feature_Data::UseItemInWareHouse(const std::shared_ptr<Item>& item) {
    if (item->Durability == 0) {
        DebugUtil::LogError("错误, 道具的耐久度在使用前就是 0 了, 理论上不应该出现这种情况!");
        return;
    }
    item->Use();
    const auto& kind = item->database->类型;
    // Use may have spent the last point of durability. A repairable item then stays in the
    // warehouse at 0, while one of another type, or with no linked type, is removed.
    if (item->Durability == 0 && !(kind && kind->可修复))
        WareHouse.erase(std::remove(WareHouse.begin(), WareHouse.end(), item), WareHouse.end());
}

}  // namespace Marovane::Runtime
