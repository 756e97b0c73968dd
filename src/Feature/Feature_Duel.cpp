// The duel's composition (attributes, hook moments 12 to 22, battles, runs, attacks and the queue)
// and its resolution (the hit and critical rolls and the damage of each attack).
#include "Feature/Feature_Duel.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Data/Role/Item.h"
#include "Data/Role/Player.h"
#include "Data/Role/Role.h"
#include "DataBase/ContentValidator.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Role.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_Skill.h"
#include "Feature/Global.h"
#include "Logic/RuleRandom.h"
#include "Utility/Runtime/DebugUtil.h"
#include "Utility/Runtime/MathUtil.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;
using Ostrel::Utility::MathUtil;
using T = EM_TriggerTime;
using M = Feature_Message;

namespace {

// Brings a 64-bit result back to int by saturating: 3000000000 becomes 2147483647 and does not
// turn negative.
int ClampToInt(long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

int Draw() {
    return Logic::RuleRandom::Range(0, 100);
}

// A log line of text pieces and numbers, built in one buffer.
class Line {
public:
    Line& operator<<(std::string_view text) {
        s_.append(text);
        return *this;
    }
    Line& operator<<(int v) {
        // The longest int, -2147483648, takes 11 characters, so 16 are enough and the conversion
        // can't run out of room.
        char buffer[16];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
        s_.append(buffer, end);
        return *this;
    }
    const std::string& str() const { return s_; }

private:
    std::string s_;
};

}  // namespace

// ---------------------------------------------------------------- composition

void Feature_Duel::CalBattleData() {
    // The totals start at 0 for each duel because the experience formula reads them afterwards,
    // and the battle list is emptied because CalBattleQueue only appends to it.
    challengerDamage = 0;
    acceptorDamage = 0;
    battleList.clear();
    // Each side gets its own Duel with me and other swapped, so the steps below can be written
    // once and run for either side.
    duelChallenger = std::make_shared<Duel>(true, challenger, acceptor);
    duelAcceptor = std::make_shared<Duel>(false, acceptor, challenger);

    M::TriggerBonus(T::决斗初始化前);
    M::TriggerSkill(T::决斗初始化前);
    // Both sides' battle attributes are calculated between the two initialisation moments, so a
    // rule that needs the finished values belongs to the later one.
    challenger->CalBattleAttribute(acceptor);
    acceptor->CalBattleAttribute(challenger);
    M::TriggerBonus(T::决斗初始化后);
    M::TriggerSkill(T::决斗初始化后);
    M::TriggerBonusInAura(T::决斗增益);
    M::TriggerSkillInAura(T::决斗增益);
    M::TriggerAffixInAura(T::武器光环, challenger);
    M::TriggerAffixInAura(T::武器光环, acceptor);
    M::TriggerBonusInAura(T::决斗光环);
    M::TriggerSkillInAura(T::决斗光环);
    M::TriggerAffixInDuel(T::决斗开始前, duelChallenger);
    M::TriggerAffixInDuel(T::决斗开始前, duelAcceptor);
    M::TriggerBonusInDuel(T::决斗开始前, duelChallenger);
    M::TriggerBonusInDuel(T::决斗开始前, duelAcceptor);
    M::TriggerSkillInDuel(T::决斗开始前, duelChallenger);
    M::TriggerSkillInDuel(T::决斗开始前, duelAcceptor);

    // Each step is finished for both sides before the next begins, and the order is fixed by the
    // data: the battles must exist before the continuous count is capped by their number, and the
    // queue takes the battles out of both lists.
    CalBattleCount(duelChallenger);
    CalBattleCount(duelAcceptor);
    CalContinuous(duelChallenger);
    CalContinuous(duelAcceptor);
    CalAttackCount(duelChallenger);
    CalAttackCount(duelAcceptor);
    CalBattleQueue();
}

// The cap lies above the action points any content unit has at any level, at the lowest cost.
static_assert(Feature_Duel::MAX_BATTLE_COUNT >
              ContentValidator::Ranges::ACTION_POINTS_MAX +
                  ContentValidator::Ranges::ACTION_POINT_GROWTH_MAX * ContentValidator::Ranges::LEVEL_MAX +
                  ContentValidator::Ranges::JOB_ACTION_POINTS_MAX);

void Feature_Duel::CalBattleCount(const std::shared_ptr<Duel>& duel) {
    const Role& me = *duel->me;
    // A side without a weapon gets no battles, and its battle count rules are not triggered
    // either.
    if (!me.DuelWeapon) return;
    // Action points divided by the weapon's cost: 12 points at a cost of 4 give 3 battles.
    int battles = MathUtil::Divide(me.九维行动点, me.DuelWeapon->database->行动力消耗);
    if (battles > MAX_BATTLE_COUNT) {
        DebugUtil::LogError(me.Name + " 的战斗次数 " + std::to_string(battles) + " 超过上限, 只计 " +
                                std::to_string(MAX_BATTLE_COUNT) + " 次",
                            DebugUtil::红);
        battles = MAX_BATTLE_COUNT;
    }
    // The cap covers only this base number; the rules triggered below run after it and may still
    // change the list.
    for (int i = 0; i < battles; ++i) duel->AppendBattle();
    M::TriggerAffixInDuel(T::战斗次数, duel);
    M::TriggerBonusInDuel(T::战斗次数, duel);
    M::TriggerSkillInDuel(T::战斗次数, duel);
}

void Feature_Duel::CalContinuous(const std::shared_ptr<Duel>& duel) {
    // The base is one battle in a row; the rules of the earlier moment can change it before
    // agility is added.
    duel->continuousBattleCount = 1;
    M::TriggerAffixInDuel(T::连续战斗次数前, duel);
    M::TriggerBonusInDuel(T::连续战斗次数前, duel);
    M::TriggerSkillInDuel(T::连续战斗次数前, duel);

    const Role& me = *duel->me;
    const Role& other = *duel->other;
    // Worked out in 64 bits so that extreme attributes can't overflow the difference.
    long long delta = static_cast<long long>(me.九维敏捷) - other.九维敏捷;
    if (me.DuelWeapon) {
        // The part of the weapon's weight that strength doesn't carry slows the unit. With agility
        // 20 against 10, weight 8 and scaled strength 5, the burden is 3 and the lead falls from
        // 10 to 7.
        const long long burden = static_cast<long long>(me.DuelWeapon->database->重量) -
                                 MathUtil::Scale(me.九维力量, SO_Config::CONFIG->重量敏捷权重);
        // Strength beyond the weight gives no extra speed: scaled strength 12 for weight 8 counts
        // as burden 0, not -4.
        delta -= std::max(0LL, burden);
    }
    long long count = duel->continuousBattleCount;
    // Only a lead adds battles; a slower side keeps its count and isn't punished further.
    if (delta > 0)
        count += MathUtil::Divide(ClampToInt(delta), SO_Config::CONFIG->CONTINUOUS_BATTLE_COUNT_DEX);
    // A side can't fight more in a row than it has battles: a count of 3 with 2 battles becomes 2,
    // and without battles it becomes 0. Rules of the later moment run after this cap, so
    // CalBattleQueue limits the count again.
    count = std::min(count, static_cast<long long>(duel->myBattleList.size()));
    duel->continuousBattleCount = ClampToInt(count);

    M::TriggerAffixInDuel(T::连续战斗次数后, duel);
    M::TriggerBonusInDuel(T::连续战斗次数后, duel);
    M::TriggerSkillInDuel(T::连续战斗次数后, duel);
}

void Feature_Duel::CalAttackCount(const std::shared_ptr<Duel>& duel) {
    // A rule may append battles while its side's attacks are counted; those are counted too.
    for (size_t i = 0; i < duel->myBattleList.size(); ++i) {
        // The pointer is copied, not referenced, because a rule that appends a battle can make the
        // vector move its elements.
        const std::shared_ptr<Battle> battle = duel->myBattleList[i];
        // Starts with one attack at 100 percent. Each entry in this list is one attack, and its
        // value scales the damage in CalSingleDamage.
        battle->attackQualityList.assign(1, 100);
        M::TriggerAffixInBattle(T::攻击次数, battle, true);
        M::TriggerBonusInBattle(T::攻击次数, battle, true);
        M::TriggerSkillInBattle(T::攻击次数, battle, true);
        M::TriggerAffixInBattle(T::攻击次数, battle, false);
        M::TriggerBonusInBattle(T::攻击次数, battle, false);
        M::TriggerSkillInBattle(T::攻击次数, battle, false);
    }
}

void Feature_Duel::CalBattleQueue() {
    currentDuel = duelChallenger;
    M::TriggerSkillInDuel(T::战斗序列排序, duelChallenger);
    M::TriggerSkillInDuel(T::战斗序列排序, duelAcceptor);
    // The sides take turns, challenger first. With 3 battles at 2 in a row against 2 battles at 1
    // in a row, the order is C C A C A. The limit on turns ends the loop even when a side still
    // has battles but a count of 0, which would never empty its list.
    for (int turn = 1; turn <= MAX_QUEUE_TURNS; ++turn) {
        if (duelChallenger->myBattleList.empty() && duelAcceptor->myBattleList.empty()) break;
        auto& list = currentDuel->myBattleList;
        // A negative count is raised to 0 before the cast; as a size_t it would be huge and the
        // side would take its whole list at once.
        const size_t take =
            std::min(list.size(), static_cast<size_t>(std::max(0, currentDuel->continuousBattleCount)));
        battleList.insert(battleList.end(), list.begin(), list.begin() + static_cast<std::ptrdiff_t>(take));
        // The battles move from the side's list to battleList, so both side lists are normally
        // empty afterwards and later code has to read battleList.
        list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(take));
        currentDuel = currentDuel == duelChallenger ? duelAcceptor : duelChallenger;
    }
}

