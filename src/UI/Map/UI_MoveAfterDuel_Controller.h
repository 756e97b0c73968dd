#pragma once
// The move-after-duel window of the skill 一击脱离, opened without content by the skill's
// confirmation state and closed by its return or stop state; it never closes itself. It shows the
// unit moving again (the skill's self); 待机 confirms the move (the skill's confirmFlag), 取消 takes
// it back (cancelFlag). Its body stands on the side away from the map cursor, switching at 0.4 of
// the viewport.
#include <memory>
#include <string>

#include "UI/Window/UIWindowController.h"
#include "UI/Window/UIWindowView.h"

namespace engine {
class Button;
class RectTransform;
class Text;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

class Role;

class UI_MoveAfterDuel_View : public Ostrel::UI::UIWindowView {
public:
    engine::UiImage* 头像 = nullptr;
    engine::Text* 角色名称 = nullptr;
    engine::Text* 等级 = nullptr;
    engine::Text* 经验值 = nullptr;
    engine::Text* 当前生命值 = nullptr;
    engine::Text* 最大生命值 = nullptr;
    engine::RectTransform* menu = nullptr;
    engine::RectTransform* left = nullptr;
    engine::RectTransform* right = nullptr;
    engine::Button* 待机 = nullptr;
    engine::Button* 取消 = nullptr;
    std::string soundConfirm, soundCancel;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
};

class UI_MoveAfterDuel_Controller : public Ostrel::UI::UIWindowController {
public:
    using ViewType = UI_MoveAfterDuel_View;
    UI_MoveAfterDuel_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view);

    // Any content is ignored.
    void OnOpen(const std::any& displayContent) override;
    void OnUpdate() override;
    void OnClickConfirm();
    void OnClickCancel();
    // The body under the anchor away from the cursor (threshold 0.4).
    void UpdateMenuPosition();

    std::shared_ptr<Role> shownRole;
    bool menuIsLeft = false;
    UI_MoveAfterDuel_View* const moveView;
};

}  // namespace Marovane::Runtime
