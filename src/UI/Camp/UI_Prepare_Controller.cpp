/*
 * Runs the page as a hub: opening it cleans up the last battle and writes the summary, and the
 * buttons then open other panels or answer with a tip. The go and preview buttons pass
 * RefusedWithoutNextLevel first; go also asks CanGoNextLevel, which collects the names for its
 * tip. The temple button toggles a small sub-menu on the mask, and either choice there closes the
 * menu, sets the mode flags on Global::UI and opens the temple panel. isShowSubButtons decides
 * which way that toggle goes.
 */
#include "UI/Camp/UI_Prepare_Controller.h"

#include <nlohmann/json.hpp>

#include "Data/Enum/EnumInfo.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Level.h"
#include "DataBase/SO_Map.h"
#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_Save.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "Feature/Operate/OperateScreens.h"
#include "UI/Camp/CampPages.h"
#include "UI/Camp/CampText.h"
#include "UI/Camp/UI_MapPreview_Controller.h"
#include "UI/Camp/UI_Market_Controller.h"
#include "UI/Camp/UI_Prepare_RoleSelect_Controller.h"
#include "UI/Camp/UI_Temple_Controller.h"
#include "UI/Menu/UI_Save_Controller.h"
#include "UI/UIExtender.h"
#include "UI/Window/UI_Message_Controller.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/anim/Animator.h"
#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;

OSTREL_UI_PANEL(UI_Prepare_Controller);

// A missing key gives an empty string, while a key that holds something other than a string makes
// the json library throw.
void UI_Prepare_View::Deserialize(const nlohmann::json& j) {
    soundGo = j.value("soundGo", std::string());
    soundClick = j.value("soundClick", std::string());
}

void UI_Prepare_View::BindWidgets() {
    Bind(出击选择, "出击选择");
    Bind(军备市集, "军备市集");
    Bind(神殿, "神殿");
    Bind(战场预览, "战场预览");
    Bind(储存档案, "储存档案");
    Bind(返回主菜单, "返回主菜单");
    Bind(剧情文本, "剧情文本");
    BindObject(mask, "mask");
    // On the sub-buttons' own object, not on the mask: a page switches its animators' objects on
    // when it opens, and the mask must stay hidden then.
    engine::GameObject* subButtons = nullptr;
    BindObject(subButtons, "子按钮");
    // Without the sub-button object or its animator this stays null, and showing or hiding the
    // menu then works through the mask alone.
    templeAnimator = subButtons ? subButtons->GetComponent<engine::Animator>() : nullptr;
    Bind(复活, "复活");
    Bind(转职, "转职");
    Bind(maskButton, "maskButton");
}

// The cast leaves view null when the panel was given another view type, which is why OnInit and
// OnOpen test it. The trigger names are hashed once here and reused at each toggle.
UI_Prepare_Controller::UI_Prepare_Controller(Ostrel::UI::UIBaseManager* m, Ostrel::UI::UIBaseView* v,
                                             Ostrel::Utility::ClassId c)
    : UIPanelController(m, v, std::move(c)),
      view(dynamic_cast<UI_Prepare_View*>(v)),
      needOpen(engine::Animator::StringToHash("NeedOpen")),
      needClose(engine::Animator::StringToHash("NeedClose")) {}

using CampPages::BindButton;

void UI_Prepare_Controller::OnInit() {
    if (!view) return;
    // The temple button's normal sprite has to be taken before ShowSubButtons can replace it,
    // because HideSubButtons puts this copy back.
    if (view->神殿)
        if (auto* image = view->神殿->gameObject()->GetComponent<engine::UiImage>())
            normalSprite = image->sprite;
    BindButton(view->出击选择, [this] { OnButtonClick_Go(); });
    BindButton(view->军备市集, [this] { OnButtonClick_Store(); });
    BindButton(view->神殿, [this] { OnButtonClick_Temple().Forget(); });
    BindButton(view->战场预览, [this] { OnButtonClick_MapPreview(); });
    BindButton(view->储存档案, [this] { OnButtonClick_Save(); });
    BindButton(view->返回主菜单, [this] { OnButtonClick_ReturnMainMenu(); });
    BindButton(view->复活, [this] { OnButtonClick_Revive().Forget(); });
    BindButton(view->转职, [this] { OnButtonClick_ClassChange().Forget(); });
    BindButton(view->maskButton, [this] { OnButtonClick_MaskButton().Forget(); });
    if (view->mask)
        if (auto* image = view->mask->GetComponent<engine::UiImage>())
            image->alphaHitTestMinimumThreshold = 0.1f;
}

// The clean-up runs before the text is built. Both temple flags are cleared so that a mode chosen
// on an earlier visit does not linger; GoTemple sets them again.
void UI_Prepare_Controller::OnOpen() {
    if (Global::AUDIO && SO_Config::CONFIG) Global::AUDIO->PlayMusic(SO_Config::CONFIG->musicPrepare);
    CleanWar();
    剧情文本 = LevelEndText(Global::DATA->CurrentLevelID);
    if (view && view->剧情文本) view->剧情文本->setText(剧情文本);
    isShowSubButtons = false;
    if (Global::UI) {
        Global::UI->IsGoRevive = false;
        Global::UI->IsGoClassChange = false;
    }
}

