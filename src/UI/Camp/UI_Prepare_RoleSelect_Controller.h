#pragma once
// The unit selection page: every living player unit as one entry in one of four states (forced,
// absent, sortie, standby), the sortie limited to the next level's number of start cells, select
// all and none, the status page of a unit, and the way into the next level. A unit's choice lives
// in its IsGoMap flag; every opening starts from the forced units alone.
#include <memory>
#include <string>
#include <vector>

#include "UI/Camp/UI_RoleSelect_Role_View.h"
#include "UI/Panel/UIPanelController.h"
#include "UI/Panel/UIPanelView.h"
#include "Utility/Runtime/Pool/SceneObjectPool.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Marovane::Runtime {

class Role;
class SO_Level;

class UI_Prepare_RoleSelect_View : public Ostrel::UI::UIPanelView {
public:
    engine::GameObject* 角色列表 = nullptr;
    engine::GameObject* 对象池 = nullptr;
    engine::GameObject* 角色预制体 = nullptr;
    engine::Text* 已选人数 = nullptr;
    engine::Text* 最大出战人数 = nullptr;
    engine::Button* 全选 = nullptr;
    engine::Button* 全不选 = nullptr;
    engine::Button* 出击 = nullptr;
    engine::Button* 关闭 = nullptr;
    std::string soundClick, soundCancel, soundSelectAll, soundSelectNone, soundGo, soundClose;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
};

class UI_Prepare_RoleSelect_Controller : public Ostrel::UI::UIPanelController {
public:
    using ViewType = UI_Prepare_RoleSelect_View;
    UI_Prepare_RoleSelect_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view,
                                     Ostrel::Utility::ClassId id);

    static constexpr const char* OVER_MAX = "错误, 已超过最大可出击人数!";
    static constexpr const char* AT_MAX = "已达到最大可出击人数!";

    void OnInit() override;
    void OnOpen() override;
    void OnReturn() override;

    void RefreshRoleView();
    void UpdateGoButton(UI_RoleSelect_Role_View* roleView, bool isGoMap);
    void SwitchGoButton(UI_RoleSelect_Role_View* roleView);
    int SetHadSelectedRoleCount();
    void OnButtonClick_SelectAll();
    void OnButtonClick_SelectNone();
    void OnButtonClick_EnterNextLevel();
    void OnButtonClick_Status(const std::shared_ptr<Role>& role);

    int MaxCount() const;

    UI_Prepare_RoleSelect_View* const view;
    std::vector<UI_RoleSelect_Role_View*> roleUIList;
    std::unique_ptr<Ostrel::Utility::SceneObjectPool<UI_RoleSelect_Role_View>> roleUIPool;
    std::shared_ptr<SO_Level> levelConfig;
    int currentGoCount = 0;
};

}  // namespace Marovane::Runtime
