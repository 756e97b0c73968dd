#pragma once
// The manual page's widgets: the close button, the tabs (each its kind, its contents' root, its
// button and the button's item view for the highlight skin), the two entry templates and their
// parents, the pool's parent, and the pooled skill and affix entries.
#include <string>
#include <vector>

#include "UI/Panel/UIPanelView.h"
#include "Utility/Runtime/Pool/IPoolSceneObject.h"

namespace engine {
class Button;
class Text;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

class UI_RoleStatus_Item_View;

class UI_Manual_Skill_View : public Ostrel::UI::UIBaseView, public Ostrel::Utility::IPoolSceneObject {
public:
    engine::UiImage* skillIcon = nullptr;
    engine::UiImage* skillBorder = nullptr;
    engine::Text* skillName = nullptr;
    engine::Text* skillNormalDescription = nullptr;
    engine::Text* skillAwakenDescription = nullptr;
    engine::Text* skillSpecial = nullptr;

    void BindWidgets() override;
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<UI_Manual_Skill_View>();
    }
};

class UI_Manual_Affix_View : public Ostrel::UI::UIBaseView, public Ostrel::Utility::IPoolSceneObject {
public:
    engine::UiImage* affixIcon = nullptr;
    engine::Text* affixName = nullptr;
    engine::Text* affixEffectDescription = nullptr;
    engine::Text* affixSpecialDescription = nullptr;

    void BindWidgets() override;
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<UI_Manual_Affix_View>();
    }
};

class UI_Manual_View : public Ostrel::UI::UIPanelView {
public:
    struct ManualData {
        int type = 0;  // EM_ManualType, kept as authored (the page refuses one outside the kinds)
        engine::GameObject* root = nullptr;
        engine::Button* button = nullptr;
        UI_RoleStatus_Item_View* buttonView = nullptr;
    };

    engine::GameObject* skillManualTemplate = nullptr;
    engine::GameObject* skillManualParent = nullptr;
    engine::GameObject* affixManualTemplate = nullptr;
    engine::GameObject* affixManualParent = nullptr;
    engine::Button* 关闭 = nullptr;
    engine::GameObject* 对象池 = nullptr;
    std::vector<ManualData> manualDataList;
    std::string soundClick;
    std::string soundClose;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;

private:
    // The tabs as authored: kind, contents' object name, button object name.
    struct TabNames {
        int type;
        std::string root, button;
    };
    std::vector<TabNames> tabs_;
};

}  // namespace Marovane::Runtime
