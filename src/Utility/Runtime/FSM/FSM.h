#pragma once
// The asynchronous finite state machine. Rows (state A, trigger T, state B) build the table; each
// frame Update tries the current state's triggers in row order, the first that holds starts an
// awaited change (exit of the old state, then entry of the new one), and otherwise the current
// state's frame step runs.
//
// An exception out of a state's entry or exit goes to OnFailure when it is set (the machine can
// neither go on nor stay in a half-entered state, so the owner decides where the game goes); without
// it the exception travels to whoever awaits the change.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "Utility/Runtime/ClassId.h"
#include "Utility/Runtime/FSM/FSM_State.h"
#include "Utility/Runtime/FSM/FSM_Trigger.h"
#include "Utility/Runtime/OrderedTable.h"
#include "engine/async/Task.h"

namespace Ostrel::Utility {

class FSM {
public:
    bool IsStop = false;
    bool IsPause = false;
    bool IsWait = false;
    bool EnableLog = false;
    FSM_State* CurrentState = nullptr;
    // Called with the state's name and the exception; IsWait is cleared before.
    std::function<void(const std::string& state, std::exception_ptr error)> OnFailure;
    OrderedTable<std::type_index, std::unique_ptr<FSM_State>> states;

    template <class A, class T, class B>
    void AddMap() {
        FSM_State* a = GetOrMake<A>();
        FSM_State* b = GetOrMake<B>();
        if (a && b)
            a->AddMap<T>(b);
        else
            Log("FSM : 映射 " + ClassId::Of<A>().shortName + " => " + ClassId::Of<B>().shortName + " 创建失败!",
                true);
    }

    template <class S>
    engine::Task<void> EnterState() {
        return EnterState(ClassId::Of<S>());
    }
    engine::Task<void> EnterState(ClassId target);
    engine::Task<void> ChangeState(ClassId target);

    template <class S>
    S* GetState() {
        auto* p = states.Find(std::type_index(typeid(S)));
        return p ? static_cast<S*>(p->get()) : nullptr;
    }

    void Update();
    bool CanUpdate() const;
    void Stop();
    void Pause();
    void Resume();
    void Log(const std::string& log, bool isError = false);

private:
    void Fail(const std::string& state, std::exception_ptr error);

    template <class S>
    FSM_State* GetOrMake() {
        auto key = std::type_index(typeid(S));
        if (auto* p = states.Find(key)) return p->get();
        try {
            states.Set(key, std::make_unique<S>(ClassId::Of<S>()));
        } catch (...) {
            return nullptr;
        }
        return states.Find(key)->get();
    }
};

}  // namespace Ostrel::Utility
