/*
 * Pairs the record that holds the pages with the handler that shows them; both report the same
 * ActionType.
 */
#pragma once
// Tutorial pages in the tutorial window; an empty list opens nothing.
#include <memory>
#include <string>
#include <vector>
#include "GameEvent/Logic_Action.h"
#include "UI/Menu/UI_Study_Controller.h"

namespace Marovane::Runtime {
class AssetReader;
}

namespace Marovane::Runtime::GameEvent {

class SO_Action_Study : public SO_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::游戏教学; }
    void Check(GameEventCheck& check) const override;
    static std::shared_ptr<SO_Action> FromJson(AssetReader& r);

    // Shown in list order as authored; the index of a page is also what Check puts into its sprite
    // report.
    std::vector<StudyData> studyDataList;
};

class Logic_Action_Study : public Logic_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::游戏教学; }
    engine::Task<void> Handler(std::shared_ptr<SO_Action> soAction) override;
};

}  // namespace Marovane::Runtime::GameEvent