void Feature_Duel::GrayBattleCount(int value) {
    grayBattleCount = value;
    // The value is stored in any case, but the message goes out only for a nonzero value within
    // the list: with 5 battles, 5 is announced and 6 is not.
    if (value != 0 && value <= static_cast<long long>(battleList.size()) && M::MESSAGE)
        M::MESSAGE->Send(EM_MessageID::BattleChangeGray);
}

// ---------------------------------------------------------------- resolution

const std::shared_ptr<Battle>& Feature_Duel::CurrentBattle() const {
    if (currentBattleIndex < 0 || currentBattleIndex >= static_cast<int>(battleList.size()))
        throw std::out_of_range("currentBattleIndex " + std::to_string(currentBattleIndex));
    // This is a reference into battleList, so it must not be held across a change to that list.
    return battleList[static_cast<size_t>(currentBattleIndex)];
}

// Throws on a bad index, unlike CalSingleDamage, which then leaves the damage unscaled.
int Feature_Duel::CurrentAttack() const {
    const auto& list = CurrentBattle()->attackQualityList;
    if (currentAttackIndex < 0 || currentAttackIndex >= static_cast<int>(list.size()))
        throw std::out_of_range("currentAttackIndex " + std::to_string(currentAttackIndex));
    return list[static_cast<size_t>(currentAttackIndex)];
}

