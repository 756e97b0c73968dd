#pragma once
// The level-up window's widgets: the close button, the marker and the ten rows (level and the nine
// attributes), each a value text and a gain text that carries its typewriter; and its two sounds.
#include <array>
#include <string>

#include "UI/Window/UIWindowView.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Marovane::Runtime {

class UI_LevelUp_View : public Ostrel::UI::UIWindowView {
public:
    struct AttributeData {
        engine::Text* current = nullptr;
        engine::Text* tip = nullptr;
    };
    // The row names, in row order; each row object holds "current" and "tip".
    static constexpr std::array<const char*, 10> kRows = {"等级", "生命值", "行动点",   "力量",     "魔力",
                                                          "技巧", "敏捷",   "物理抗性", "魔法抗性", "幸运"};

    engine::Button* 关闭 = nullptr;
    engine::GameObject* 等待点击 = nullptr;
    std::array<AttributeData, 10> rows;
    std::string soundLevelUp;
    std::string soundClick;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
};

}  // namespace Marovane::Runtime
