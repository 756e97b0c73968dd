/*
 * Lets the player choose which living units enter the next level, within the number of start
 * positions its record has. The choice lives in each player's IsGoMap, written by UpdateGoButton,
 * and the shown total is recounted from those flags. OnOpen clears the flags, fills the list and
 * takes the first count; after that each click changes flags first and then stores the new count
 * in currentGoCount, which the limit checks read. Mandatory and barred units keep their fixed
 * state whatever is clicked.
 */
#include "UI/Camp/UI_Prepare_RoleSelect_Controller.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Data/Role/Player.h"
#include "Data/Save/Setting.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Level.h"
#include "DataBase/SO_Role.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_Setting.h"
#include "Feature/Global.h"
#include "UI/Camp/CampPages.h"
#include "UI/Camp/CampText.h"
#include "UI/Camp/UI_RoleSelect_Role_View.h"
#include "UI/Camp/UI_SetOriginPosition_Controller.h"
#include "UI/UIExtender.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Marovane::Runtime {

using CampPages::BindButton;

OSTREL_UI_PANEL(UI_Prepare_RoleSelect_Controller);

void UI_Prepare_RoleSelect_View::Deserialize(const nlohmann::json& j) {
    soundClick = j.value("soundClick", std::string());
    soundCancel = j.value("soundCancel", std::string());
    soundSelectAll = j.value("soundSelectAll", std::string());
    soundSelectNone = j.value("soundSelectNone", std::string());
    soundGo = j.value("soundGo", std::string());
    soundClose = j.value("soundClose", std::string());
}

void UI_Prepare_RoleSelect_View::BindWidgets() {
    BindObject(角色列表, "角色列表");
    BindObject(对象池, "对象池");
    BindObject(角色预制体, "角色预制体");
    Bind(已选人数, "已选人数");
    Bind(最大出战人数, "最大出战人数");
    Bind(全选, "全选");
    Bind(全不选, "全不选");
    Bind(出击, "出击");
    Bind(关闭, "关闭");
}

UI_Prepare_RoleSelect_Controller::UI_Prepare_RoleSelect_Controller(Ostrel::UI::UIBaseManager* m,
                                                                   Ostrel::UI::UIBaseView* v,
                                                                   Ostrel::Utility::ClassId c)
    : UIPanelController(m, v, std::move(c)), view(dynamic_cast<UI_Prepare_RoleSelect_View*>(v)) {}

void UI_Prepare_RoleSelect_Controller::OnInit() {
    if (!view) return;
    BindButton(view->全选, [this] { OnButtonClick_SelectAll(); });
    BindButton(view->全不选, [this] { OnButtonClick_SelectNone(); });
    BindButton(view->出击, [this] { OnButtonClick_EnterNextLevel(); });
    BindButton(view->关闭, [this] {
        UIExtender::PlaySound(view->soundClose);
        Close();
    });
    // The pool is built once and kept, so later openings reuse its entries; without the template
    // there is no pool and RefreshRoleView shows no list.
    if (!roleUIPool && view->角色预制体)
        roleUIPool = std::make_unique<Ostrel::Utility::SceneObjectPool<UI_RoleSelect_Role_View>>(
            view->角色预制体, view->角色列表, view->对象池);
}

// One seat per start position: a record with 8 positions allows 8 units, and no record allows
// none.
int UI_Prepare_RoleSelect_Controller::MaxCount() const {
    return levelConfig ? static_cast<int>(levelConfig->positions.size()) : 0;
}

void UI_Prepare_RoleSelect_Controller::OnOpen() {
    currentGoCount = 0;
    // After the last level there is no next record: no seats, and the go button answers with the tip.
    const auto* next = SO_Level::DB().Find(Global::DATA->CurrentLevelID + 1);
    // With levelConfig null, UpdateGoButton returns early, so no unit is marked and the count
    // stays 0.
    levelConfig = next ? *next : nullptr;
    if (view && view->最大出战人数) view->最大出战人数->setText(std::to_string(MaxCount()));
    // Flags from the previous level must go before the list is filled. Filling it then marks the
    // mandatory units again, so with two living mandatory units the page opens with a count of 2.
    for (const auto& player : Global::ROLE->Players().Values()) player->IsGoMap = false;
    RefreshRoleView();
    currentGoCount = SetHadSelectedRoleCount();
}

// An unchanged count leaves the list alone. When it differs, the rebuild passes false for every
// entry, so optional picks are dropped and only mandatory units remain marked before the count is
// taken again.
void UI_Prepare_RoleSelect_Controller::OnReturn() {
    const int count = SetHadSelectedRoleCount();
    if (count == currentGoCount) return;
    RefreshRoleView();
    currentGoCount = SetHadSelectedRoleCount();
}

void UI_Prepare_RoleSelect_Controller::RefreshRoleView() {
    if (Global::SETTING && Global::SETTING->SetData().出击分组 && levelConfig)
        Global::ROLE->ClassifyPlayers(*levelConfig);
    if (!roleUIPool) return;
    // The old entries go back to the pool before new ones are taken, so they can serve again; the
    // list must be emptied with them, as its pointers now belong to the pool.
    for (auto* entry : roleUIList) roleUIPool->BackToPool(entry);
    roleUIList.clear();
    for (const auto& player : Global::ROLE->Players().Values()) {
        // Dead units get no entry, so neither a click nor select-all can reach them.
        if (player->IsDead) continue;
        auto* entry = roleUIPool->GetFromPool();
        if (!entry) return;
        std::shared_ptr<Role> role = player;
        BindButton(entry->出击按钮, [this, entry] { SwitchGoButton(entry); });
        BindButton(entry->状态按钮, [this, role] { OnButtonClick_Status(role); });
        // The owner has to be set before UpdateGoButton, which finds the player through it and
        // does nothing without one.
        entry->owner = role;
        entry->ShowRole(role);
        UpdateGoButton(entry, false);
        roleUIList.push_back(entry);
    }
}

