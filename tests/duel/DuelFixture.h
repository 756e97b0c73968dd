#pragma once
// The unit tests' fixture (content once per suite; per test a headless engine, the level map, the
// progress state and the three rule registries on Global) with the duel feature and the game's bus
// added, and a scripted random source that every rule draw takes from.
#include <memory>
#include <string>
#include <vector>

#include "Data/Role/Item.h"
#include "DataBase/SO_Affix.h"
#include "DataBase/SO_Item.h"
#include "engine/core/LogSink.h"

#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Event.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_UI.h"
#include "UI/UISystem.h"
#include "UI/View/UI_RoleStatus_Item_View.h"
#include "UI/Window/UI_Reward_Controller.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "UI/Window/UI_Tip_View.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "support/DuelRunner.h"
#include "units/UnitsFixture.h"

namespace duel_tests {

using namespace Marovane::Runtime;
using Ostrel::Utility::MessageAction;
using testing_support::DuelRunner;

class DuelTest : public units_tests::UnitsTest {
protected:
    void SetUp() override {
        units_tests::UnitsTest::SetUp();
        message.OnAdd();
        Global::MESSAGE = &message;
        Global::DUEL = &duel;
        Global::EVENT = &events;
        auto game = eng->rt().assets().LoadJson("Game");
        for (const auto& child : (*game)["children"])
            if (child["name"] == "UI System") uiObject = eng->rt().scene().Instantiate(child);
        ASSERT_NE(uiObject, nullptr);
        ui.panelParent = uiObject->Find("Panel UI Parent");
        ui.windowParent = uiObject->Find("Window UI Parent");
        ui.UI = std::make_unique<Ostrel::UI::UISystem>(ui.panelParent, ui.windowParent);
        Global::UI = &ui;
        random = std::make_unique<testing_support::ScriptedRandom>(7);
    }
    void TearDown() override {
        random.reset();
        for (auto& [asset, saved] : savedAffixes) *asset = saved;
        savedAffixes.clear();
        duel.ResetLastDuelRoleInfo();
        Global::DUEL = nullptr;
        Global::EVENT = nullptr;
        Global::UI = nullptr;
        ui.UI.reset();
        Global::MESSAGE = nullptr;
        Feature_Message::MESSAGE.reset();
        units_tests::UnitsTest::TearDown();
    }

    // A unit of the content on the map, without skills, so that only the rules a test adds act.
    std::shared_ptr<Role> Unit(EM_Role id, EM_Faction faction, Vector2Int cell) {
        std::shared_ptr<Role> unit = faction == EM_Faction::玩家
                                         ? roles.NewRole(Origin(id, faction), cell, true)
                                         : roles.NewRole(Soldier(id, faction, "s"), cell, true);
        unit->LearnedSkills.clear();
        unit->UsableSkills.clear();
        return unit;
    }
    // A sword of its own (the content's asset is not changed) with the cost, weight and affixes given.
    static std::shared_ptr<Item> Weapon(int cost, int weight, const std::vector<EM_Affix>& affixes = {}) {
        auto data = std::make_shared<SO_Item>(*SO_Item::DB().At(EM_Item::铁剑));
        data->行动力消耗 = cost;
        data->重量 = weight;
        data->特殊效果.clear();
        for (EM_Affix a : affixes) data->特殊效果.push_back(SO_Affix::DB().At(a));
        return std::make_shared<Item>(data);
    }
    // A sure hit without a critical: a physical attack of the given power against no defence (set after
    // the duel's attributes are worked out).
    static void SureHit(Role& r, int damage) {
        r.命中率 = 200;
        r.必杀率 = 0;
        r.IsMagicAttack = false;
        r.物理攻击力 = damage;
        r.物理防御力 = 0;
    }
    // The affix asset's power and flags for the length of the test.
    void AffixAsset(EM_Affix id, int power, bool isAreaAffix = false) {
        const std::shared_ptr<SO_Affix>& a = SO_Affix::DB().At(id);
        savedAffixes.emplace_back(a, *a);
        a->power = power;
        a->isAreaAffix = isAreaAffix;
        a->isIconDisplay = true;
    }
    // The captured lines without the build's signs.
    static std::vector<std::string> Texts(const engine::LogCapture& log) {
        const std::string sign = Ostrel::Utility::DebugUtil::AddSign("");
        std::vector<std::string> out;
        for (const auto& t : log.Texts()) out.push_back(t.rfind(sign, 0) == 0 ? t.substr(sign.size()) : t);
        return out;
    }

    // The open window of a class, or null.
    template <class W>
    W* OpenWindow() {
        const auto* state = ui.UI->Window().uiPool().Find(std::type_index(typeid(W)));
        return state && state->isOpen ? dynamic_cast<W*>(state->window.get()) : nullptr;
    }
    // Steps frames until the window of the class is open; null when it never opens.
    template <class W>
    W* StepUntilOpen(int frameBudget = 120) {
        eng->StepUntil([this] { return OpenWindow<W>() != nullptr; }, frameBudget);
        return OpenWindow<W>();
    }
    // Runs a step to its end, closing every window as the player would; the tips' texts and the
    // reward windows' entries, in order.
    std::vector<std::string> CloseEveryWindow(engine::Task<void>& task, int frameBudget = 3000) {
        std::vector<std::string> seen;
        for (int f = 0; f < frameBudget && !task.IsDone(); ++f) {
            if (auto* tip = OpenWindow<UI_Tip_Controller>()) {
                seen.push_back(tip->tipView->消息文本->text);
                tip->OnClickOK();
            } else if (auto* reward = OpenWindow<UI_Reward_Controller>()) {
                std::string s = "reward:";
                for (auto* entry : reward->itemUIList()) s += " " + entry->物品名称->text;
                seen.push_back(s);
                reward->OnClickOK();
            }
            eng->Step();
        }
        return seen;
    }

    std::vector<std::pair<std::shared_ptr<SO_Affix>, SO_Affix>> savedAffixes;
    engine::GameObject* uiObject = nullptr;
    Feature_UI ui;
    Feature_Event events;
    Feature_Message message;
    Feature_Duel duel;
    std::unique_ptr<testing_support::ScriptedRandom> random;
};

}  // namespace duel_tests
