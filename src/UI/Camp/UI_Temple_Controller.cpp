/*
 * Lists the player units that the chosen mode can serve and runs a revival or a class change on
 * the one clicked. OnOpen reads the mode from Global::UI and has UpdateRoleViewList build the
 * entries, which come from roleUIPool and stay in roleUIList until they are given back. A
 * completed action rebuilds the list, so the served unit drops out and the notice for an empty
 * list can follow. Revive continues in window callbacks, while ClassChange is a coroutine that
 * suspends until its windows are answered.
 */
#include "UI/Camp/UI_Temple_Controller.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Data/Enum/EnumInfo.h"
#include "Data/Role/Item.h"
#include "Data/Role/Player.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_Role.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "Logic/Market/MarketPrice.h"
#include "UI/Camp/CampPages.h"
#include "UI/Camp/CampText.h"
#include "UI/Camp/UI_ClassChange_Controller.h"
#include "UI/Camp/UI_RoleSelect_Role_View.h"
#include "UI/UIExtender.h"
#include "UI/Window/UI_Message_Controller.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;

OSTREL_UI_PANEL(UI_Temple_Controller);

void UI_Temple_View::Deserialize(const nlohmann::json& j) {
    soundClick = j.value("soundClick", std::string());
    soundClose = j.value("soundClose", std::string());
    soundRebirth = j.value("soundRebirth", std::string());
    soundChangeJob = j.value("soundChangeJob", std::string());
}

void UI_Temple_View::BindWidgets() {
    BindObject(角色预制体, "角色预制体");
    BindObject(角色列表, "角色列表");
    BindObject(对象池, "对象池");
    Bind(菜单标题, "菜单标题");
    Bind(提示, "提示");
    Bind(金钱, "金钱");
    Bind(关闭, "关闭");
}

UI_Temple_Controller::UI_Temple_Controller(Ostrel::UI::UIBaseManager* m, Ostrel::UI::UIBaseView* v,
                                           Ostrel::Utility::ClassId c)
    : UIPanelController(m, v, std::move(c)), view(dynamic_cast<UI_Temple_View*>(v)) {}

void UI_Temple_Controller::OnInit() {
    if (!view) return;
    CampPages::BindButton(view->关闭, [this] { Close(); });
    // The pool is made once; a repeated call keeps the existing one and the entries it handed out.
    if (!roleUIPool && view->角色预制体)
        roleUIPool = std::make_unique<Ostrel::Utility::SceneObjectPool<UI_RoleSelect_Role_View>>(
            view->角色预制体, view->角色列表, view->对象池);
}

void UI_Temple_Controller::ShowMoney() {
    if (view && view->金钱) view->金钱->setText(std::to_string(Global::DATA->Money));
}

void UI_Temple_Controller::SetPrompt(const std::string& text) {
    if (view && view->提示) view->提示->setText(text);
}

void UI_Temple_Controller::OnOpen() {
    ShowMoney();
    // The mode is copied into members here, so the later steps do not depend on the shared flags.
    // Exactly one must be set: with both or neither, the page logs an error and builds no list.
    revive = Global::UI && Global::UI->IsGoRevive;
    classChange = Global::UI && Global::UI->IsGoClassChange;
    if (revive && classChange) {
        DebugUtil::LogError("错误! 进入神殿界面时, 复活和转职标志位同时被激活了!", DebugUtil::红);
        return;
    }
    if (!revive && !classChange) {
        DebugUtil::LogError("错误! 进入神殿界面时, 复活和转职标志位都没有被激活!", DebugUtil::红);
        return;
    }
    if (view && view->菜单标题) view->菜单标题->setText(revive ? "复活" : "转职");
    SetPrompt(revive ? "选择角色复活" : "选择角色转职");
    UpdateRoleViewList();
}

void UI_Temple_Controller::OnClose() {
    UIExtender::PlaySound(view ? view->soundClose : std::string());
    // Both flags are cleared so that the next visit sees only the mode requested for it; a
    // leftover flag beside a new one would end in the error for both.
    if (Global::UI) {
        Global::UI->IsGoRevive = false;
        Global::UI->IsGoClassChange = false;
    }
}

// Tests the mode as well as the unit, so in class change mode a dead unit gives false here and is
// judged by CanClassChange alone.
bool UI_Temple_Controller::NeedRevive(const Role& role) const {
    return revive && role.IsDead;
}

