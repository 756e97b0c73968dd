#pragma once
// Base of a state machine state: its frame step, its awaited entry and exit, and its transitions
// (trigger class to target state class, tried in the order of their first row).
#include <memory>
#include <typeindex>

#include "Utility/Runtime/ClassId.h"
#include "Utility/Runtime/FSM/FSM_Trigger.h"
#include "Utility/Runtime/OrderedTable.h"
#include "engine/async/Task.h"

namespace Ostrel::Utility {

class FSM;

class FSM_State {
public:
    explicit FSM_State(ClassId id) : ID(std::move(id)) {}
    virtual ~FSM_State() = default;

    ClassId ID;
    bool hasEnter = false;
    OrderedTable<std::type_index, ClassId> map;
    OrderedTable<std::type_index, std::unique_ptr<FSM_Trigger>> triggers;

    // The frame step while the state is current and entered.
    virtual void OnState() {}
    virtual engine::Task<void> OnEnterAsync() { return engine::CompletedTask(); }
    virtual engine::Task<void> OnExitAsync() { return engine::CompletedTask(); }

    template <class T>
    void AddMap(FSM_State* stateB) {
        auto key = std::type_index(typeid(T));
        auto* slot = triggers.Find(key);
        if (!slot) {
            triggers.Set(key, std::make_unique<T>(ClassId::Of<T>()));
            slot = triggers.Find(key);
        }
        (*slot)->Init(this, stateB);
        map.Set(key, stateB->ID);
    }

    // The trigger check, started by the machine's Update and not awaited by it.
    engine::Task<void> CheckChange(FSM* fsm);
};

}  // namespace Ostrel::Utility
