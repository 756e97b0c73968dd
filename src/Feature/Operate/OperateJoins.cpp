#include "Feature/Operate/OperateJoins.h"

#include "Data/Role/Role.h"
#include "Utility/Runtime/DebugUtil.h"

namespace Marovane::Runtime::Operate::Joins {

namespace {
std::shared_ptr<Role> challenger, acceptor;
}

void SetChallenger(const std::shared_ptr<Role>& role) {
    challenger = role;
}
void SetAcceptor(const std::shared_ptr<Role>& role) {
    acceptor = role;
}
std::shared_ptr<Role> Challenger() {
    return challenger;
}
engine::Task<void> DuelAfter() {
    co_return;
}
void ResetLastDuelRoleInfo() {}

void OpenTip(const std::string& text, std::function<void()> ok) {
    Ostrel::Utility::DebugUtil::Log(text);
    (void)ok;
}

void OpenMessage(const std::string& text, std::function<void()> ok, std::function<void()>) {
    Ostrel::Utility::DebugUtil::Log(text);
    (void)ok;
}

}  // namespace Marovane::Runtime::Operate::Joins
