#pragma once
// The unit record: every unit of the game, on the map or waiting in the camp. It holds the unit's
// identity, its nine attributes (each a pair: the effective value and the part skills, bonuses and
// terrain added), its job, faction and cells, its package and the usable tables drawn from it, its
// skills, drops, faction lists, status effects and the ten duel attributes of its current duel.
// A unit is complete only after the creation sequence: construct, InitPackage, InitDrop, InitRole,
// then set HP. Units are always held by shared pointers. Main thread only.
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ColorChart/ColorChartTransformer.h"
#include "Data/Enum/EM_Bonus.h"
#include "Data/Enum/EM_Faction.h"
#include "Data/Enum/EM_Gender.h"
#include "Data/Enum/EM_Item.h"
#include "Data/Enum/EM_RoleAttribute.h"
#include "Data/Enum/EM_Skill.h"
#include "Data/Reward.h"
#include "Data/Role/SeedInfo.h"
#include "Data/Vector2Int.h"
#include "Feature/Feature_Data.h"
#include "Utility/Runtime/OrderedTable.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace Marovane::Runtime {

class Bonus;
class Item;
class SO_Job;
class SO_OriginRole;
class SO_Role;
class SO_Tile_Info;
class UI_Role_View;

class Role : public std::enable_shared_from_this<Role> {
public:
    using EM_RoleAttribute = Marovane::Runtime::EM_RoleAttribute;
    enum class EM_BattleAttribute : int {
        物理攻击力 = 0,
        魔法攻击力 = 1,
        物理防御力 = 2,
        魔法防御力 = 3,
        命中率 = 4,
        闪避率 = 5,
        必杀率 = 6,
        必杀闪避率 = 7,
        必杀伤害比例 = 8,
        技能发动率 = 9,
    };
    using ItemTable = Ostrel::Utility::OrderedTable<int, std::shared_ptr<Item>>;
    using BonusTable = Ostrel::Utility::OrderedTable<EM_Bonus, std::shared_ptr<Bonus>>;

    virtual ~Role();

    // ---- unit record and attributes
    void InitRole(bool needInitTerrain);
    void RefreshRoleAttribute(int targetLevel, bool seedModifier, bool jobModifier, bool skillModifier,
                              bool bonusModifier, bool terrainModifier);
    void ResetAttribute();
    void AttributeByLevel(int targetLevel);
    void SeedModifier();
    void JobModifier();
    void SkillModifier();
    void BonusModifier();
    void TerrainModifier();
    // The entry through which rules change an attribute: both the value and its 加成 grow.
    void ModifierRoleAttribute(EM_RoleAttribute type, int fixValue);
    void UpdateTerrainAttribute();
    void ClearTerrainAttribute();
    void TriggerTerrainBuff();
    void UpdateHp(int offset, bool isAnime);
    void UpdateHpMax(bool isAnime);
    void UpdateHpSpecial(int targetHp, bool isAnime);
    void PlayHpAnime(bool isAnime, int oldHp);
    void UpdateHpBar();
    void SetIdleState(Vector2Int cell);
    void SetEndState(Vector2Int cell);
    void UpdateUsableSkill();

    // ---- battle attributes
    void CalBattleAttribute(const std::shared_ptr<Role>& other);
    void UpdateBattleAttribute(EM_BattleAttribute type, int fixValue);

    // ---- level and experience: at most one level per call; overflow is what the caller passes on.
    bool UpdateExp(int offset, int& overflow);

    // ---- package and item use
    void InitPackage(const SO_OriginRole& originRole);
    // From saved items (asset ID and durability, in saved order).
    void InitPackage(const std::vector<std::pair<EM_Item, int>>& savedItems);
    void AddItem(const std::shared_ptr<Item>& item);
    void RemoveItem(int id);
    std::vector<std::shared_ptr<Item>> Items() const;
    std::vector<std::shared_ptr<Item>> PackageItems() const { return Items(); }
    int ItemCountInPackage() const { return static_cast<int>(Package.size()); }
    void ResetItemIDInPackage(const std::vector<std::shared_ptr<Item>>& newPackage);
    void UpdateUsableItem();
    bool VerifyItemRequirements(const Item& item) const;
    void UseItem(const std::shared_ptr<Item>& item);

