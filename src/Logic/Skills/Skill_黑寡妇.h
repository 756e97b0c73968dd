#pragma once
// The skill 黑寡妇: 女士杀手's boost against a man; the AI counts it as a counter to every man.
#include <memory>

#include "Logic/Skill.h"

namespace Marovane::Runtime {
class Duel;
}

namespace Logic {

class Skill_黑寡妇 : public Skill {
public:
    Skill_黑寡妇();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::黑寡妇; }
    bool IsCounter(const std::shared_ptr<Role>& target) const override;

private:
    void 黑寡妇(std::shared_ptr<Marovane::Runtime::Duel> duel);
};

}  // namespace Logic
