#include "Utility/Runtime/FSM/FSM.h"

#include "Utility/Runtime/DebugUtil.h"

namespace Ostrel::Utility {

engine::Task<void> FSM_State::CheckChange(FSM* fsm) {
    FSM_Trigger* fired = nullptr;
    ClassId target = ID;
    for (auto& [key, targetClass] : map) {
        FSM_Trigger* t = triggers.At(key).get();
        if (t->Handler()) {
            fired = t;
            target = targetClass;
            break;
        }
    }
    if (!fired) co_return;
    fsm->Log("Change State ! <color=yellow>" + fired->SelfState->ID.shortName + " + " + fired->ID.shortName +
             " => " + fired->TargetState->ID.shortName + "</color>");
    fsm->IsWait = true;
    co_await fsm->ChangeState(target);
    fsm->IsWait = false;
}

engine::Task<void> FSM::EnterState(ClassId target) {
    IsStop = false;
    IsPause = false;
    CurrentState = states.At(target.type).get();
    CurrentState->hasEnter = false;
    std::exception_ptr failed;
    try {
        co_await CurrentState->OnEnterAsync();
    } catch (...) {
        failed = std::current_exception();
    }
    if (failed) {
        Fail(target.fullName, failed);
        co_return;
    }
    if (IsStop) {
        Log("等待 OnEnterAsync 之后, 状态机停止, 无法进入状态 " + target.fullName + " !");
    } else if (IsPause) {
        Log("等待 OnEnterAsync 之后, 状态机暂停, 无法进入状态 " + target.fullName + " !");
    } else if (CurrentState) {
        CurrentState->hasEnter = true;
        Log("Enter FSM ! <color=yellow>CurrentState : " + CurrentState->ID.shortName + "</color>");
    }
}

engine::Task<void> FSM::ChangeState(ClassId target) {
    std::exception_ptr failed;
    const std::string leaving = CurrentState->ID.fullName;
    try {
        co_await CurrentState->OnExitAsync();
    } catch (...) {
        failed = std::current_exception();
    }
    if (failed) {
        Fail(leaving, failed);
        co_return;
    }
    if (IsStop) {
        Log("等待 OnExitAsync 之后, 状态机停止, 无法转换状态为 " + target.fullName + " !");
    } else if (IsPause) {
        Log("等待 OnExitAsync 之后, 状态机暂停, 无法转换状态为 " + target.fullName + " !");
    } else {
        co_await EnterState(target);
    }
}

void FSM::Fail(const std::string& state, std::exception_ptr error) {
    if (!OnFailure) std::rethrow_exception(error);
    IsWait = false;
    OnFailure(state, error);
}

void FSM::Update() {
    if (IsStop || IsPause) return;
    if (!IsWait && CurrentState && CurrentState->hasEnter) {
        CurrentState->CheckChange(this).Forget();
        if (IsStop) return;
    }
    if (IsPause || IsWait) return;
    if (CurrentState && CurrentState->hasEnter) CurrentState->OnState();
}

bool FSM::CanUpdate() const { return !IsStop && !IsPause && !IsWait && CurrentState && CurrentState->hasEnter; }

void FSM::Stop() {
    if (IsStop) {
        Log("<color=yellow>FSM is stopped, does not need to be stopped again!</color>", true);
        return;
    }
    CurrentState = nullptr;
    IsStop = true;
    Log("Stop FSM !");
}

void FSM::Pause() {
    if (IsPause) {
        Log("<color=yellow>FSM is paused, does not need to be paused again!</color>", true);
        return;
    }
    IsPause = true;
    Log("Pause FSM ! <color=yellow>CurrentState : " + (CurrentState ? CurrentState->ID.shortName : std::string()) +
        "</color>");
}

void FSM::Resume() {
    if (IsStop) {
        Log("<color=yellow>FSM is stopped, can not resume!</color>", true);
        return;
    }
    if (IsPause) {
        IsPause = false;
        Log("Resume FSM ! <color=yellow>CurrentState : " +
            (CurrentState ? CurrentState->ID.shortName : std::string()) + "</color>");
    } else {
        Log("<color=yellow>FSM is running, does not need to resume</color>");
    }
}

void FSM::Log(const std::string& log, bool isError) {
    if (!EnableLog) return;
    DebugUtil::Log(log, isError ? DebugUtil::红 : DebugUtil::浅绿);
}

}  // namespace Ostrel::Utility
