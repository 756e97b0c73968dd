#pragma once
// The map HUD's widgets, bound by name from its template: the three side panels with their two
// anchors each, the short unit info, the terrain panel, the quick operations, the action menu, the
// four targeting tips and the five sound keys.
#include <string>

#include "UI/Panel/UIPanelView.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

// The terrain panel's seven texts.
class UI_TerrainTileInfo_View : public Ostrel::UI::UIBaseView {
public:
    engine::Text* 地形名称 = nullptr;
    engine::Text* 生命恢复 = nullptr;
    engine::Text* 行动点 = nullptr;
    engine::Text* 命中率 = nullptr;
    engine::Text* 回避率 = nullptr;
    engine::Text* 攻击力 = nullptr;
    engine::Text* 防御力 = nullptr;

    void BindWidgets() override;
};

class UI_Map_View : public Ostrel::UI::UIPanelView {
public:
    // A side panel and the two anchors it can stand under.
    struct PosSet {
        engine::RectTransform* ui = nullptr;
        engine::RectTransform* left = nullptr;
        engine::RectTransform* right = nullptr;
    };

    PosSet 快速操作面板, 地形属性面板, 角色简易信息面板;
    engine::UiImage* 头像 = nullptr;
    engine::UiImage* 机器人逻辑类型图标 = nullptr;
    engine::Button* 机器人逻辑类型按钮 = nullptr;
    engine::Text* 角色名称 = nullptr;
    engine::Text* 等级 = nullptr;
    engine::Text* 经验值 = nullptr;
    engine::Text* 当前生命值 = nullptr;
    engine::Text* 最大生命值 = nullptr;
    UI_TerrainTileInfo_View* 地形 = nullptr;
    engine::Button* 状态 = nullptr;
    engine::Button* 行动 = nullptr;
    engine::Button* 上一个角色 = nullptr;
    engine::Button* 下一个角色 = nullptr;
    engine::Button* Button_1 = nullptr;
    engine::Button* Button_2 = nullptr;
    engine::Text* Button_2_Name = nullptr;
    engine::GameObject* 角色信息 = nullptr;
    engine::GameObject* 状态按钮 = nullptr;
    engine::GameObject* 行动按钮 = nullptr;
    engine::GameObject* 行动菜单 = nullptr;
    engine::Button* 觉醒 = nullptr;
    engine::Button* 攻击 = nullptr;
    engine::Button* 治疗 = nullptr;
    engine::Button* 交换 = nullptr;
    engine::Button* 道具 = nullptr;
    engine::Button* 待机 = nullptr;
    engine::Button* 取消 = nullptr;
    engine::CanvasGroup* 觉醒提示 = nullptr;
    engine::CanvasGroup* 攻击提示 = nullptr;
    engine::CanvasGroup* 治疗提示 = nullptr;
    engine::CanvasGroup* 交换提示 = nullptr;
    engine::CanvasGroup* 地图菜单 = nullptr;
    std::string soundMapMenu, soundSwitch, soundSubMenu, soundCancel, soundAction;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;

private:
    void BindPosSet(PosSet& set, const char* panel, const char* left, const char* right);
};

}  // namespace Marovane::Runtime
