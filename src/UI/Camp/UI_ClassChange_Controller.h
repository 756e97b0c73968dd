#pragma once
// The class-change window: the unit's nine attributes and movement beside the gains of its second
// job, and both jobs' names, battle animations, weapon kinds and skills. Its confirm button marks the
// unit changed and gives it its second job; cancel only closes. The temple waits for the close.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "UI/View/UI_SkillIcon_View.h"
#include "UI/Window/UIWindowController.h"
#include "UI/Window/UIWindowView.h"
#include "UI/Window/WindowFlag.h"
#include "Utility/Runtime/Pool/SceneObjectPool.h"
#include "engine/async/Task.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

class Role;
class SO_Job;
class UI_Details_Skill_View;

class UI_ClassChange_View : public Ostrel::UI::UIWindowView {
public:
    // One job's column.
    struct JobColumn {
        engine::Animator* 动画 = nullptr;
        engine::Text* 名称 = nullptr;
        std::array<engine::UiImage*, 4> 武器适应性{};
        engine::GameObject* 技能列表 = nullptr;
    };

    UI_Details_Skill_View* 技能详细信息页面 = nullptr;
    engine::GameObject* 技能预制体 = nullptr;
    engine::GameObject* 对象池 = nullptr;
    engine::Button* 转职按钮 = nullptr;
    engine::Button* 取消按钮 = nullptr;
    // 生命, 行动, 力量, 魔力, 技巧, 敏捷, 物防, 魔抗, 幸运, 移动, and their gains.
    std::array<engine::Text*, 10> 数值{};
    std::array<engine::Text*, 10> 加成{};
    JobColumn 转职前, 转职后;
    std::string soundClose, soundSuccess;

    static constexpr std::array<const char*, 10> NAMES = {"生命", "行动", "力量", "魔力", "技巧",
                                                          "敏捷", "物防", "魔抗", "幸运", "移动"};

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;

private:
    void BindColumn(JobColumn& column, const std::string& prefix);
};

class UI_ClassChange_Controller : public Ostrel::UI::UIWindowController {
public:
    using ViewType = UI_ClassChange_View;
    UI_ClassChange_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view);

    void OnInit(const std::any& displayContent) override;
    void OnOpen(const std::any& displayContent) override;
    void OnClose() override;

    void ClassChange();
    void Cancel();
    engine::Task<void> AsyncWaitClick();
    static void SetModifier(engine::Text* text, int modifier);
    void RefreshDisplay();

    bool opened() const { return opened_.Get(); }

    UI_ClassChange_View* const view;
    std::shared_ptr<Role> role;
    std::vector<UI_SkillIcon_View*> skillViewListBefore, skillViewListAfter;
    std::unique_ptr<Ostrel::Utility::SceneObjectPool<UI_SkillIcon_View>> skillTemplatePoolBefore,
        skillTemplatePoolAfter;

private:
    void ShowJob(const UI_ClassChange_View::JobColumn& column, const SO_Job& job,
                 Ostrel::Utility::SceneObjectPool<UI_SkillIcon_View>* pool,
                 std::vector<UI_SkillIcon_View*>& list);
    void ClearPool();
    Ostrel::UI::WindowFlag opened_;
};

}  // namespace Marovane::Runtime
