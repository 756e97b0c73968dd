#pragma once
// The camp's preparation page, between two levels: opened after a won level and when a save taken
// in the camp is loaded. Every opening clears what is left of the finished level (HP refilled,
// attributes refreshed, map and computer units gone, the party renumbered), plays the camp music
// and writes the level-end text. Its buttons lead to the unit selection (only once every unit the
// next level needs alive is alive), the market, the temple's two modes, the map preview, the free
// save and back to the main menu after a question.
#include <string>

#include "UI/Panel/UIPanelController.h"
#include "UI/Panel/UIPanelView.h"
#include "engine/async/Task.h"
#include "engine/render/Sprite.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

class UI_Prepare_View : public Ostrel::UI::UIPanelView {
public:
    engine::Button* 出击选择 = nullptr;
    engine::Button* 军备市集 = nullptr;
    engine::Button* 神殿 = nullptr;
    engine::Button* 战场预览 = nullptr;
    engine::Button* 储存档案 = nullptr;
    engine::Button* 返回主菜单 = nullptr;
    engine::Text* 剧情文本 = nullptr;
    // The blocker behind the temple's sub-buttons; the sub-buttons sit on it.
    engine::GameObject* mask = nullptr;
    // Opens and closes the sub-buttons (triggers "NeedOpen", "NeedClose"); it sits on their
    // object "子按钮" on the mask.
    engine::Animator* templeAnimator = nullptr;
    engine::Button* 复活 = nullptr;
    engine::Button* 转职 = nullptr;
    engine::Button* maskButton = nullptr;
    std::string soundGo, soundClick;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
};

class UI_Prepare_Controller : public Ostrel::UI::UIPanelController {
public:
    using ViewType = UI_Prepare_View;
    UI_Prepare_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view,
                          Ostrel::Utility::ClassId id);

    static constexpr const char* REVIVE_FIRST = "剧情需要，请先复活以下角色\n{0}";
    static constexpr const char* RETURN_QUESTION =
        "要返回 <color=red>主菜单</color> 吗？\n未保存的进度将会丢失！";
    static constexpr const char* MAX_LEVEL_TIP =
        "不好意思, 第 {0} 关还没有配置完成!\n请耐心等待 Ostrel 的更新!";
    static constexpr double HIDE_SECONDS = 0.2;

    void OnInit() override;
    void OnOpen() override;

    // Whether the content has the level after the current one, its record and its map: the pages
    // that show or enter that level (unit selection, start positions, map preview) need both. After
    // the last level there is none, and the go and preview buttons answer with MAX_LEVEL_TIP.
    static bool NextLevelReady();
    // Answers a button that needs the next level with MAX_LEVEL_TIP when there is none (true then).
    bool RefusedWithoutNextLevel();

    void OnButtonClick_Go();
    void OnButtonClick_Store();
    void OnButtonClick_MapPreview();
    void OnButtonClick_Save();
    void OnButtonClick_ReturnMainMenu();
    engine::Task<void> OnButtonClick_Temple();
    engine::Task<void> OnButtonClick_Revive();
    engine::Task<void> OnButtonClick_ClassChange();
    engine::Task<void> OnButtonClick_MaskButton();

    // The battle clean-up.
    static void CleanWar();
    // The story-required revivals of the next level; the dead ones' names go into 复活提示文本.
    bool CanGoNextLevel();
    // The level-end text of the current level.
    static std::string LevelEndText(int levelID);
    void ShowSubButtons();
    engine::Task<void> HideSubButtons();

    UI_Prepare_View* const view;
    // The hashes of the temple animator's triggers.
    const int needOpen, needClose;
    std::string 剧情文本;
    std::string 复活提示文本;
    bool isShowSubButtons = false;

private:
    engine::Task<void> GoTemple(bool revive);
    engine::SpritePtr normalSprite;
};

}  // namespace Marovane::Runtime
