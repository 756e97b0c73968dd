#pragma once
// The heal page: the healer doHealRoleID heals healTargetRoleID with one of its heal weapons that
// reach the target (the awakening staff never listed). One click on an entry selects it, a click on
// the chosen entry or 确定 heals: the portrait flashes in, the target's HP rises with its effect,
// the heal hooks fire, the page closes, the experience window shows the healer's gain, healOver is
// set and the healer's action ends. 关闭 cancels (healCancel). With no weapon that reaches, the
// page shows no detail and 确定 stays disabled; cancelling still works.
#include <memory>
#include <vector>

#include "UI/Map/UI_ActionPage.h"

namespace Marovane::Runtime {

class UI_HealPrepare_Controller : public UI_ActionPage {
public:
    using ViewType = UI_HealPrepare_View;
    using UI_ActionPage::UI_ActionPage;

    static constexpr const char* NO_WEAPON_ERROR =
        "错误, 选择法杖时没有适合距离的法杖! 这种情况按理来说不应该发生!";

    void OnInit() override;
    void OnOpen() override;

    void CancelHeal();
    void DoHeal();
    void OnClickEntry(int index);

    std::shared_ptr<Role> doHealRole, healTargetRole;
    int healWeaponIndex = 0;
    std::vector<std::shared_ptr<Item>> currentUsableHealWeapons;

private:
    void InitUsableHealWeapons();
    void InitHealWeaponMenu();
    void RefreshMenuHighLight();
    static engine::Task<void> PlayHeal(UI_HealPrepare_Controller* self, std::shared_ptr<const bool> alive,
                                       std::shared_ptr<Role> healer, std::shared_ptr<Role> target,
                                       std::shared_ptr<Item> weapon);
    bool healing_ = false;
};

}  // namespace Marovane::Runtime