bool Feature_Duel::CheckHit() {
    const Battle& b = *CurrentBattle();
    const long long n = static_cast<long long>(b.attacker->命中率) - b.defender->闪避率;
    // Certain hits and certain misses are settled without drawing, so the number of random draws
    // depends on the attributes.
    if (n >= 100) return true;
    if (n <= 0) return false;
    const int r1 = Draw();
    const int r2 = Draw();
    // Comparing with the average of two draws favours middle values, so a chance above 50 hits
    // more often than it says. With n = 70, draws of 90 and 45 average to 67 and hit.
    return n >= (r1 + r2) / 2;
}

bool Feature_Duel::CheckCritical() {
    const Battle& b = *CurrentBattle();
    const long long n = static_cast<long long>(b.attacker->必杀率) - b.defender->必杀闪避率;
    if (n >= 100) return true;
    if (n <= 0) return false;
    // Uses a single draw, so the chance isn't bent towards the middle as it is for hits.
    return n >= Draw();
}

void Feature_Duel::CalAttackResult() {
    // The critical roll is made only after a hit; a miss uses no draw for it.
    if (!CheckHit())
        CurrentHitState = EM_HitState::Miss;
    else
        CurrentHitState = CheckCritical() ? EM_HitState::Critical : EM_HitState::Hit;
}