std::string UI_Prepare_Controller::LevelEndText(int levelID) {
    // A camp save may name a level the content no longer has: its blocks stay empty.
    const bool known = SO_Level::DB().contains(levelID);
    if (!known)
        DebugUtil::LogError("错误! 没有找到关卡 " + std::to_string(levelID) + " 的配置!", DebugUtil::红);
    // An empty record stands in for an unknown level, so the lines below can read distribute and
    // markText without a null test.
    const auto level = known ? SO_Level::DB().At(levelID) : std::make_shared<SO_Level>();
    std::string text = "【第 " + std::to_string(levelID) + " 关结束】\n";
    text += level->distribute + "\n\n";
    // The special-notes block is left out entirely when the level has no such text, so no empty
    // heading appears.
    if (!level->markText.empty()) text += "【特殊说明】\n" + level->markText + "\n\n";
    // The new-sale list is only asked for when the level is known; otherwise the block reads "无".
    text += "【商店新品】\n" + (known ? Global::DATA->GetNewSaleItem() : std::string("无")) + "\n\n";
    text += "【功能说明】\n可在军备市集中使用种子永久提升角色的基本能力值，或是在该处购买、修理武器。\n\n";
    text +=
        "【商店说明】\n<color=green>卖出价格等于买入价格</color>\n<color=yellow>修理价格为买入价格的两倍</"
        "color>\n";
    return text;
}

// Global::ROLE and Global::DATA must exist here, while OPERATE and MAP may be null and are then
// skipped. The players are restored first, then the operation is stopped before the map it could
// work on is cleared, and the roles are reset before the players get their new IDs.
void UI_Prepare_Controller::CleanWar() {
    Feature_Role& roles = *Global::ROLE;
    for (const auto& player : roles.Players().Values()) {
        // Dead units are put at 0 HP instead of being refilled, so they stay dead in the camp and
        // CanGoNextLevel can still find them.
        if (player->IsDead)
            player->UpdateHpSpecial(0, false);
        else
            player->UpdateHpMax(false);
        player->ClearTerrainAttribute();
        player->RefreshRoleAttribute(player->Level, true, true, true, true, true);
        player->UpdateUsableItem();
    }
    Global::DATA->SetTurnNumberEnterPrepare();
    if (Global::OPERATE) Global::OPERATE->Stop();
    if (Global::MAP) Global::MAP->ClearMap();
    roles.Reset();
    roles.ResetPlayersID();
}

// Rebuilds 复活提示文本 from scratch and derives the answer from it: an empty text means the party may
// go. With A and C dead out of the needed A, B and C, the text becomes "A、C" and the result is
// false. No record for the next level means no requirement, so the result is true.
bool UI_Prepare_Controller::CanGoNextLevel() {
    复活提示文本.clear();
    const int next = Global::DATA->CurrentLevelID + 1;
    if (!SO_Level::DB().contains(next)) return true;
    const auto level = SO_Level::DB().At(next);
    for (EM_Role character : level->aliveRoles) {
        const auto role = Global::ROLE->GetByEnumID(character);
        // A needed character that is not in the party is logged as a configuration error and
        // passed over, so it does not block the player.
        if (!role) {
            DebugUtil::LogError("错误! 没有在玩家角色中找到 : " + EnumName(character) + ", 请检查关卡 " +
                                    std::to_string(next) + " 的配置!",
                                DebugUtil::黄);
            continue;
        }
        if (!role->IsDead) continue;
        if (!复活提示文本.empty()) 复活提示文本 += "、";
        复活提示文本 += EnumName(character);
    }
    return 复活提示文本.empty();
}

// With current level 5, both tables must contain 6; a record without a map counts as not ready.
bool UI_Prepare_Controller::NextLevelReady() {
    const int next = Global::DATA->CurrentLevelID + 1;
    return SO_Level::DB().contains(next) && SO_Map::DB().contains(next);
}

// A true result means the player has already been answered with sound and tip, so the caller just
// returns. Callers ask before playing their own sound, which keeps the two sounds from
// overlapping.
bool UI_Prepare_Controller::RefusedWithoutNextLevel() {
    if (NextLevelReady()) return false;
    // Without the next level's record or map there is nothing to enter or preview: the tip of a
    // level not made yet.
    UIExtender::PlaySound(SO_Config::CONFIG->soundMessageWindow);
    OpenWindow<UI_Tip_Controller>(
        CampText::Fill(MAX_LEVEL_TIP, {std::to_string(Global::DATA->CurrentLevelID + 1)}));
    return true;
}

