/*
 * Runs a page of tabs whose buttons are wired at each opening to the method for their kind. That
 * method records the kind in currentType, refills its list if it has one, and lets Highlight show
 * the matching contents. The skill and affix entries come from two pools made in OnInit, and the
 * lists remember which are in use, so a Reset method must run before its Show method or the
 * entries would appear twice.
 */
#include "UI/Menu/UI_Manual_Controller.h"

#include <stdexcept>
#include <string>

#include "DataBase/SO_Affix.h"
#include "DataBase/SO_Skill.h"
#include "UI/UIExtender.h"
#include "UI/View/UI_RoleStatus_Item_View.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Marovane::Runtime {

OSTREL_UI_PANEL(UI_Manual_Controller);

UI_Manual_Controller::UI_Manual_Controller(Ostrel::UI::UIBaseManager* m, Ostrel::UI::UIBaseView* v,
                                           Ostrel::Utility::ClassId c)
    : UIPanelController(m, v, std::move(c)), view(dynamic_cast<UI_Manual_View*>(v)) {}

void UI_Manual_Controller::OnInit() {
    if (!view) return;
    if (view->关闭) {
        view->关闭->onClick.RemoveAllListeners();
        view->关闭->onClick.AddListener([this] { Close(); });
    }
    affixManualList.clear();
    // Room for 32 pointers avoids early reallocation; it is no limit, as the list still grows past
    // it.
    affixManualList.reserve(32);
    // A missing template leaves the pool null. The tab can still be chosen then, but its Show
    // method returns at once and the list stays empty.
    if (view->affixManualTemplate)
        affixManualPool = std::make_unique<Ostrel::Utility::SceneObjectPool<UI_Manual_Affix_View>>(
            view->affixManualTemplate, view->affixManualParent, view->对象池);
    skillManualList.clear();
    skillManualList.reserve(32);
    if (view->skillManualTemplate)
        skillManualPool = std::make_unique<Ostrel::Utility::SceneObjectPool<UI_Manual_Skill_View>>(
            view->skillManualTemplate, view->skillManualParent, view->对象池);
}

void UI_Manual_Controller::OnOpen() {
    if (!view) return;
    for (size_t i = 0; i < view->manualDataList.size(); ++i) {
        const auto& tab = view->manualDataList[i];
        // Stays null for a type outside the enum, such as 4, and the throw follows. This is tested
        // before the button, so a tab of unknown kind stops the opening even when it has no
        // button.
        void (UI_Manual_Controller::*show)(const UI_Manual_View::ManualData&) = nullptr;
        switch (EM_ManualType(tab.type)) {
            case EM_ManualType::角色属性说明:
                show = &UI_Manual_Controller::AttributeManual;
                break;
            case EM_ManualType::角色技能说明:
                show = &UI_Manual_Controller::SkillManual;
                break;
            case EM_ManualType::武器特性说明:
                show = &UI_Manual_Controller::AffixManual;
                break;
        }
        if (!show)
            throw std::out_of_range("UI_Manual_Controller : 未知的手册类型 " + std::to_string(tab.type));
        if (!tab.button) continue;
        tab.button->onClick.RemoveAllListeners();
        // Captures the index and looks the tab up at the click, so no reference into the vector is
        // kept; the index must still be within the list at that time.
        tab.button->onClick.AddListener([this, i, show] { (this->*show)(view->manualDataList[i]); });
    }
    // Set directly instead of through AttributeManual, so opening the page does not play the click
    // sound.
    currentType = EM_ManualType::角色属性说明;
    Highlight();
}

// Compares each tab with currentType, so that must be set first. With type 2 current, the root of
// tab 2 is switched on and those of 1 and 3 off; tabs that share a kind would light up together.
void UI_Manual_Controller::Highlight() {
    if (!view) return;
    for (const auto& tab : view->manualDataList) {
        const bool on = EM_ManualType(tab.type) == currentType;
        if (tab.buttonView) tab.buttonView->SetButtonSkin(on);
        if (tab.root) tab.root->SetActive(on);
    }
}

