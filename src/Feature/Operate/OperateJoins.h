#pragma once
// Where the turn flow reaches the duel and the shared windows: the duel's two sides and its
// after-duel step, the tip and the message windows.
#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"

namespace Marovane::Runtime {
class Role;
}

namespace Marovane::Runtime::Operate::Joins {

void SetChallenger(const std::shared_ptr<Role>& role);
void SetAcceptor(const std::shared_ptr<Role>& role);
std::shared_ptr<Role> Challenger();
engine::Task<void> DuelAfter();
void ResetLastDuelRoleInfo();

// The tip window with a text; ok runs when the player confirms.
void OpenTip(const std::string& text, std::function<void()> ok);
// The message window with OK and Cancel.
void OpenMessage(const std::string& text, std::function<void()> ok, std::function<void()> cancel);

}  // namespace Marovane::Runtime::Operate::Joins
