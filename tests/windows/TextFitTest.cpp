// Pins that the longest texts of the content fit the boxes the shared windows draw them in: item
// names in the reward entries and the item detail panel, a skill's tip text ("name : description")
// in the tip, skill names and descriptions in the skill detail panel, unit names in the dialogue's
// speech boxes and the experience window, and the largest numbers in the level-up rows.
#include <gtest/gtest.h>

#include "DataBase/SO_Item.h"
#include "DataBase/SO_Role.h"
#include "DataBase/SO_Skill.h"
#include "UI/View/UI_Details_Item_View.h"
#include "UI/View/UI_Details_Skill_View.h"
#include "UI/View/UI_RoleStatus_Item_View.h"
#include "UI/Window/UI_Dialog_Controller.h"
#include "UI/Window/UI_Exp_Controller.h"
#include "UI/Window/UI_LevelUp_Controller.h"
#include "UI/Window/UI_Reward_Controller.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "WindowsFixture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TextFit.h"

namespace windows_tests {
namespace {

using testing_support::ExpectFits;

TEST_F(WindowsTest, LongestTextsOfTheContentFitTheirBoxes) {
    std::vector<std::string> itemNames, skillTips, skillNames, skillTexts, roleNames;
    for (const auto& i : SO_Item::DB().Values()) itemNames.push_back(i->名称);
    for (const auto& s : SO_Skill::DB().Values()) {
        skillTips.push_back(s->displayName + " : " + s->normalDescription);
        skillNames.push_back(s->displayName + " (觉醒)");
        skillTexts.push_back(s->normalDescription);
        skillTexts.push_back(s->awakenedDescription);
    }
    for (const auto& r : SO_Role::DB().Values()) roleNames.push_back(r->roleName);

    auto* reward =
        windows().Open<UI_Reward_Controller>(std::vector<Reward>{{SO_Item::DB().Values()[1], 999}});
    auto* tip = windows().Open<UI_Tip_Controller>(std::string("x"));
    auto* dialog = windows().Open<UI_Dialog_Controller>(UI_Dialog_ControllerParam{});
    auto unit = roles.NewRole(Origin(EM_Role::齐格菲, EM_Faction::玩家, 5), {1, 1}, true);
    auto* exp = windows().Open<UI_Exp_Controller>(UI_Exp_Controller::ExpParam(unit, 1));
    unit->Level = 6;
    auto* up = windows().Open<UI_LevelUp_Controller>(unit);
    auto tmpl = eng->rt().assets().LoadJson("Details_UI");
    engine::GameObject* details = eng->rt().scene().Instantiate(*tmpl, ui.panelParent);
    auto* item = details->GetComponent<UI_Details_Item_View>();
    auto* skill = details->GetComponentInChildren<UI_Details_Skill_View>(true);
    item->详细物品信息->SetActive(true);
    skill->人物技能信息->SetActive(true);
    Step(2);  // the canvas gives every text its rectangle

    ExpectFits(reward->itemUIList()[0]->物品名称, itemNames);
    ExpectFits(reward->itemUIList()[0]->物品数量, {"X 999"});
    ExpectFits(tip->tipView->描述文本, skillTips);
    ExpectFits(dialog->dialogView->左对话框人物名称, roleNames);
    ExpectFits(dialog->dialogView->右对话框人物名称, roleNames);
    ExpectFits(exp->expView->名称, roleNames);
    ExpectFits(exp->expView->变动后经验值, {"199"});
    for (auto& row : up->levelUpView->rows) {
        ExpectFits(row.current, {"999"});
        ExpectFits(row.tip, {"+99"});
    }
    ExpectFits(item->详细物品名称, itemNames);
    ExpectFits(item->非武器名称, itemNames);
    ExpectFits(skill->人物技能名称, skillNames);
    ExpectFits(skill->人物技能效果, skillTexts);
}

}  // namespace
}  // namespace windows_tests
