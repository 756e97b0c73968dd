#include "Utility/Runtime/Input/InputUtil.h"

#include "Utility/Runtime/FSM/FSM.h"
#include "Utility/Runtime/Input/InputState_NoTouch.h"
#include "Utility/Runtime/Input/InputState_OneTouch.h"
#include "Utility/Runtime/Input/InputState_OneTouch_Drag.h"
#include "Utility/Runtime/Input/InputState_TwoTouch.h"
#include "Utility/Runtime/Input/InputState_TwoTouch_Zoom.h"
#include "Utility/Runtime/Input/InputTrigger_NoTouch.h"
#include "Utility/Runtime/Input/InputTrigger_OneTouch.h"
#include "Utility/Runtime/Input/InputTrigger_OneTouch_Drag.h"
#include "Utility/Runtime/Input/InputTrigger_TwoTouch.h"
#include "Utility/Runtime/Input/InputTrigger_TwoTouch_Zoom.h"
#include "engine/core/Runtime.h"

namespace Ostrel::Utility {

InputUtil::Raycaster InputUtil::raycaster_;
std::vector<engine::GameObject*> InputUtil::raycastResults;

void InputUtil::Init() {
    if (engine::Runtime::HasCurrent()) engine::Runtime::Current().input().SetSimulateMouseWithTouches(true);
    auto fsm = std::make_unique<Ostrel::Utility::FSM>();
    // The order of the rows decides which trigger a state tries first.
    fsm->AddMap<InputState_NoTouch, InputTrigger_OneTouch, InputState_OneTouch>();
    fsm->AddMap<InputState_NoTouch, InputTrigger_TwoTouch, InputState_TwoTouch>();
    fsm->AddMap<InputState_OneTouch, InputTrigger_OneTouch_Drag, InputState_OneTouch_Drag>();
    fsm->AddMap<InputState_OneTouch, InputTrigger_NoTouch, InputState_NoTouch>();
    fsm->AddMap<InputState_OneTouch, InputTrigger_TwoTouch, InputState_TwoTouch>();
    fsm->AddMap<InputState_OneTouch_Drag, InputTrigger_NoTouch, InputState_NoTouch>();
    fsm->AddMap<InputState_OneTouch_Drag, InputTrigger_TwoTouch, InputState_TwoTouch>();
    fsm->AddMap<InputState_TwoTouch, InputTrigger_TwoTouch_Zoom, InputState_TwoTouch_Zoom>();
    fsm->AddMap<InputState_TwoTouch, InputTrigger_OneTouch, InputState_OneTouch>();
    fsm->AddMap<InputState_TwoTouch, InputTrigger_NoTouch, InputState_NoTouch>();
    fsm->AddMap<InputState_TwoTouch_Zoom, InputTrigger_OneTouch, InputState_OneTouch>();
    fsm->AddMap<InputState_TwoTouch_Zoom, InputTrigger_NoTouch, InputState_NoTouch>();
    MobileInputUtil::FSM = std::move(fsm);
    // Every touch state enters at once, so the machine is running when this returns.
    MobileInputUtil::FSM->EnterState<InputState_NoTouch>().Forget();
}

void InputUtil::Cast() {
    raycastResults.clear();
    if (raycaster_) raycaster_(MobileInputUtil::currentPosition, raycastResults);
}

bool InputUtil::IsOnUI() {
    Cast();
    return !raycastResults.empty();
}

}  // namespace Ostrel::Utility