bool UI_Temple_Controller::CanClassChange(const Role& role) const {
    return classChange && !role.HadChanged && role.Level >= SO_Config::CONFIG->JOB_CHANGE_LEVEL;
}

// With a base of 100 and 20 per level, a unit of level 5 costs 100 + 5 × 20 = 200.
int UI_Temple_Controller::RevivePrice(const Role& role) {
    const auto& config = *SO_Config::CONFIG;
    return MarketPrice::RevivePrice(role.Level, config.REVIVE_PRICE_BASE, config.REVIVE_PRICE_LEVEL);
}

void UI_Temple_Controller::UpdateRoleViewList() {
    if (!roleUIPool) return;
    // Old entries go back before new ones are taken, so they can be used again and no unit appears
    // twice after a rebuild.
    for (auto* entry : roleUIList) roleUIPool->BackToPool(entry);
    roleUIList.clear();
    for (const auto& player : Global::ROLE->Players().Values()) {
        const bool toRevive = NeedRevive(*player);
        if (!toRevive && !CanClassChange(*player)) continue;
        auto* entry = roleUIPool->GetFromPool();
        if (!entry) return;
        entry->owner = player;
        // The entry's sortie picture stands for revival here and its standby picture for class
        // change.
        entry->ShowState(toRevive ? entry->出击时图片 : entry->待机时图片, toRevive ? "复活" : "转职");
        UpdateRoleViewDisplay(entry);
    }
    // UpdateRoleViewDisplay adds each entry to the list, so an empty list at this point means that
    // no unit qualified.
    if (!roleUIList.empty()) return;
    const std::string notice = revive ? NOBODY_TO_REVIVE : NOBODY_TO_CHANGE;
    if (auto* tip = OpenWindow<UI_Tip_Controller>(notice))
        tip->OK = [this] {
            // The page closes only while it is still the current one, so confirming the notice
            // cannot act after another page has taken its place.
            if (manager->current() == this) Close();
        };
    SetPrompt(notice);
    UIExtender::PlaySound(SO_Config::CONFIG->soundMessageWindow);
}

void UI_Temple_Controller::UpdateRoleViewDisplay(UI_RoleSelect_Role_View* roleView) {
    // The handlers keep the entry, not the unit, and read its owner at the time of the click;
    // owner must therefore be set before the buttons can be used.
    CampPages::BindButton(roleView->出击按钮, [this, roleView] { ActionButton(roleView); });
    CampPages::BindButton(roleView->状态按钮, [this, roleView] { StatusButton(roleView); });
    roleView->ShowRole(roleView->owner);
    roleUIList.push_back(roleView);
}

void UI_Temple_Controller::ActionButton(UI_RoleSelect_Role_View* roleView) {
    // A copy of the pointer, since rebuilding the list clears the entry's owner while the action
    // may still need the unit.
    auto owner = roleView->owner;
    if (!std::dynamic_pointer_cast<Player>(owner)) return;
    if (revive)
        Revive(owner);
    else if (classChange)
        ClassChange(owner).Forget();
}

void UI_Temple_Controller::StatusButton(UI_RoleSelect_Role_View* roleView) {
    UIExtender::PlaySound(view->soundClick);
    CampPages::OpenStatus(*this, roleView->owner);
}

void UI_Temple_Controller::Revive(const std::shared_ptr<Role>& role) {
    // The price is worked out once and captured below, so the amount paid is the amount shown in
    // the question.
    const int price = RevivePrice(*role);
    const std::string& sound = SO_Config::CONFIG->soundMessageWindow;
    // Money equal to the price is enough: 200 against 200 goes on to the question, 199 stops here.
    if (Global::DATA->Money < price) {
        const std::string text =
            CampText::Fill("没有足够的金钱复活{0}!\n<color=red>{1}</color> / {2}",
                           {role->Name, std::to_string(Global::DATA->Money), std::to_string(price)});
        OpenWindow<UI_Tip_Controller>(text);
        SetPrompt(text);
        UIExtender::PlaySound(sound);
        return;
    }
    UIExtender::PlaySound(sound);
    auto* message = OpenWindow<UI_Message_Controller>(
        CampText::Fill("要花费 <color=yellow>{0}</color> 金钱复活 <color=green>{1}</color> 吗?",
                       {std::to_string(price), role->Name}));
    if (!message) return;
    // The callback runs after this method has returned, so it captures role by value to keep the
    // unit alive.
    message->OK = [this, role, price] {
        // Paid once and only for a unit still dead.
        if (!role->IsDead || !MarketPrice::Pay(Global::DATA->Money, price)) return;
        ShowMoney();
        role->UpdateHpMax(false);
        const std::string text = "<color=green>" + role->Name + "</color> 已复活!";
        // The list is rebuilt only when this tip is confirmed; until then the revived unit's entry
        // stays visible.
        if (auto* tip = OpenWindow<UI_Tip_Controller>(text)) tip->OK = [this] { UpdateRoleViewList(); };
        SetPrompt(text);
        UIExtender::PlaySound(view->soundRebirth);
    };
}

