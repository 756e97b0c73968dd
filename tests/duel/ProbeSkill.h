#pragma once
// A skill rule for tests: handlers given by the test, one per hook moment, in the argument shape of
// that moment. It takes the place of a kind in the skill registry for the length of a test.
#include <functional>
#include <memory>
#include <string>

#include "Feature/Battle.h"
#include "Feature/Duel.h"
#include "Logic/Skill.h"

namespace duel_tests {

using namespace Marovane::Runtime;
using Ostrel::Utility::MessageAction;

class ProbeSkill : public Logic::Skill {
public:
    explicit ProbeSkill(EM_Skill id) : id_(id) {}
    EM_Skill ID() const override { return id_; }
    engine::Task<void> 决斗结束后(std::shared_ptr<Role> me) override {
        if (after) after(me);
        co_return;
    }

    // The after-duel step's body; nothing when empty.
    std::function<void(std::shared_ptr<Role>)> after;

    void OnNone(EM_TriggerTime t, std::function<void()> f) {
        Trigger.Register(t, MessageAction<>::Bind(this, Key(t), std::move(f)));
    }
    void OnUnit(EM_TriggerTime t, std::function<void(std::shared_ptr<Role>)> f) {
        Trigger.Register(t, MessageAction<std::shared_ptr<Role>>::Bind(this, Key(t), std::move(f)));
    }
    void OnDuel(EM_TriggerTime t, std::function<void(std::shared_ptr<Duel>)> f) {
        Trigger.Register(t, MessageAction<std::shared_ptr<Duel>>::Bind(this, Key(t), std::move(f)));
    }
    void OnBattle(EM_TriggerTime t, std::function<void(std::shared_ptr<Battle>, bool)> f) {
        Trigger.Register(t, MessageAction<std::shared_ptr<Battle>, bool>::Bind(this, Key(t), std::move(f)));
    }

private:
    static std::string Key(EM_TriggerTime t) { return std::to_string(static_cast<int>(t)); }
    EM_Skill id_;
};

}  // namespace duel_tests
