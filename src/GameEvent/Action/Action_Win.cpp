/*
 * Runs the end of a won level as one coroutine: it stops operation, clears the selection display,
 * plays the banner, changes the music, shows the tips one at a time and then pays out. Each window
 * is awaited before the next step, so the player's clicks pace the sequence and nothing is paid
 * before the last tip is clicked. The record keeps the item ids beside the built rewards so that
 * Check can report a bad id by its place in the list.
 */
#include "GameEvent/Action/Action_Win.h"

#include "Data/Role/Role.h"
#include "DataBase/AssetReader.h"
#include "DataBase/SO_Config.h"
#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "Feature/Operate/OperateState.h"
#include "GameEvent/GameEventCheck.h"
#include "GameEvent/GameEventRead.h"
#include "UI/UISystem.h"
#include "UI/Window/UI_Clear_Controller.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "Utility/Runtime/DebugUtil.h"

namespace Marovane::Runtime::GameEvent {

std::shared_ptr<SO_Action> SO_Action_Win::FromJson(AssetReader& r) {
    auto a = std::make_shared<SO_Action_Win>();
    a->levelID = r.Int("levelID");
    a->levelClearMoney = r.Int("levelClearMoney");
    a->rewards = ReadRewards(r, "rewards", a->rewardIDs);
    return a;
}
void SO_Action_Win::Check(GameEventCheck& check) const {
    for (size_t i = 0; i < rewardIDs.size(); ++i)
        check.Item(rewardIDs[i], "rewards[" + std::to_string(i) + "].item");
}

engine::Task<void> Logic_Action_Win::Handler(std::shared_ptr<SO_Action> soAction) {
    co_await Logic_Action::Handler(soAction);
    auto data = As<SO_Action_Win>(soAction);
    // Without a UI the whole ending is skipped, including GameClear and the payout.
    if (!data || !Global::UI || !Global::UI->UI) co_return;
    if (Global::OPERATE) Global::OPERATE->Stop();
    Operate::SwitchRoleInfo(false, false, false, false);
    Operate::Send(EM_MessageID::SwitchSelectTipsDisplayInMap, false, Feature_Data::EM_RoleAction::None);
    if (Global::ROLE) {
        Global::ROLE->ResetAwake();
        Global::ROLE->SetAwakeEllie();
    }
    auto& windows = Global::UI->UI->Window();
    auto* banner = windows.Open<UI_Clear_Controller>(true);
    co_await banner->AsyncWaitPlayOver();
    windows.Close<UI_Clear_Controller>();
    if (Global::AUDIO && SO_Config::CONFIG) Global::AUDIO->PlayMusic(SO_Config::CONFIG->musicPrepare);
    // GameClear turns true after the banner but before the tips, so it is already set while the
    // money is still to be added.
    if (Global::DATA) Global::DATA->GameClear = true;
    std::vector<std::string> tips;
    // Level 1 queues four tips, the two here and the two below; other levels queue only the last
    // two.
    if (data->levelID == 1) {
        tips.push_back("游戏说明");
        tips.push_back("每关过后获得的任务报酬会自动放在齐格菲身上。");
    }
    tips.push_back("获得以下任务报酬！");
    tips.push_back("获取 <color=yellow>" + std::to_string(data->levelClearMoney) + "</color> 金币");
    for (const std::string& text : tips) {
        auto* tip = windows.Open<UI_Tip_Controller>(text);
        co_await tip->AsyncWaitClick();
    }
    // The money is added before the hero is looked up, so a missing hero costs the item rewards
    // but not the money.
    if (Global::DATA) Global::DATA->Money += data->levelClearMoney;
    std::shared_ptr<Role> hero = Global::ROLE ? Global::ROLE->GetHero() : nullptr;
    if (!hero) {
        Ostrel::Utility::DebugUtil::LogError("胜利: 找不到主角, 任务报酬未发放",
                                             Ostrel::Utility::DebugUtil::红);
        co_return;
    }
    co_await hero->GetReward(data->rewards, std::nullopt);
}

}  // namespace Marovane::Runtime::GameEvent