static bool Listed(const std::vector<EM_Role>& list, EM_Role character) {
    return std::find(list.begin(), list.end(), character) != list.end();
}

// Sets flag and picture together so they cannot disagree. The level's lists win over isGoMap: a
// mandatory unit is marked even when false is passed, and a barred one stays unmarked even when
// true is passed. A unit in both lists counts as mandatory, since that list is tested first.
void UI_Prepare_RoleSelect_Controller::UpdateGoButton(UI_RoleSelect_Role_View* roleView, bool isGoMap) {
    auto player = std::dynamic_pointer_cast<Player>(roleView->owner);
    if (!player || !levelConfig) return;
    const EM_Role character = player->Database->id;
    if (Listed(levelConfig->mandatoryRoles, character)) {
        player->IsGoMap = true;
        roleView->ShowState(roleView->强制出击时图片, "强制");
    } else if (Listed(levelConfig->cantGoMapRoles, character)) {
        player->IsGoMap = false;
        roleView->ShowState(roleView->离开时图片, "离开");
    } else if (isGoMap) {
        player->IsGoMap = true;
        roleView->ShowState(roleView->出击时图片, "出击");
    } else {
        player->IsGoMap = false;
        roleView->ShowState(roleView->待机时图片, "待机");
    }
}

// Counts the flags of the whole party and updates the text, but leaves currentGoCount to the
// caller.
int UI_Prepare_RoleSelect_Controller::SetHadSelectedRoleCount() {
    int count = 0;
    for (const auto& player : Global::ROLE->Players().Values())
        if (player->IsGoMap) ++count;
    if (view && view->已选人数) view->已选人数->setText(std::to_string(count));
    return count;
}

void UI_Prepare_RoleSelect_Controller::SwitchGoButton(UI_RoleSelect_Role_View* roleView) {
    auto player = std::dynamic_pointer_cast<Player>(roleView->owner);
    if (!player || !levelConfig) return;
    const EM_Role character = player->Database->id;
    if (Listed(levelConfig->mandatoryRoles, character) || Listed(levelConfig->cantGoMapRoles, character))
        return;
    if (player->IsGoMap) {
        UIExtender::PlaySound(view->soundCancel);
        UpdateGoButton(roleView, false);
    } else {
        const int max = MaxCount();
        // Only adding a unit is limited; taking one out always works. With 4 seats, a count of 4
        // gives AT_MAX. A count of 5, possible when the level makes five units mandatory, gives
        // OVER_MAX.
        if (currentGoCount >= max) {
            UIExtender::PlaySound(SO_Config::CONFIG->soundMessageWindow);
            OpenWindow<UI_Tip_Controller>(std::string(currentGoCount > max ? OVER_MAX : AT_MAX));
            return;
        }
        UIExtender::PlaySound(view->soundClick);
        UpdateGoButton(roleView, true);
    }
    currentGoCount = SetHadSelectedRoleCount();
}

// Fills the seats in list order. With 4 seats, one mandatory unit and five free ones, the count
// goes 1, 2, 3, 4 and the loop stops, leaving two free units waiting. Recounting after each entry
// matters because fixed or already chosen units do not raise the count.
void UI_Prepare_RoleSelect_Controller::OnButtonClick_SelectAll() {
    UIExtender::PlaySound(view->soundSelectAll);
    const int max = MaxCount();
    for (auto* entry : roleUIList) {
        if (currentGoCount >= max) break;
        UpdateGoButton(entry, true);
        currentGoCount = SetHadSelectedRoleCount();
    }
}

void UI_Prepare_RoleSelect_Controller::OnButtonClick_SelectNone() {
    UIExtender::PlaySound(view->soundSelectNone);
    // Mandatory units stay marked, so the count can remain above 0 afterwards.
    for (auto* entry : roleUIList) UpdateGoButton(entry, false);
    currentGoCount = SetHadSelectedRoleCount();
}

void UI_Prepare_RoleSelect_Controller::OnButtonClick_EnterNextLevel() {
    const int maxAccess = SO_Config::CONFIG->MAX_ACCESS_LEVEL;
    // Both the access limit and the record must allow the step: with a limit of 10, level 9 leads
    // on to 10 if that record exists, while level 10 gets the tip naming 11.
    if (Global::DATA->CurrentLevelID < maxAccess &&
        SO_Level::DB().contains(Global::DATA->CurrentLevelID + 1)) {
        UIExtender::PlaySound(view->soundGo);
        // The party has to be remembered before EnterNextLevel, while it is still in its state
        // from before the entry.
        UI_SetOriginPosition_Controller::RememberPartyBeforeEntry();
        Global::DATA->EnterNextLevel();
        return;
    }
    UIExtender::PlaySound(SO_Config::CONFIG->soundMessageWindow);
    OpenWindow<UI_Tip_Controller>(CampText::Fill(
        "不好意思, 第 {0} 关还没有配置完成!\n请耐心等待 Ostrel 的更新!", {std::to_string(maxAccess + 1)}));
}

void UI_Prepare_RoleSelect_Controller::OnButtonClick_Status(const std::shared_ptr<Role>& role) {
    UIExtender::PlaySound(view->soundClick);
    CampPages::OpenStatus(*this, role);
}

}  // namespace Marovane::Runtime
