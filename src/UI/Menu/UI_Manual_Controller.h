#pragma once
// The game manual: three tabs, unit attributes (authored in the template), unit skills (one entry
// per skill of the skill table but 无) and weapon traits (one entry per affix but 无). Each opening
// starts on the attribute tab; the skill and affix lists are rebuilt every time their tab is chosen
// and kept while another tab is shown.
#include <memory>
#include <vector>

#include "UI/Menu/UI_Manual_View.h"
#include "UI/Panel/UIPanelController.h"
#include "Utility/Runtime/Pool/SceneObjectPool.h"

namespace Marovane::Runtime {

class UI_Manual_Controller : public Ostrel::UI::UIPanelController {
public:
    using ViewType = UI_Manual_View;
    enum class EM_ManualType : int { 角色属性说明 = 1, 角色技能说明 = 2, 武器特性说明 = 3 };
    UI_Manual_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view,
                         Ostrel::Utility::ClassId id);

    void OnInit() override;
    // Throws std::out_of_range for a tab kind outside the three.
    void OnOpen() override;
    void OnClose() override;

    void Highlight();
    void AttributeManual(const UI_Manual_View::ManualData& tab);
    void SkillManual(const UI_Manual_View::ManualData& tab);
    void AffixManual(const UI_Manual_View::ManualData& tab);
    void ResetSkillManual();
    void ResetAffixManual();
    void ShowSkillManual();
    void ShowAffixManual();

    EM_ManualType currentType = EM_ManualType::角色属性说明;
    UI_Manual_View* const view;
    std::vector<UI_Manual_Affix_View*> affixManualList;
    std::unique_ptr<Ostrel::Utility::SceneObjectPool<UI_Manual_Affix_View>> affixManualPool;
    std::vector<UI_Manual_Skill_View*> skillManualList;
    std::unique_ptr<Ostrel::Utility::SceneObjectPool<UI_Manual_Skill_View>> skillManualPool;
};

}  // namespace Marovane::Runtime
