#pragma once
// The unit status page: the current unit in full (icon, name, job, experience, level, move steps,
// weapon kinds; the nine attributes or instead the nine growth rates; package items; usable skills).
// It pages through the shown unit's faction on the map (active or not), or through all player
// units between levels, opens item and skill details and closes; a tap outside any button closes
// the item detail. The state machine stands paused while it is open; the attribute or growth mode
// is kept across openings. Aptitude slots beyond the job's weapon kinds are blanked.
#include <memory>
#include <vector>

#include "Data/Enum/EM_Item.h"
#include "UI/Map/UI_RoleStatus_View.h"
#include "UI/Panel/UIPanelController.h"
#include "UI/View/UI_RoleStatus_Item_View.h"
#include "Utility/Runtime/Pool/SceneObjectPool.h"

namespace Marovane::Runtime {

class Item;
class Role;
class UI_RoleStatus_Item_View;

class UI_RoleStatus_Controller : public Ostrel::UI::UIPanelController {
public:
    using ViewType = UI_RoleStatus_View;
    UI_RoleStatus_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view,
                             Ostrel::Utility::ClassId id);

    // A growth rate as shown: times 100, to the nearest integer, halves to even.
    static int GrowPercent(float rate);

    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;
    void OnUpdate() override;

    void RefreshUI();
    void OnButtonClick_SwitchGrow();
    void OnButtonClick_PreviousRole();
    void OnButtonClick_NextRole();
    void OnButtonClick_PageRole(bool isNext);
    void OnButtonClick_CloseItemDetail();
    void OnButtonClick_CloseItemAffixInfo();
    void OnButtonClick_CloseSkillInfo();

    std::vector<UI_RoleStatus_Item_View*> itemUIList;
    std::vector<UI_RoleStatus_Skill_View*> skillUIList;
    std::shared_ptr<Role> currentRole;
    bool showGrow = false;
    bool showAttribute = true;
    std::vector<EM_Item> highlightItem;
    UI_RoleStatus_View* const statusView;

private:
    void InitItems();
    void InitHighlight();
    void SetHighlight(const Item& item, UI_RoleStatus_Item_View& entry);
    void InitSkills();
    void InitRole();
    void InitRoleAttribute();
    void HideDetails();

    std::unique_ptr<Ostrel::Utility::SceneObjectPool<UI_RoleStatus_Item_View>> itemUIPool_;
    std::unique_ptr<Ostrel::Utility::SceneObjectPool<UI_RoleStatus_Skill_View>> skillUIPool_;
};

}  // namespace Marovane::Runtime
