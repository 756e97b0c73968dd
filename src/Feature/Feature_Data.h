#pragma once
// The progress of the running game: the level played, the turn and the faction whose turn it is, the
// party's money, save books and warehouse, and the flags of winning, losing, a new game and the map
// preview. It also owns the rule formulas not tied to one unit (heal points, heal and duel experience,
// the AI's terrain weight, the experience bar's duration) and the colours with which screens show
// attribute changes and item names. A level is being fought (in war) while the turn number is above
// 0; in the camp it is 0.
#include <deque>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Data/Enum/EM_Faction.h"
#include "Data/Enum/EM_Role.h"
#include "Data/Vector2Int.h"
#include "Feature/Feature_Base.h"
#include "engine/async/Task.h"

namespace engine {
class Text;
}

namespace Marovane::Runtime {

class Item;
class Role;
class SO_Tile_Info;
struct Save;

class Feature_Data : public Feature_Base {
public:
    // The actions whose range and selection tips show on the map.
    enum class EM_RoleAction : int { None = 0, Attack = 1, Heal = 2, Swap = 3, Awake = 4 };

    struct DeadRoleInfo {
        bool isPlayer = false;
        EM_Role roleID = EM_Role::无;
        EM_Faction faction = EM_Faction::无;
        bool isSoldier = false;
        std::string soldierSign;
        Vector2Int deadPosition;
    };

    bool NewGame = false;
    bool GameOver = false;
    bool GameClear = false;
    int CurrentTurnNumber = 0;
    int CurrentLevelID = 0;
    std::string CurrentLevelWinDistribute;
    std::string CurrentLevelLoseDistribute;
    bool IsInMapPreview = false;
    bool EllieAwakened = false;
    DeadRoleInfo LastDeadRoleInfo;
    DeadRoleInfo LastDeadRoleKillerInfo;
    EM_Faction CurrentTurnFaction = EM_Faction::无;
    bool HadGenerateMap = false;
    int Money = 0;
    int SaveBook = 0;
    std::vector<std::shared_ptr<Item>> WareHouse;

    // ---- state
    bool IsInWar() const { return CurrentTurnNumber > 0; }
    bool IsInPrepare() const { return CurrentTurnNumber <= 0; }
    void SetTurnNumberEnterMap() { CurrentTurnNumber = 1; }
    void SetTurnNumberEnterPrepare() { CurrentTurnNumber = 0; }
    // The next faction of the turn; false when the queue had to be refilled (a new turn began, the
    // turn number grew and the player's faction is current again).
    bool NextFaction();
    // Appends 玩家, 友方, 敌人, 中立 in this order.
    void ResetFactionQueue();
    // Empties the queue (each way into play does so before its first NextFaction).
    void ClearFactionQueue() { factionQueue.clear(); }
    const std::deque<EM_Faction>& FactionQueue() const { return factionQueue; }

    // ---- formulas (no side effects)
    static int HealPoint(const Role& doHeal, const Item& healWeapon);
    static int HealExp(const Role& doHeal, const Role& healTarget);
    // The experience the duel just played earns me (the damage me dealt is read from the duel: the
    // challenger's or the acceptor's total, by run-time ID).
    static int DuelExp(const Role& me, const Role& other);
    static int DuelDamageDealt(const Role& me);
    static int GetTerrainWeight(const SO_Tile_Info& tileInfo);
    static float GetExpAnimeDuration(int exp);

    // ---- display
    static void RoleAttributeColor(engine::Text& text, int fixValue);
    static void RoleItemNameColor(engine::Text& text, const Role& owner, const std::shared_ptr<Item>& item);
    static void SetBattleAttributePoint(engine::Text& text, int point);
    static std::string BattleAttributePointText(int point);
    // The new shop items of the current level: "无", or the names joined by "、" and ended by "。".
    std::string GetNewSaleItem();

    // ---- warehouse
    void UseItemInWareHouse(const std::shared_ptr<Item>& item);

    // ---- the four ways into play
    // From the main menu: level 1 after the overture.
    void StartNewGame();
    // From the unit selection: the next level, with money, save books, warehouse and units carried over.
    void EnterNextLevel();
    // A save taken in the camp: its units recreated off the map, then the preparation page.
    void EnterPrepareBySave(const Save& save);
    // A save taken in a level: level events, map, units, camera and map page restored, then the turn
    // flow goes on in the saved turn without a banner.
    engine::Task<void> EnterMapBySave(Save save);

    // A way into play (or a step of the level's course) that failed with an exception: the error
    // is logged, the running game cleared, the loading bar closed, the pages closed down to the
    // main menu and the tip below shown. Nothing is written to disk.
    void AbandonEntry(const std::string& what, std::exception_ptr error);
    static constexpr const char* ENTRY_FAILED_TEXT = "<color=red>游戏数据出错!</color>\n已返回主菜单";

private:
    // The progress a save restores in both of its ways into play (all but the turn number).
    void RestoreProgress(const Save& save);
    // The level's win and lose texts.
    void TakeLevelTexts(int levelID);

    std::string NewSaleItem;
    std::deque<EM_Faction> factionQueue;
};

}  // namespace Marovane::Runtime