void Feature_Duel::CalSingleDamage() {
    const std::shared_ptr<Battle>& battle = CurrentBattle();
    const Role& a = *battle->attacker;
    const Role& d = *battle->defender;
    // The attacker's kind of attack picks both values, so a magic attack is always set against
    // magic defence.
    const int attack = a.IsMagicAttack ? a.魔法攻击力 : a.物理攻击力;
    const int defend = a.IsMagicAttack ? d.魔法防御力 : d.物理防御力;
    // Defence above attack gives 0, never a negative amount: 20 against 30 deals nothing.
    int damage =
        static_cast<int>(std::clamp<long long>(static_cast<long long>(attack) - defend, 0, Global::MAX));
    // The lines are built only when something takes them (release builds write errors only).
    const bool log = DebugUtil::TakesInfo();
    if (log)
        DebugUtil::Log((Line() << "原始伤害为: " << attack << " - " << defend << " = " << damage).str(),
                       DebugUtil::浅绿);
    if (CurrentHitState == EM_HitState::Miss) {
        damage = 0;
    } else if (CurrentHitState == EM_HitState::Critical) {
        const float ratio = static_cast<float>(a.必杀伤害比例) / 100.0f;
        const float product = ratio * static_cast<float>(damage);
        // Rounded up here and again after the quality, so merging the steps would change results:
        // 11 damage at 150 percent becomes 17, and 34 at quality 200, where a single rounding
        // would give 33.
        damage = MathUtil::FloatToInt(std::ceil(product));
        if (log) DebugUtil::Log((Line() << "触发必杀, 伤害为: " << damage).str(), DebugUtil::浅绿);
    }
    const auto& qualities = battle->attackQualityList;
    if (currentAttackIndex >= 0 && currentAttackIndex < static_cast<int>(qualities.size())) {
        const int s = qualities[static_cast<size_t>(currentAttackIndex)];
        // The product wraps in 32 bits as the rule's integer arithmetic does, without undefined behaviour.
        const auto product = static_cast<int32_t>(static_cast<uint32_t>(s) * static_cast<uint32_t>(damage));
        const float scaled = static_cast<float>(product) / 100.0f;
        damage = MathUtil::FloatToInt(std::ceil(scaled));
        if (log)
            DebugUtil::Log((Line() << "计算伤害比, 伤害比为 " << s << ", 最终伤害为: " << damage).str(),
                           DebugUtil::浅绿);
    }
    // Only the result is stored; neither health nor the damage totals change here.
    currentDamage = damage;
}

// ---------------------------------------------------------------- after the duel

engine::Task<void> Feature_Duel::Defeat(std::shared_ptr<Role> dead, std::shared_ptr<Role> killer) {
    // Both records are taken before the first suspension, so they show the units as they were
    // before the death animation and the events that follow it.
    if (Global::DATA) {
        Global::DATA->LastDeadRoleInfo = GetDeadInfo(*dead);
        Global::DATA->LastDeadRoleKillerInfo = GetDeadInfo(*killer);
    }
    co_await dead->DeadAnimeOnMap(25, 1.5f);
    if (Global::ROLE && !Global::ROLE->IsRegistered(killer)) {
        // Both fell and the killer has already left the game: nobody is there to take the drops.
        DebugUtil::Log(killer->Name + " 已不在场上, " + dead->Name + " 的物品无人接收, 由其保留",
                       DebugUtil::淡蓝);
        co_return;
    }
    co_await killer->GetDrops(dead);
}

