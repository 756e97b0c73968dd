/*
 * Pairs the record of a level-condition text change with the logic class that applies it; both
 * report the same action type.
 */
#pragma once
// Replaces the level's victory or defeat condition text that the map menu shows.
#include <memory>
#include <string>
#include <vector>

#include "GameEvent/Logic_Action.h"

namespace Marovane::Runtime {
class AssetReader;
}

namespace Marovane::Runtime::GameEvent {

class SO_Action_LevelCondition : public SO_Action {
public:
    EM_GameEvent_ActionType ActionType() const override {
        return EM_GameEvent_ActionType::修改关卡条件描述文本;
    }
    void Check(GameEventCheck& check) const override;
    static std::shared_ptr<SO_Action> FromJson(AssetReader& r);

    std::string condition;
    // Together the flags choose which text is replaced. isWin is tested first, so isLose counts
    // only while isWin is false.
    bool isWin = false;
    bool isLose = false;
};

class Logic_Action_LevelCondition : public Logic_Action {
public:
    EM_GameEvent_ActionType ActionType() const override {
        return EM_GameEvent_ActionType::修改关卡条件描述文本;
    }
    engine::Task<void> Handler(std::shared_ptr<SO_Action> soAction) override;
};

}  // namespace Marovane::Runtime::GameEvent