// Has no list to refill. Like the other two tab methods it reads view untested, since the
// listeners that call it are added only after OnOpen has tested it.
void UI_Manual_Controller::AttributeManual(const UI_Manual_View::ManualData& tab) {
    UIExtender::PlaySound(view->soundClick);
    currentType = EM_ManualType(tab.type);
    Highlight();
}

void UI_Manual_Controller::SkillManual(const UI_Manual_View::ManualData& tab) {
    UIExtender::PlaySound(view->soundClick);
    currentType = EM_ManualType(tab.type);
    // The old entries go back and the new ones are filled in before Highlight switches the tab's
    // root on, so a hidden tab appears with its list complete.
    ResetSkillManual();
    ShowSkillManual();
    Highlight();
}

void UI_Manual_Controller::AffixManual(const UI_Manual_View::ManualData& tab) {
    UIExtender::PlaySound(view->soundClick);
    currentType = EM_ManualType(tab.type);
    ResetAffixManual();
    ShowAffixManual();
    Highlight();
}

// The entries are returned before the clear, which would otherwise lose the pointers to them. A
// second call finds an empty list and does nothing.
void UI_Manual_Controller::ResetSkillManual() {
    if (skillManualPool)
        for (auto* entry : skillManualList) skillManualPool->BackToPool(entry);
    skillManualList.clear();
}

void UI_Manual_Controller::ResetAffixManual() {
    if (affixManualPool)
        for (auto* entry : affixManualList) affixManualPool->BackToPool(entry);
    affixManualList.clear();
}

// Only appends, so the caller resets the list first. Entries follow the order in which the table
// gives its values.
void UI_Manual_Controller::ShowSkillManual() {
    if (!skillManualPool) return;
    for (const auto& skill : SO_Skill::DB().Values()) {
        // Tested before an entry is taken, so a skipped row leaves no blank entry in the list.
        if (!skill || skill->ID == EM_Skill::无) continue;
        auto* entry = skillManualPool->GetFromPool();
        // An empty-handed pool ends the fill; the entries made so far stay listed and are returned
        // by the next reset.
        if (!entry) return;
        skillManualList.push_back(entry);
        UIExtender::SetSprite(entry->skillIcon, skill->iconBig);
        UIExtender::SetSprite(entry->skillBorder, skill->border);
        // A skill named A with trigger text B reads A『B』.
        if (entry->skillName)
            entry->skillName->setText(skill->displayName + "『" + skill->triggerDescription + "』");
        if (entry->skillNormalDescription)
            entry->skillNormalDescription->setText("【未觉醒】" + skill->normalDescription);
        if (entry->skillAwakenDescription)
            entry->skillAwakenDescription->setText("【觉醒后】" + skill->awakenedDescription);
        if (entry->skillSpecial) entry->skillSpecial->setText(skill->specialDescription);
    }
}

// Works as ShowSkillManual does, on the affix table and its own pool. Each text is set only if its
// widget was bound, so a template may leave one out.
void UI_Manual_Controller::ShowAffixManual() {
    if (!affixManualPool) return;
    for (const auto& affix : SO_Affix::DB().Values()) {
        if (!affix || affix->ID == EM_Affix::无) continue;
        auto* entry = affixManualPool->GetFromPool();
        if (!entry) return;
        affixManualList.push_back(entry);
        UIExtender::SetSprite(entry->affixIcon, affix->icon);
        if (entry->affixName) entry->affixName->setText(affix->displayName);
        if (entry->affixEffectDescription) entry->affixEffectDescription->setText(affix->effectDescription);
        if (entry->affixSpecialDescription)
            entry->affixSpecialDescription->setText(affix->specialDescription);
    }
}

// Leaves the entries on their lists; they go back to the pools when their tab is next chosen.
void UI_Manual_Controller::OnClose() {
    if (view) UIExtender::PlaySound(view->soundClose);
}

}  // namespace Marovane::Runtime
