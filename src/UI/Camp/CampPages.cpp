/*
 * Gives the camp pages small helpers that replace a button's listeners, open a unit's status page
 * through the controller registry, and format a tile's modifiers with explicit signs.
 */
#include "UI/Camp/CampPages.h"

#include "Data/Role/Role.h"
#include "DataBase/SO_Tile_Info.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "UI/Panel/UIPanelController.h"
#include "engine/ui/Button.h"

namespace Marovane::Runtime::CampPages {

void BindButton(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

void OpenStatus(Ostrel::UI::UIPanelController& page, const std::shared_ptr<Role>& role) {
    if (!role || !Global::ROLE) return;
    // The unit becomes current even when the registry has no status page to open.
    Global::ROLE->SetCurrentRoleID(role->ID);
    // The status page belongs to the map screens; the camp opens it by name once the game has it.
    if (const auto* entry = Ostrel::UI::UIControllerRegistry::FindByName("UI_RoleStatus_Controller"))
        page.OpenPanel(entry->id);
}

// Only the plus sign needs adding, as to_string writes the minus itself: 3 gives "+3", 0 gives "0"
// and -2 gives "-2".
static std::string Signed(int value) {
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

std::string TerrainText(const SO_Tile_Info& tile) {
    return tile.tileName + "\n回复 " + Signed(tile.recoveryPoint) + "  行动 " + Signed(tile.actionPoint) +
           "\n命中 " + Signed(tile.hitRate) + "  闪避 " + Signed(tile.evasionRate) + "\n攻击 " +
           Signed(tile.power) + "  防御 " + Signed(tile.defend);
}

}  // namespace Marovane::Runtime::CampPages
