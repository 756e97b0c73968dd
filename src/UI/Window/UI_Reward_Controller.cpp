/*
 * Shows received items as pooled entries. OnInit builds the pool and wires both close buttons to
 * the same handler; OnOpen raises the open flag and refills the list; OnClose lowers the flag,
 * which releases those awaiting AsyncWaitClick.
 */
#include "UI/Window/UI_Reward_Controller.h"

#include "DataBase/SO_Item.h"
#include "UI/UIExtender.h"
#include "UI/View/UI_RoleStatus_Item_View.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Marovane::Runtime {

OSTREL_UI_WINDOW(UI_Reward_Controller);

UI_Reward_Controller::UI_Reward_Controller(Ostrel::UI::UIBaseManager* m, Ostrel::UI::UIBaseView* v)
    : UIWindowController(m, v), rewardView(dynamic_cast<UI_Reward_View*>(v)) {}

void UI_Reward_Controller::OnInit(const std::any&) {
    if (!rewardView) return;
    // The pool needs the prefab, the list and the pool object together. Without it Rebuild does
    // nothing, yet the window still opens and closes.
    if (rewardView->物品预制体 && rewardView->物品列表 && rewardView->对象池)
        itemUIPool_ = std::make_unique<Ostrel::Utility::SceneObjectPool<UI_RoleStatus_Item_View>>(
            rewardView->物品预制体, rewardView->物品列表, rewardView->对象池);
    for (engine::Button* b : {rewardView->closeButtonInBox, rewardView->closeButtonOutBox}) {
        if (!b) continue;
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { OnClickOK(); });
    }
    UIExtender::InitWaitClick(rewardView->等待点击);
}

void UI_Reward_Controller::OnOpen(const std::any& content) {
    opened_.Open();
    if (auto* rewards = std::any_cast<std::vector<Reward>>(&content)) Rebuild(*rewards);
    if (rewardView) UIExtender::PlaySound(rewardView->soundItemTake);
}

void UI_Reward_Controller::Rebuild(const std::vector<Reward>& rewards) {
    if (!itemUIPool_) return;
    // Old entries go back before new ones are taken, so they can be reused, and the list is
    // cleared so that none is returned twice.
    for (auto* entry : itemUIList_) itemUIPool_->BackToPool(entry);
    itemUIList_.clear();
    for (const Reward& reward : rewards) {
        auto* entry = itemUIPool_->GetFromPool();
        // When the pool yields no entry the list ends here, keeping the entries already filled.
        if (!entry) return;
        itemUIList_.push_back(entry);
        // A reward without an item gets an empty icon name and an empty label, but its count is
        // still written: 3 reads "X 3".
        UIExtender::SetSprite(entry->物品图标, reward.item ? reward.item->icon : std::string());
        if (entry->物品名称) entry->物品名称->setText(reward.item ? reward.item->名称 : std::string());
        if (entry->物品数量) {
            entry->物品数量->setText("X " + std::to_string(reward.count));
            if (entry->物品数量->gameObject()) entry->物品数量->gameObject()->SetActive(true);
        }
        // Entries are display only here, so listeners left on a reused button are removed.
        if (entry->物品按钮) entry->物品按钮->onClick.RemoveAllListeners();
    }
}

void UI_Reward_Controller::OnClose() {
    opened_.Close();
    if (rewardView) UIExtender::PlaySound(rewardView->soundClick);
}

engine::Task<void> UI_Reward_Controller::AsyncWaitClick() {
    return opened_.WaitCleared();
}

void UI_Reward_Controller::OnClickOK() {
    Close<UI_Reward_Controller>();
}

}  // namespace Marovane::Runtime
