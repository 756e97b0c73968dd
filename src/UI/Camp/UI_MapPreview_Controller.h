#pragma once
// The map preview: the next level's map, its start cells and the units the level brings in, laid
// out before the units are chosen. A tap on a unit shows its short info; the previous and next
// buttons step through the units of its faction; the return button closes the page, which takes
// every preview unit away again. The drawn map and the start marks stay for the level entry.
#include <memory>
#include <string>
#include <vector>

#include "UI/Panel/UIPanelController.h"
#include "UI/Panel/UIPanelView.h"
#include "engine/async/Task.h"

namespace engine {
class Button;
class GameObject;
class Text;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

class SO_Tile_Info;

class UI_MapPreview_View : public Ostrel::UI::UIPanelView {
public:
    // A side panel with its two anchors.
    struct PosSet {
        engine::GameObject* ui = nullptr;
        engine::GameObject* left = nullptr;
        engine::GameObject* right = nullptr;
    };
    PosSet 快速操作面板, 地形属性面板, 角色简易信息面板;
    engine::UiImage* 头像 = nullptr;
    engine::Text* 角色名称 = nullptr;
    engine::Text* 等级 = nullptr;
    engine::Text* 经验值 = nullptr;
    engine::Text* 当前生命值 = nullptr;
    engine::Text* 最大生命值 = nullptr;
    engine::Text* 地形 = nullptr;
    engine::Button* 状态 = nullptr;
    engine::Button* 上一个角色 = nullptr;
    engine::Button* 下一个角色 = nullptr;
    engine::Button* 返回 = nullptr;
    engine::GameObject* 角色信息 = nullptr;
    engine::GameObject* 状态按钮 = nullptr;
    std::string soundStatus, soundClose, soundSwitch;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;

private:
    void BindPosSet(PosSet& set, const std::string& name);
};

class UI_MapPreview_Controller : public Ostrel::UI::UIPanelController {
public:
    using ViewType = UI_MapPreview_View;
    UI_MapPreview_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view,
                             Ostrel::Utility::ClassId id);

    static constexpr int VIEW_SIZE = 5;
    static constexpr float MENU_X = 0.4f;

    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;
    void OnUpdate() override;

    engine::Task<void> Opening(long opening);
    void UpdateTerrainInfo(std::shared_ptr<SO_Tile_Info> tileInfo);
    void SwitchRoleInfoDisplayInMap(bool display);
    void OnButtonClick_State();
    void OnButtonClick_PreviousRole();
    void OnButtonClick_NextRole();
    void OnButtonClick_Return();
    engine::Task<void> OnButtonClick_SwitchRole(bool isNext);
    void UpdateMenuPosition(float viewportX);

    bool menuIsLeft = false;
    UI_MapPreview_View* const view;
    std::vector<int> tempPlayerIDs;
    // True from the end of an opening to the close.
    bool ready = false;

private:
    long openings = 0;
    bool isOpen = false;
};

}  // namespace Marovane::Runtime