engine::Task<void> Feature_Duel::AfterDuelSkills(std::shared_ptr<Role> unit) {
    // Walks over a copy, because a skill may change the unit's list while it runs. A skill gained
    // on the way is not run in this pass.
    for (EM_Skill id : std::vector<EM_Skill>(unit->UsableSkills)) {
        std::exception_ptr failure;
        try {
            co_await Feature_Skill::DB.At(id)->决斗结束后(unit);
        } catch (const std::exception& e) {
            DebugUtil::LogError("决斗结束后技能出错: " + unit->Name + " 的 " + EnumName(id) + ": " + e.what(),
                                DebugUtil::红);
            failure = std::current_exception();
        } catch (...) {
            DebugUtil::LogError("决斗结束后技能出错: " + unit->Name + " 的 " + EnumName(id), DebugUtil::红);
            failure = std::current_exception();
        }
        // The error is logged with the unit and skill, then passed on, so the unit's remaining
        // skills don't run.
        if (failure) std::rethrow_exception(failure);
    }
}

engine::Task<void> Feature_Duel::DuelAfter() {
    // Local copies keep both units alive and known across the awaits below, even if the members
    // are reset in the meantime.
    const std::shared_ptr<Role> c = challenger;
    const std::shared_ptr<Role> a = acceptor;
    if (auto* player = dynamic_cast<Player*>(c.get())) {
        player->SetWait();
        if (Global::MAP) Global::MAP->ClearRange();
    }
    // A death's events may end the level (won or lost); then nobody is left on the map to act.
    auto ended = [] { return Global::DATA && (Global::DATA->GameClear || Global::DATA->GameOver); };
    // Remembers whether the level was already over, so that only an end brought about by these
    // deaths cuts the steps short.
    const bool endedBefore = ended();
    auto endedByTheDeaths = [&] { return !endedBefore && ended(); };
    // The acceptor's death comes first. If it ends the level, a challenger who fell too isn't
    // handled any more and no skills run.
    if (a->IsDead) co_await Defeat(a, c);
    if (c->IsDead && !endedByTheDeaths()) {
        if (M::MESSAGE)
            M::MESSAGE->Send(EM_MessageID::SwitchRoleInfoDisplayInMap, false, false, false, false);
        co_await Defeat(c, a);
    }
    if (endedByTheDeaths()) co_return;
    co_await AfterDuelSkills(c);
    co_await AfterDuelSkills(a);
}

// Copies plain values, so the record stays usable after the unit is gone. Defeat uses it for the
// killer as well, and a unit without a database entry gets the ID 无.
Feature_Data::DeadRoleInfo Feature_Duel::GetDeadInfo(const Role& role) {
    Feature_Data::DeadRoleInfo info;
    info.isPlayer = dynamic_cast<const Player*>(&role) != nullptr;
    info.roleID = role.Database ? role.Database->id : EM_Role::无;
    info.faction = role.Faction;
    info.isSoldier = role.IsSoldier;
    info.soldierSign = role.SoldierSign;
    info.deadPosition = role.CellPosCurrent;
    return info;
}

// Dropping these pointers stops the last duel from keeping its units alive. The damage totals go
// back to 0 too, so the duel's experience has to be worked out before this call.
void Feature_Duel::ResetLastDuelRoleInfo() {
    leftRole = rightRole = challenger = acceptor = nullptr;
    duelChallenger = duelAcceptor = nullptr;
    leftBattleAnime = rightBattleAnime = nullptr;
    distance = 0;
    challengerDamage = acceptorDamage = 0;
    battleList.clear();
}

}  // namespace Marovane::Runtime
