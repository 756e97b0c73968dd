#pragma once
// The windows fixture (content, headless engine, level 1's map, unit registry, UI root, message bus)
// with the level-event feature and its handlers, the presentation's flags and the turn flow's machine
// on Global, event files given as JSON text for level 1, a record of the map's unit-panel switches
// and a recording action handler that can stand in for any action kind.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DataBase/ContentError.h"
#include "DataBase/ContentSource.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Event.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Show.h"
#include "GameEvent/Action/Action_LevelCondition.h"
#include "GameEvent/Action/Action_Story.h"
#include "GameEvent/Condition/Condition_CustomTurn.h"
#include "GameEvent/Condition/Condition_LevelEventState.h"
#include "GameEvent/SO_GameEvent.h"
#include "windows/WindowsFixture.h"

namespace events_tests {

using namespace Marovane::Runtime;
namespace GE = Marovane::Runtime::GameEvent;

// Event files of a level given as JSON texts, delivered by the level's label in the given order.
class JsonSource : public IContentSource {
public:
    std::vector<std::string> files;
    int level = 1;
    std::vector<LoadedAsset> LoadAllByLabel(const std::string& label) override {
        std::vector<LoadedAsset> out;
        if (label != GE::SO_GameEvent::LevelLabel(level)) return out;
        for (size_t i = 0; i < files.size(); ++i)
            out.push_back({"Event_" + std::to_string(i), "events/Event_" + std::to_string(i) + ".json",
                           std::make_shared<const nlohmann::json>(nlohmann::json::parse(files[i]))});
        return out;
    }
    LoadedAsset LoadJson(const std::string& address) override { throw ContentError(address, "", "missing"); }
    bool HasAddress(const std::string&) const override { return false; }
    bool HasArt() const override { return false; }
};

// Stands in for the level-condition kind: records each record's `condition` text and runs `also`.
class RecordingAction : public GE::Logic_Action {
public:
    EM_GameEvent_ActionType ActionType() const override {
        return EM_GameEvent_ActionType::修改关卡条件描述文本;
    }
    engine::Task<void> Handler(std::shared_ptr<GE::SO_Action> soAction) override {
        auto data = As<GE::SO_Action_LevelCondition>(soAction);
        if (!data) co_return;
        ran.push_back(data->condition);
        if (also) also(data->condition);
    }
    std::vector<std::string> ran;
    std::function<void(const std::string&)> also;
};

class EventsTest : public windows_tests::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        data.CurrentLevelID = 1;
        Global::EVENT = &events;
        Global::SHOW = &show;
        Global::DUEL = &duel;
        Global::OPERATE = &operate;
        events.OnAdd();
        Feature_Message::MESSAGE->Register(EM_MessageID::SwitchRoleInfoDisplayInMap, this,
                                           &EventsTest::OnRoleInfo);
    }
    void TearDown() override {
        Global::EVENT = nullptr;
        Global::SHOW = nullptr;
        Global::DUEL = nullptr;
        Global::OPERATE = nullptr;
        GE::SO_GameEvent::ClearEvents();
        WindowsTest::TearDown();
    }
    void OnRoleInfo(bool a, bool b, bool c, bool d) { roleInfo.push_back(std::vector<bool>{a, b, c, d}); }

    // Level 1's events from one file holding the array `eventsJson`.
    void Load(const std::string& eventsJson) {
        source.files = {R"({"events": )" + eventsJson + "}"};
        events.Init(source);
    }
    // The recorder in place of the level-condition handler.
    RecordingAction& Record() {
        auto r = std::make_shared<RecordingAction>();
        events.gameEventActions.Set(EM_GameEvent_ActionType::修改关卡条件描述文本, r);
        return *r;
    }
    int Count(int id) { return events.gameEvents.At(id)->handleCount; }
    // The open windows of the window manager, by controller class name fragments.
    template <class T>
    T* OpenWindow() {
        for (const auto& kv : windows().uiPool())
            if (kv.second.isOpen)
                if (auto* w = dynamic_cast<T*>(kv.second.window.get())) return w;
        return nullptr;
    }

    JsonSource source;
    Feature_Event events;
    Feature_Show show;
    Feature_Duel duel;
    Feature_Operate operate;
    std::vector<std::vector<bool>> roleInfo;
};

}  // namespace events_tests
