#pragma once
// The base of the operation machine's states, and the few calls every state makes: the bus to the
// map screen and the features the states drive. A state's message handlers act only while the state
// is the machine's current state: a stopped machine runs no exit, so a handler left registered by a
// stopped level must not repeat its work when the next level sends the same message.
#include <memory>

#include "Feature/EM_MessageID.h"
#include "Feature/Feature_Message.h"
#include "Utility/Runtime/FSM/FSM_State.h"

namespace Marovane::Runtime {
class Role;
}

namespace Marovane::Runtime::Operate {

class OperateState : public Ostrel::Utility::FSM_State {
public:
    using FSM_State::FSM_State;

protected:
    bool IsCurrent() const;
};

// Sends a message to the screens; nothing before the message feature exists.
template <class... Ts>
void Send(EM_MessageID id, const Ts&... args) {
    if (Feature_Message::MESSAGE) Feature_Message::MESSAGE->Send(id, args...);
}

template <class C>
void Listen(EM_MessageID id, C* state, void (C::*handler)()) {
    if (Feature_Message::MESSAGE) Feature_Message::MESSAGE->Register(id, state, handler);
}

template <class C>
void StopListening(EM_MessageID id, C* state, void (C::*handler)()) {
    if (Feature_Message::MESSAGE) Feature_Message::MESSAGE->UnRegister(id, state, handler);
}

// The four parts of the map screen's unit display: info panel, status button, action button, menu.
void SwitchRoleInfo(bool infoPanel, bool statusBtn, bool actionBtn, bool actionMenu);
void SwitchMenuAndTerrain(bool menu, bool terrain);
void ResetActionMenuButtonFlag();

// The current unit, or null.
std::shared_ptr<Role> CurrentRole();
int CurrentRoleID();

}  // namespace Marovane::Runtime::Operate
