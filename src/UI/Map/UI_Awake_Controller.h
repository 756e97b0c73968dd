#pragma once
// The awakening page: the current unit uses the awakening staff (the first 圣杖 of its usable heal
// weapons) on awakeTargetRoleID. It offers no choice and no cancel: opening plays the whole
// sequence, healing like a staff and firing 治疗开始时 and 觉醒开始时 before the portrait fades and
// 觉醒结束时 after the experience window and awakeOver; then the unit's action ends. When the
// awakener, the target or the staff is missing the sequence stops before any change.
#include "UI/Map/UI_ActionPage.h"

namespace Marovane::Runtime {

class UI_Awake_View : public UI_HealPrepare_View {
public:
    void BindWidgets() override;
};

class UI_Awake_Controller : public UI_ActionPage {
public:
    using ViewType = UI_Awake_View;
    using UI_ActionPage::UI_ActionPage;

    void OnOpen() override;
    // The sequence; completes once the awakener's action has ended (at once when it stops early).
    static engine::Task<void> DoAwake(UI_Awake_Controller* self, std::shared_ptr<const bool> alive);
};

}  // namespace Marovane::Runtime