    // ---- drops
    // Copies of the placement's drop entries: merging drops later never changes the authored asset.
    void InitDrop(const SO_OriginRole& originRole);
    // From saved drops (asset ID and count, in saved order).
    void InitDrop(const std::vector<std::pair<EM_Item, int>>& savedDrops);

    // ---- drops, rewards and death on the map
    // On the survivor of a duel in which deadRole died: deadRole's drops come to this unit (a fallen
    // player unit's whole package), or to the party member that takes drops for a temporary one.
    engine::Task<void> GetDrops(std::shared_ptr<Role> deadRole);
    engine::Task<void> GetDropsFromPlayer(std::shared_ptr<Role> deadRole);
    engine::Task<void> GetDropsFromRole(std::shared_ptr<Role> deadRole);
    // The tip and the reward window, each until the player has closed it; then the items (a single
    // reward, when given, replaces the list).
    engine::Task<void> GetReward(std::vector<Reward> newRewards, std::optional<Reward> singleReward);
    // The death events, the camera onto the unit, count blinks while fading out over duration
    // seconds, then the unit leaves the map (a player unit) or the game (any other).
    engine::Task<void> DeadAnimeOnMap(int count, float duration);
    bool IsDeadAnimePlaying() const { return deadAnimePlaying.load(); }

    // ---- bonus table
    void AddBonus(EM_Bonus bonusID, const std::shared_ptr<Bonus>& bonus);
    void RemoveBonus(EM_Bonus bonusID);
    std::shared_ptr<Bonus> GetBonusByID(EM_Bonus bonusID) const;
    bool ContainsBonus(EM_Bonus bonusID) const { return bonusInfos.contains(bonusID); }
    std::vector<std::shared_ptr<Bonus>> GetBonus() const { return bonusInfos.Values(); }
    const BonusTable& BonusInfos() const { return bonusInfos; }
    // Drops every status effect without announcing it: the registry empties a unit it removes for
    // good, whose effects may name the unit itself as their source.
    void ClearBonusInfos() { bonusInfos.Clear(); }

    // ---- seeds
    const struct SeedInfo& SeedInfo() const { return seedInfo; }
    void UseSeed(EM_Item itemID, bool isAdd);
    void RecycleSeed();
    void ResetSeedByType(int seedCount, EM_Item seedType);

    // ---- factions and action checks
    void UpdateFriendFactions();
    void UpdateEnemyFactions();
    bool IsControllable() const { return Faction == EM_Faction::玩家 && IsActive; }
    void UpdateActionRange(Feature_Data::EM_RoleAction actionType);
    bool Menu_CanAwake();
    bool Menu_CanAttack();
    bool Menu_CanHeal();
    bool Menu_CanSwap();
    bool Menu_CanBeAwakened() const;
    bool Menu_CanBeAttacked() const;
    bool Menu_CanBeHealed() const;
    bool Menu_CanBeSwapped() const;
    bool SearchTarget_Awake(const std::vector<int>& distances) const;
    bool SearchTarget_Attack(const std::vector<int>& distances) const;
    bool SearchTarget_Heal(const std::vector<int>& distances) const;
    bool SearchTarget_Swap(const std::vector<int>& distances) const;

