/*
 * Runs the class change page, which sets a unit's present job beside its next one and applies the
 * change on confirmation. OnInit builds one icon pool per column and binds the buttons; OnOpen
 * takes the unit, returns the old icons and redraws both columns. AsyncWaitClick waits on the same
 * opened_ state that OnOpen opens and OnClose closes, so a caller can wait for the page to finish.
 * The job is changed on the role itself, before the page is closed.
 */
#include "UI/Camp/UI_ClassChange_Controller.h"

#include <nlohmann/json.hpp>

#include "Data/Role/Role.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Item_Type.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_Role.h"
#include "DataBase/SO_Skill.h"
#include "UI/Camp/CampPages.h"
#include "UI/UIExtender.h"
#include "UI/View/UI_Details_Skill_View.h"
#include "UI/View/UI_SkillIcon_View.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;

OSTREL_UI_WINDOW(UI_ClassChange_Controller);

void UI_ClassChange_View::Deserialize(const nlohmann::json& j) {
    soundClose = j.value("soundClose", std::string());
    soundSuccess = j.value("soundSuccess", std::string());
}

void UI_ClassChange_View::BindColumn(JobColumn& column, const std::string& prefix) {
    Bind(column.动画, prefix + "动画");
    Bind(column.名称, prefix + "名称");
    // Object names count from 1 while the array counts from 0: slot 0 of the first column is
    // "转职前武器适应性1".
    for (size_t i = 0; i < column.武器适应性.size(); ++i)
        Bind(column.武器适应性[i], prefix + "武器适应性" + std::to_string(i + 1));
    BindObject(column.技能列表, prefix + "技能列表");
}

void UI_ClassChange_View::BindWidgets() {
    Bind(技能详细信息页面, "技能详细信息页面");
    BindObject(技能预制体, "技能预制体");
    BindObject(对象池, "对象池");
    Bind(转职按钮, "转职按钮");
    Bind(取消按钮, "取消按钮");
    // The order of NAMES decides which number lands in which text, so it has to match the order of
    // values and gains in RefreshDisplay.
    for (size_t i = 0; i < NAMES.size(); ++i) {
        Bind(数值[i], NAMES[i]);
        Bind(加成[i], std::string(NAMES[i]) + "加成");
    }
    BindColumn(转职前, "转职前");
    BindColumn(转职后, "转职后");
}

// A view of another type makes the cast yield null, which OnInit and RefreshDisplay test for.
UI_ClassChange_Controller::UI_ClassChange_Controller(Ostrel::UI::UIBaseManager* m, Ostrel::UI::UIBaseView* v)
    : UIWindowController(m, v), view(dynamic_cast<UI_ClassChange_View*>(v)) {}

void UI_ClassChange_Controller::OnInit(const std::any&) {
    if (!view) return;
    using Pool = Ostrel::Utility::SceneObjectPool<UI_SkillIcon_View>;
    // Without the template both pools stay null, and ShowJob then leaves the skill icons out.
    if (view->技能预制体) {
        skillTemplatePoolBefore =
            std::make_unique<Pool>(view->技能预制体, view->转职前.技能列表, view->对象池);
        skillTemplatePoolAfter =
            std::make_unique<Pool>(view->技能预制体, view->转职后.技能列表, view->对象池);
    }
    CampPages::BindButton(view->取消按钮, [this] { Cancel(); });
    CampPages::BindButton(view->转职按钮, [this] { ClassChange(); });
    if (auto* skill = view->技能详细信息页面)
        CampPages::BindButton(skill->人物技能关闭, [this] {
            UIExtender::PlaySound(view->soundClose);
            if (view->技能详细信息页面->人物技能信息) view->技能详细信息页面->人物技能信息->SetActive(false);
        });
}

void UI_ClassChange_Controller::OnOpen(const std::any& content) {
    UIExtender::PlaySound(SO_Config::CONFIG->soundMessageWindow);
    // The pointer form of any_cast returns null on a type mismatch instead of throwing, and it
    // matches only a shared_ptr<Role> exactly. An empty pointer of the right type is turned away
    // too, in both cases before opened_ is opened.
    const auto* unit = std::any_cast<std::shared_ptr<Role>>(&content);
    if (!unit || !*unit) {
        DebugUtil::LogError("错误, 转职页面传入的参数不是 Role 类型!", DebugUtil::红);
        return;
    }
    // The role must be set before RefreshDisplay, which dereferences it, and ClearPool must run
    // before the redraw because ShowJob appends to the icon lists.
    role = *unit;
    opened_.Open();
    ClearPool();
    RefreshDisplay();
}

void UI_ClassChange_Controller::OnClose() {
    opened_.Close();
}

void UI_ClassChange_Controller::Cancel() {
    UIExtender::PlaySound(view->soundClose);
    Close<UI_ClassChange_Controller>();
}

void UI_ClassChange_Controller::ClassChange() {
    // With no unit or no next job the click does nothing and the page stays open.
    if (!role || !role->Database->jobAfter) return;
    role->HadChanged = true;
    role->Job = role->Database->jobAfter;
    Close<UI_ClassChange_Controller>();
    UIExtender::PlaySound(view->soundSuccess);
}

