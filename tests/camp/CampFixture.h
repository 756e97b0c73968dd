#pragma once
// The camp on the whole headless game: a party made of the content's characters (off the map), the
// level the camp follows, and the camp's pages opened through the page stack. Helpers read the tip
// and the question windows and press their buttons as a player does.
#include <memory>
#include <string>
#include <vector>

#include "Data/Role/Item.h"
#include "Data/Role/Player.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Level.h"
#include "DataBase/SO_OriginRole.h"
#include "UI/Camp/UI_Prepare_Controller.h"
#include "UI/View/UI_Role_View.h"
#include "UI/Window/UI_Message_Controller.h"
#include "UI/Window/UI_Message_View.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "UI/Window/UI_Tip_View.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/FlowFixture.h"

namespace camp_tests {

using namespace Marovane::Runtime;

class CampTest : public flow_tests::FlowTest {
protected:
    void TearDown() override {
        for (auto& [level, saved] : savedLevels) *SO_Level::DB().At(level) = saved;
        savedLevels.clear();
        if (maxAccessLevel && SO_Config::CONFIG) Config().MAX_ACCESS_LEVEL = maxAccessLevel;
        flow_tests::FlowTest::TearDown();
    }

    // A level record the test changes; the original comes back at the end of the test.
    SO_Level& EditLevel(int level) {
        auto record = SO_Level::DB().At(level);
        bool kept = false;
        for (auto& entry : savedLevels) kept = kept || entry.first == level;
        if (!kept) savedLevels.emplace_back(level, *record);
        return *record;
    }

    // These tests go on to level 2 and no further (the content's last level is later).
    void AllowLevel2() { LimitLevels(2); }
    // The last level entered from the camp, for this test.
    void LimitLevels(int last) {
        if (!maxAccessLevel) maxAccessLevel = SO_Config::CONFIG->MAX_ACCESS_LEVEL;
        Config().MAX_ACCESS_LEVEL = last;
    }
    static SO_Config& Config() { return const_cast<SO_Config&>(*SO_Config::CONFIG); }

    static std::shared_ptr<Player> Join(EM_Role id, int level = 1, std::vector<EM_Item> items = {}) {
        SO_OriginRole o;
        o.id = id;
        o.faction = EM_Faction::玩家;
        o.level = level;
        o.age = 20;
        for (EM_Item item : items) o.items.push_back(SO_Item::DB().At(item));
        return std::dynamic_pointer_cast<Player>(Global::ROLE->NewRole(o, {0, 0}, false));
    }
    static std::shared_ptr<Role> Unit(EM_Role id) { return Global::ROLE->GetByEnumID(id); }
    static std::shared_ptr<Item> NewItem(EM_Item id) { return std::make_shared<Item>(SO_Item::DB().At(id)); }

    // The camp after level `level`, its preparation page open.
    UI_Prepare_Controller* OpenCamp(int level = 1) {
        Global::DATA->CurrentLevelID = level;
        return Global::UI->UI->Panel().Open<UI_Prepare_Controller>();
    }

    Ostrel::UI::UIWindowManager& Windows() { return Global::UI->UI->Window(); }
    template <class T>
    bool IsOpen() {
        return Windows().IsOpen(Ostrel::UI::UIControllerRegistry::Window<T>());
    }
    // The tip's text while it is open, else empty.
    std::string TipText() {
        if (!IsOpen<UI_Tip_Controller>()) return {};
        return Windows().Preload<UI_Tip_Controller>()->tipView->消息文本->text;
    }
    void CloseTip() {
        if (IsOpen<UI_Tip_Controller>()) Windows().Preload<UI_Tip_Controller>()->OnClickOK();
        driver->Step();
    }
    std::string Question() {
        if (!IsOpen<UI_Message_Controller>()) return {};
        return Windows().Preload<UI_Message_Controller>()->messageView->弹窗文本->text;
    }
    void Answer(bool ok) {
        ASSERT_TRUE(IsOpen<UI_Message_Controller>());
        auto* message = Windows().Preload<UI_Message_Controller>();
        ok ? message->OnClickOK() : message->OnClickCancel();
    }

    std::vector<std::pair<int, SO_Level>> savedLevels;
    int maxAccessLevel = 0;
};

}  // namespace camp_tests
