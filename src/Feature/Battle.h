#pragma once
// One battle of a duel's queue: a round in which one side attacks the other, with the strength of
// each of its attacks and the skills and affixes shown with it in the attack order.
#include <memory>
#include <variant>
#include <vector>

#include "Data/Enum/EM_Affix.h"
#include "Data/Enum/EM_Skill.h"

namespace Marovane::Runtime {

class Role;

class Battle {
public:
    using Icon = std::variant<EM_Affix, EM_Skill>;

    Battle(std::shared_ptr<Role> attacker, std::shared_ptr<Role> defender)
        : attacker(std::move(attacker)), defender(std::move(defender)) {}

    // Appended only when the affix's or skill's asset shows its icon; the same value may repeat.
    void AppendIcon(EM_Affix affix);
    void AppendIcon(EM_Skill skill);
    // Appended only when the skill's asset shows its name as text.
    void AppendText(EM_Skill skill);

    bool canAttack = true;
    std::shared_ptr<Role> attacker;
    std::shared_ptr<Role> defender;
    std::vector<Icon> iconList;
    std::vector<EM_Skill> textList;
    // One entry per attack: its strength in percent (100 deals normal damage).
    std::vector<int> attackQualityList;
};

}  // namespace Marovane::Runtime
