#pragma once
// The save slots: their files, the records of the page the save and load pages show, writing the
// running game into a slot, counting and deleting slots, their titles, the save record of one unit
// (also used when a unit changes faction) and clearing the running game before a load or a return
// to the main menu.
//
// Slot n is "save_{n}.json" in JSON save mode, else "save_{n}.ostrel"; the two modes never see each
// other's files. Page p holds the slots (p - 1) * 16 + 1 to p * 16.
//
// A slot file that cannot be read is logged and listed as unreadable; it is never deleted or
// rewritten unless the player saves over it or deletes it. A slot is checked against the content
// (CheckSave) before the load changes anything of the game.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Data/Save/Save.h"
#include "Feature/Feature_Base.h"
#include "Utility/Runtime/OrderedTable.h"

namespace Marovane::Runtime {

class Player;
class Robot;
class Role;

class Feature_Save : public Feature_Base {
public:
    using SaveRecord = Marovane::Runtime::SaveRole;
    using SaveTable = Ostrel::Utility::OrderedTable<int, Save>;

    enum class EM_Operate_Type : int { Save = 0, Load = 1, Delete = 2 };

    static constexpr int DEFAULT_PAGE_VALUE = 1;
    static constexpr const char* SAVE_FILE_NAME = "save";
    static constexpr const char* CURRENT_PAGE_KEY = "CURRENT_PAGE";
    // The title of a slot whose file exists but cannot be read.
    static constexpr const char* UNREADABLE_TITLE = "存档已损坏";

    // What the save or load page was opened for, and from where; set by the menus.
    EM_Operate_Type operateType = EM_Operate_Type::Save;
    bool loadFromMapMenu = false;
    bool loadFromMainMenu = false;
    bool saveFromMap = false;
    bool saveFromMapMenu = false;
    bool saveFromPrepare = false;

    // The stored page, clamped to 1..SAVE_PAGE_MAX; 1 when none is stored.
    int CurrentPage() const;
    void CurrentPage(int page);

    // The readable slots of the current page that exist on disk, plus any slot written since.
    const SaveTable& Saves() const { return saves; }
    // The slots of the current page whose file exists but could not be read, with the reason.
    const std::map<int, std::string>& UnreadableSaves() const { return unreadableSaves; }

    // Reloads both for the current page.
    void InitSaves();
    // The number of slot files of the current mode among all pages; no file is read.
    int GetSaveCount() const;
    // "无存档" for null, else the chapter and turn, or the end of the chapter for a camp slot.
    static std::string GetSaveTitle(const Save* save);
    // The title the pages show for a slot of the current page, an unreadable one included.
    std::string GetSlotTitle(int saveID) const;

    // Writes the running game into the slot. The record in Saves changes only once the file is
    // written; a failed write throws (std::runtime_error) and leaves both as they were.
    void SaveByID(int saveID);
    // Deletes the slot's file of the current mode. Saves is not touched.
    void Delete(int saveID);
    // Stops the turn flow, clears the map, removes every unit and forgets the current unit.
    void ResetGame();

    // Whether the record can be loaded: it has a version, and every level, character, job, item,
    // skill and level event it names exists in the content. Otherwise message says why (logged).
    static bool CheckSave(const Save& save, std::string& message);

    // The save record of a unit, with its package and drops; false (logged) for anything that is
    // neither a player nor a computer unit.
    static bool CreateSaveRole(const std::shared_ptr<Role>& role, SaveRecord& record);
    // Appends the unit's record to save.roles when one can be made.
    static void SaveRole(const std::shared_ptr<Role>& role, Save& save);
    static SaveRecord CreateSaveRoleFromPlayer(const Role& role, const Player& player);
    static SaveRecord CreateSaveRoleFromRobot(const Role& role, const Robot& robot);

    // "save_{n}" with the current mode's extension.
    static std::string SaveFileName(int saveID);
    static bool JsonMode();

    // The text of "now" written into a slot's date; the local time, "yyyy-MM-dd HH:mm:ss". Tests
    // replace it to write fixed dates.
    std::function<std::string()> now = LocalNow;
    static std::string LocalNow();

private:
    // The joins with the level events and the turn flow.
    static void WriteLevelEvents(Save& save);
    static void CheckLevelEvents(const Save& save, std::string& message);
    static void StopOperation();

    SaveTable saves;
    std::map<int, std::string> unreadableSaves;
};

}  // namespace Marovane::Runtime