// Returns the first match in list order, or null when there is none; empty slots and items without
// a database record are skipped.
static std::shared_ptr<Item> FirstOf(const std::vector<std::shared_ptr<Item>>& items, EM_Item id) {
    for (const auto& item : items)
        if (item && item->database && item->database->id == id) return item;
    return nullptr;
}

// The unit is taken by value because the coroutine outlives the call: the parameter is kept in its
// frame across each co_await.
engine::Task<void> UI_Temple_Controller::ClassChange(std::shared_ptr<Role> role) {
    const auto after = role->Database->jobAfter;
    // A unit whose record names no following job ends here without a message.
    if (!after) co_return;
    const EM_Item required = after->jobChangeRequire;
    auto item = FirstOf(role->Items(), required);
    // Remembered now because the item has to be used up later in the place where it was found.
    const bool fromPackage = item != nullptr;
    if (!item) item = FirstOf(Global::DATA->WareHouse, required);
    if (!item) {
        const std::string text = "没有转职所需道具 !\n<color=yellow>" + EnumName(required) + "</color>";
        OpenWindow<UI_Tip_Controller>(text);
        SetPrompt(text);
        UIExtender::PlaySound(SO_Config::CONFIG->soundMessageWindow);
        co_return;
    }
    auto* window = OpenWindow<UI_ClassChange_Controller>(role);
    if (!window) co_return;
    co_await window->AsyncWaitClick();
    // The list admits only units with HadChanged unset, so the flag being set after the window
    // means that the change was made there. Otherwise the flow ends with the item unspent.
    if (!role->HadChanged) co_return;
    if (fromPackage)
        role->UseItem(item);
    else
        Global::DATA->UseItemInWareHouse(item);
    // The local item pointer keeps the item alive after its use, so its name can still be read.
    const std::string text = role->Name + " 使用 <color=yellow>" + item->database->名称 +
                             "</color> 转职成为 <color=green>" + role->Job->jobName + "</color> !";
    SetPrompt(text);
    role->InitRole(false);
    // Revive makes this same call to bring a unit back, so a dead unit is left out: changing class
    // must not revive it for free.
    if (!role->IsDead) role->UpdateHpMax(false);
    if (auto* tip = OpenWindow<UI_Tip_Controller>(text)) co_await tip->AsyncWaitClick();
    // Goes through the new job's skills and looks for those the unit had already learned on its
    // own; each of them is returned as a book, as the job now provides it.
    for (const auto& skill : role->Job->skillList) {
        if (!skill) continue;
        const auto& learned = role->LearnedSkills;
        if (std::find(learned.begin(), learned.end(), skill->ID) == learned.end()) continue;
        // A skill's book has the skill's ID plus 200, so skill 5 gives item 205. A skill without
        // such an item is skipped.
        const auto bookID = static_cast<EM_Item>(static_cast<int>(skill->ID) + 200);
        if (!SO_Item::DB().contains(bookID)) continue;
        Global::DATA->WareHouse.push_back(std::make_shared<Item>(SO_Item::DB().At(bookID)));
        if (auto* tip =
                OpenWindow<UI_Tip_Controller>("技能 " + skill->displayName + " 已作为技能书返还到仓库"))
            co_await tip->AsyncWaitClick();
    }
    // The unit now has HadChanged set and drops out; if it was the last one, the notice for an
    // empty list appears.
    UpdateRoleViewList();
}

}  // namespace Marovane::Runtime