void UI_Prepare_Controller::OnButtonClick_Go() {
    if (RefusedWithoutNextLevel()) return;
    // This call also fills 复活提示文本, which the refusal tip below prints, so it must come before the
    // tip is opened.
    const bool canGo = CanGoNextLevel();
    UIExtender::PlaySound(view->soundGo);
    if (!canGo) {
        OpenWindow<UI_Tip_Controller>(CampText::Fill(REVIVE_FIRST, {复活提示文本}));
        return;
    }
    // The loading bar covers the time the selection panel takes to open and is closed through the
    // pointer kept here.
    auto* loadingBar = Operate::Screens::OpenLoadingBar();
    OpenPanel<UI_Prepare_RoleSelect_Controller>();
    Operate::Screens::CloseLoadingBar(loadingBar);
}

void UI_Prepare_Controller::OnButtonClick_Store() {
    UIExtender::PlaySound(view->soundGo);
    OpenPanel<UI_Market_Controller>();
}

void UI_Prepare_Controller::OnButtonClick_MapPreview() {
    if (RefusedWithoutNextLevel()) return;
    UIExtender::PlaySound(view->soundGo);
    OpenPanel<UI_MapPreview_Controller>();
}

void UI_Prepare_Controller::OnButtonClick_Save() {
    // The mode and the origin flags are written before the save panel opens. All three origin
    // flags are set each time, so one left over from a save started elsewhere cannot stay true
    // next to saveFromPrepare.
    if (Global::SAVE) {
        Global::SAVE->operateType = Feature_Save::EM_Operate_Type::Save;
        Global::SAVE->saveFromMap = false;
        Global::SAVE->saveFromMapMenu = false;
        Global::SAVE->saveFromPrepare = true;
    }
    UIExtender::PlaySound(view->soundGo);
    OpenPanel<UI_Save_Controller>();
}

void UI_Prepare_Controller::OnButtonClick_ReturnMainMenu() {
    UIExtender::PlaySound(SO_Config::CONFIG->soundMessageWindow);
    auto* message = OpenWindow<UI_Message_Controller>(std::string(RETURN_QUESTION));
    if (!message) return;
    // Nothing is reset until the player confirms; this handler runs only from the message window's
    // OK.
    message->OK = [this] {
        auto* loadingBar = Operate::Screens::OpenLoadingBar();
        UIExtender::PlaySound(view->soundGo);
        if (Global::SAVE) Global::SAVE->ResetGame();
        // The page below (the main menu) returns only when this page is the current one.
        if (manager->current() == this) Close();
        Operate::Screens::CloseLoadingBar(loadingBar);
    };
}

// The mask goes on before the trigger is set, since the animator's object sits on it and is
// inactive while the mask is off.
void UI_Prepare_Controller::ShowSubButtons() {
    if (view->mask) view->mask->SetActive(true);
    if (view->神殿)
        if (auto* image = view->神殿->gameObject()->GetComponent<engine::UiImage>();
            image && view->神殿->spriteState.highlightedSprite)
            image->sprite = view->神殿->spriteState.highlightedSprite;
    if (view->templeAnimator) view->templeAnimator->SetTrigger(needOpen);
    isShowSubButtons = true;
}

// The sprite returns to normal at once, but the mask stays on for HIDE_SECONDS, 0.2 s, because
// switching it off immediately would cut the closing animation short. isShowSubButtons also stays
// true for that time, so it only reads false once the menu is really gone.
engine::Task<void> UI_Prepare_Controller::HideSubButtons() {
    if (view->templeAnimator) view->templeAnimator->SetTrigger(needClose);
    if (view->神殿)
        if (auto* image = view->神殿->gameObject()->GetComponent<engine::UiImage>())
            image->sprite = normalSprite;
    co_await engine::Delay(HIDE_SECONDS);
    if (view->mask) view->mask->SetActive(false);
    isShowSubButtons = false;
}

engine::Task<void> UI_Prepare_Controller::OnButtonClick_Temple() {
    UIExtender::PlaySound(view->soundClick);
    if (isShowSubButtons)
        co_await HideSubButtons();
    else
        ShowSubButtons();
}

engine::Task<void> UI_Prepare_Controller::OnButtonClick_MaskButton() {
    UIExtender::PlaySound(view->soundClick);
    co_await HideSubButtons();
}

// Waits for the menu to finish closing before it opens the temple. The two flags are exact
// opposites: revive true gives IsGoRevive true and IsGoClassChange false. They are set before
// OpenPanel so that the mode is in place when the temple page opens.
engine::Task<void> UI_Prepare_Controller::GoTemple(bool revive) {
    UIExtender::PlaySound(view->soundGo);
    co_await HideSubButtons();
    if (!Global::UI) co_return;
    Global::UI->IsGoRevive = revive;
    Global::UI->IsGoClassChange = !revive;
    OpenPanel<UI_Temple_Controller>();
}

engine::Task<void> UI_Prepare_Controller::OnButtonClick_Revive() {
    co_await GoTemple(true);
}

engine::Task<void> UI_Prepare_Controller::OnButtonClick_ClassChange() {
    co_await GoTemple(false);
}

}  // namespace Marovane::Runtime
