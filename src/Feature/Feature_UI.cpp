/*
 * Finds the scene objects the UI hangs from, builds the UISystem on them and forwards the world's
 * passes to it. GameWorld stores the feature before it calls OnAdd, and Global::UI is assigned
 * only after OnAdd has returned, so code run from OnAdd must not count on Global::UI. The
 * frame-rate option comes from Global::SETTING, which Global::Init fills earlier.
 */
#include "Feature/Feature_UI.h"

#include <stdexcept>

#include "DataBase/SO_Config.h"
#include "Feature/Feature_Setting.h"
#include "Feature/GameWorld.h"
#include "Feature/Global.h"
#include "UI/Battle/UI_Duel_Controller.h"
#include "Utility/Runtime/DebugUtil.h"
#include "Utility/Runtime/Input/InputUtil.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;

namespace {

// The UI objects under a screen point, front to back; the hits buffer is reused every call.
void RaycastUI(engine::Vector2 screen, std::vector<engine::GameObject*>& hits) {
    static std::vector<engine::RaycastResult> results;
    // Clearing first means that a call without a runtime gives an empty list, not the hits of the
    // call before.
    hits.clear();
    if (!engine::Runtime::HasCurrent()) return;
    engine::EventSystem::RaycastAll(engine::Runtime::Current().scene(), screen, results);
    for (auto& r : results) hits.push_back(r.gameObject);
}

}  // namespace

void Feature_UI::OnAdd() {
    engine::GameObject* world = Global::WORLD ? Global::WORLD->gameObject() : nullptr;
    panelParent = world ? world->Find("UI System/Panel UI Parent") : nullptr;
    windowParent = world ? world->Find("UI System/Window UI Parent") : nullptr;
    if (!panelParent) DebugUtil::LogError("UI : 无法加载到 panelParent", DebugUtil::红);
    // A missing panel parent is only logged, but a missing window parent ends OnAdd here, before
    // the mask lookup below dereferences it.
    if (!windowParent) {
        DebugUtil::LogError("UI : 无法加载到 windowParent", DebugUtil::红);
        throw std::runtime_error("UI : 无法加载到 windowParent");
    }
    windowMask = windowParent->Find(MASK);
    if (!windowMask) DebugUtil::LogError("UI : 无法加载到 windowMask", DebugUtil::红);

    UI = std::make_unique<Ostrel::UI::UISystem>(panelParent, windowParent);
    Ostrel::Utility::InputUtil::SetRaycaster(RaycastUI);

    UI->SwitchBlackPanelMask(true);
    UI->Panel().Preload<UI_Duel_Controller>();
    UI->SwitchBlackPanelMask(false);

    UI->SetRefreshRateDisplay(Global::SETTING ? Global::SETTING->SetData().游戏帧率 : true);
    UI->SetVersionDisplay(true, SO_Config::CONFIG ? SO_Config::CONFIG->APP_VERSION : std::string());
}

void Feature_UI::OnRemove() {
    Ostrel::Utility::InputUtil::SetRaycaster({});
}

// UI is still null if OnAdd threw: AddFeature had already stored the feature by then, so the
// passes keep reaching it.
void Feature_UI::OnUpdate() {
    if (UI) UI->Update();
}

void Feature_UI::OnFixedUpdate() {
    if (UI) UI->FixedUpdate();
}

void Feature_UI::OnLateUpdate() {
    if (UI) UI->LateUpdate();
}

}  // namespace Marovane::Runtime
