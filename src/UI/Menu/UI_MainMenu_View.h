#pragma once
// The main menu's widgets and its authored menu: the items in display order (text and kind), the
// item template, the list parent, the pool's parent, and the music and sounds.
#include <string>
#include <vector>

#include "UI/Panel/UIPanelView.h"
#include "Utility/Runtime/Pool/IPoolSceneObject.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Marovane::Runtime {

// One item of the menu: its text and its button, pooled.
class UI_MainMenu_Item_View : public Ostrel::UI::UIPanelView, public Ostrel::Utility::IPoolSceneObject {
public:
    engine::Text* 菜单项文本 = nullptr;
    engine::Button* 菜单项按钮 = nullptr;

    void BindWidgets() override;
    // A fresh entry (its widgets are bound again when it wakes).
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<UI_MainMenu_Item_View>();
    }
    // Empties the text and removes every click listener.
    void Clear();
    void OnGetFromPool() override { Clear(); }
    void OnBackToPool() override { Clear(); }
    void OnRelease() override { Clear(); }
};

class UI_MainMenu_View : public Ostrel::UI::UIPanelView {
public:
    enum class EM_MainMenuItemType : int {
        NewGame = 0,
        LoadSave = 1,
        About = 2,
        GameSetting = 3,
        GameManual = 4,
        AfterClear = 5,
        QuitGame = 6,
        DeleteSave = 7,
    };
    struct MenuItem {
        std::string text;
        EM_MainMenuItemType type = EM_MainMenuItemType::NewGame;
    };

    std::vector<MenuItem> 菜单信息;
    engine::GameObject* 菜单项预制体 = nullptr;
    engine::GameObject* 主菜单列表 = nullptr;
    engine::GameObject* 对象池 = nullptr;
    std::string musicMainMenu;
    std::string soundClick;
    std::string soundOpenMenu;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
};

}  // namespace Marovane::Runtime
