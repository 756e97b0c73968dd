#pragma once
// The temple between levels, in one of two modes chosen by the preparation page through the UI
// feature's flags: reviving dead units for money (REVIVE_PRICE_BASE + Level × REVIVE_PRICE_LEVEL),
// or changing a unit's class (units not changed yet, at JOB_CHANGE_LEVEL or above, dead ones
// included). An empty list ends the visit: the page closes with its notice.
#include <memory>
#include <string>
#include <vector>

#include "UI/Camp/UI_RoleSelect_Role_View.h"
#include "UI/Panel/UIPanelController.h"
#include "UI/Panel/UIPanelView.h"
#include "Utility/Runtime/Pool/SceneObjectPool.h"
#include "engine/async/Task.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Marovane::Runtime {

class Role;

class UI_Temple_View : public Ostrel::UI::UIPanelView {
public:
    engine::GameObject* 角色预制体 = nullptr;
    engine::GameObject* 角色列表 = nullptr;
    engine::GameObject* 对象池 = nullptr;
    engine::Text* 菜单标题 = nullptr;
    engine::Text* 提示 = nullptr;
    engine::Text* 金钱 = nullptr;
    engine::Button* 关闭 = nullptr;
    std::string soundClick, soundClose, soundRebirth, soundChangeJob;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
};

class UI_Temple_Controller : public Ostrel::UI::UIPanelController {
public:
    using ViewType = UI_Temple_View;
    UI_Temple_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view,
                         Ostrel::Utility::ClassId id);

    static constexpr const char* NOBODY_TO_REVIVE = "<color=green>没有同伴需要复活!</color>";
    static constexpr const char* NOBODY_TO_CHANGE = "<color=red>没有同伴可以转职!</color>";

    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;

    bool NeedRevive(const Role& role) const;
    bool CanClassChange(const Role& role) const;
    void UpdateRoleViewList();
    void UpdateRoleViewDisplay(UI_RoleSelect_Role_View* roleView);
    void ActionButton(UI_RoleSelect_Role_View* roleView);
    void StatusButton(UI_RoleSelect_Role_View* roleView);
    void Revive(const std::shared_ptr<Role>& role);
    // The class-change flow: the required item (package first, then the warehouse), the window,
    // and on confirmation the item, the new job and the skill books handed back.
    engine::Task<void> ClassChange(std::shared_ptr<Role> role);

    static int RevivePrice(const Role& role);

    UI_Temple_View* const view;
    std::vector<UI_RoleSelect_Role_View*> roleUIList;
    std::unique_ptr<Ostrel::Utility::SceneObjectPool<UI_RoleSelect_Role_View>> roleUIPool;

private:
    void SetPrompt(const std::string& text);
    void ShowMoney();
    bool revive = false;
    bool classChange = false;
};

}  // namespace Marovane::Runtime