engine::Task<void> UI_ClassChange_Controller::AsyncWaitClick() {
    return opened_.WaitCleared();
}

// Only gains are shown: 3 becomes "+3", while zero or less disables the text and leaves its old
// string in place.
void UI_ClassChange_Controller::SetModifier(engine::Text* text, int modifier) {
    if (!text) return;
    text->setEnabled(modifier > 0);
    if (modifier > 0) text->setText("+" + std::to_string(modifier));
}

// The pools need no null test here: a list holds icons only if ShowJob took them from that
// column's pool. Each icon has to go back to the pool it came from, so the lists must not be
// mixed.
void UI_ClassChange_Controller::ClearPool() {
    for (auto* icon : skillViewListBefore) skillTemplatePoolBefore->BackToPool(icon);
    for (auto* icon : skillViewListAfter) skillTemplatePoolAfter->BackToPool(icon);
    skillViewListBefore.clear();
    skillViewListAfter.clear();
}

void UI_ClassChange_Controller::RefreshDisplay() {
    if (!view) return;
    // Hides skill details that were still showing from an earlier use of the page.
    if (auto* skill = view->技能详细信息页面; skill && skill->人物技能信息)
        skill->人物技能信息->SetActive(false);
    const auto before = role->Database->jobBefore;
    const auto after = role->Database->jobAfter;
    // Both jobs are needed for the comparison; if either is missing, the texts keep what they
    // showed before.
    if (!before || !after) return;
    // The first nine values come from the unit, but the move step comes from its present job. The
    // array needs an entry for every text in 数值, as the loop below indexes it by that size.
    const int values[] = {role->九维生命值上限, role->九维行动点, role->九维力量,     role->九维魔力,
                          role->九维技巧,       role->九维敏捷,   role->九维物理抗性, role->九维魔法抗性,
                          role->九维幸运,       before->moveStep};
    for (size_t i = 0; i < view->数值.size(); ++i)
        if (view->数值[i]) view->数值[i]->setText(std::to_string(values[i]));
    const auto& a = before->roleAttributeModifier;
    const auto& b = after->roleAttributeModifier;
    // A gain is the next job's modifier minus the present one's: a strength modifier going from 2
    // to 5 gives 3, shown as "+3".
    const int gains[] = {b.生命值上限 - a.生命值上限,
                         b.行动点 - a.行动点,
                         b.力量 - a.力量,
                         b.魔力 - a.魔力,
                         b.技巧 - a.技巧,
                         b.敏捷 - a.敏捷,
                         b.物理抗性 - a.物理抗性,
                         b.魔法抗性 - a.魔法抗性,
                         b.幸运 - a.幸运,
                         after->moveStep - before->moveStep};
    for (size_t i = 0; i < view->加成.size(); ++i) SetModifier(view->加成[i], gains[i]);
    ShowJob(view->转职前, *before, skillTemplatePoolBefore.get(), skillViewListBefore);
    ShowJob(view->转职后, *after, skillTemplatePoolAfter.get(), skillViewListAfter);
}

void UI_ClassChange_Controller::ShowJob(const UI_ClassChange_View::JobColumn& column, const SO_Job& job,
                                        Ostrel::Utility::SceneObjectPool<UI_SkillIcon_View>* pool,
                                        std::vector<UI_SkillIcon_View*>& list) {
    if (column.动画 && engine::Runtime::HasCurrent()) {
        auto& rt = engine::Runtime::Current();
        // An empty or unknown asset name is skipped, so the animator keeps the controller it had.
        if (!job.battleReadyAOC.empty() && rt.assets().Has(job.battleReadyAOC))
            column.动画->SetController(rt.animations().LoadController(job.battleReadyAOC));
    }
    if (column.名称) column.名称->setText(job.jobName);
    // Every slot is written, not just those the job fills. With two weapons, slots 0 and 1 get
    // their type icons and later slots an empty name; the index is tested before the entry is
    // read.
    for (size_t i = 0; i < column.武器适应性.size(); ++i)
        UIExtender::SetSprite(column.武器适应性[i], i < job.weaponList.size() && job.weaponList[i]
                                                        ? job.weaponList[i]->类型图标
                                                        : std::string());
    if (!pool) return;
    for (const auto& skill : job.skillList) {
        if (!skill) continue;
        auto* icon = pool->GetFromPool();
        // A pool that hands out no icon ends the column here; the icons already shown stay listed
        // for ClearPool.
        if (!icon) return;
        icon->Show(skill->iconSmall, skill->border, false);
        // Pooled icons are reused, so BindButton's removal of earlier listeners keeps a click from
        // also showing the previous skill. The lambda copies skill, as the loop's reference would
        // not outlast this call.
        CampPages::BindButton(icon->技能按钮, [this, skill] {
            UIExtender::ShowSkillInfo(false, view->技能详细信息页面, *skill);
        });
        // Recorded so that ClearPool can return the icon at the next opening.
        list.push_back(icon);
    }
}

}  // namespace Marovane::Runtime