    // ---- fields (the declared order of the unit record)
    std::shared_ptr<Item> DuelWeapon;
    bool IsCanAttack = false;
    bool IsMagicAttack = false;
    bool IsMagicDefend = false;
    int 物理攻击力 = 0, 物理攻击力加成 = 0;
    int 魔法攻击力 = 0, 魔法攻击力加成 = 0;
    int 物理防御力 = 0, 物理防御力加成 = 0;
    int 魔法防御力 = 0, 魔法防御力加成 = 0;
    int 命中率 = 0, 命中率加成 = 0;
    int 闪避率 = 0, 闪避率加成 = 0;
    int 必杀率 = 0, 必杀率加成 = 0;
    int 必杀闪避率 = 0, 必杀闪避率加成 = 0;
    int 必杀伤害比例 = 0, 必杀伤害比例加成 = 0;
    int 技能发动率 = 0, 技能发动率加成 = 0;
    std::shared_ptr<SO_Tile_Info> CurrentTileInfo;
    int 地形行动点修正 = 0;
    int 地形攻击力修正 = 0;
    int 地形防御力修正 = 0;
    int 地形命中率修正 = 0;
    int 地形闪避率修正 = 0;
    int 九维生命值上限 = 0;
    int 九维行动点 = 0;
    int 九维力量 = 0;
    int 九维魔力 = 0;
    int 九维技巧 = 0;
    int 九维敏捷 = 0;
    int 九维物理抗性 = 0;
    int 九维魔法抗性 = 0;
    int 九维幸运 = 0;
    int 九维生命值上限加成 = 0;
    int 九维行动点加成 = 0;
    int 九维力量加成 = 0;
    int 九维魔力加成 = 0;
    int 九维技巧加成 = 0;
    int 九维敏捷加成 = 0;
    int 九维物理抗性加成 = 0;
    int 九维魔法抗性加成 = 0;
    int 九维幸运加成 = 0;
    const std::shared_ptr<SO_Role> Database;
    // The map view; empty while the unit is not drawn.
    engine::Ref<UI_Role_View> ViewRoot;
    ColorChartTransformer& GetColorChartTransformer() { return colorChartTransformer; }
    int ID;
    const bool IsSoldier;
    const std::string SoldierSign;
    const std::string Name;
    const std::string Icon, Portrait;  // sprite addresses
    const int Age;
    const EM_Gender Gender;
    int Level;
    int Exp;
    int Hp = 0;
    bool IsDead;
    bool IsActive;
    bool IsAwakened;
    bool HadSetIdle = false;
    bool HadSetEnd = false;
    bool HadChanged;
    std::shared_ptr<SO_Job> Job;
    int HadMoveCellCount = 0;
    int HadUseMoveCost = 0;
    int HadBeStealCount;
    const EM_Faction Faction;
    Vector2Int CellPosCurrent;
    Vector2Int CellPosOnTurnBegin;
    ItemTable UsableHealWeapons;
    ItemTable UsableAttackWeapons;
    ItemTable UsableItems;
    std::vector<EM_Skill> LearnedSkills;
    std::vector<EM_Skill> UsableSkills;
    std::vector<int> ActionRange;
    std::vector<Reward> Drops;
    ItemTable Package;
    std::vector<Reward> Rewards;
    std::vector<EM_Faction> FriendFactions;
    std::vector<EM_Faction> EnemyFactions;

protected:
    Role(int id, int age, std::string name, EM_Gender gender, std::shared_ptr<SO_Role> soRole,
         UI_Role_View* roleView, bool isSoldier, std::string soldierSign, int exp, int level,
         EM_Faction faction, struct SeedInfo seedInfo, Vector2Int cellPos, int hadBeStealCount,
         bool hadChanged, bool isDead, bool isActive, bool isAwakened,
         const std::vector<EM_Skill>& learnedSkills);

private:
    std::shared_ptr<Role> Self() { return shared_from_this(); }
    int* AttributeOf(EM_RoleAttribute type);
    int* AttributeBonusOf(EM_RoleAttribute type);
    // The map HP bar follows the setting 角色血条 and is drawn by the main camera.
    void ShowHpBarBySetting();

    struct SeedInfo seedInfo;
    BonusTable bonusInfos;
    // Set while the death on the map plays; its wait reads it.
    std::atomic<bool> deadAnimePlaying{false};
    ColorChartTransformer colorChartTransformer;
};

}  // namespace Marovane::Runtime
