#pragma once
// The base of the skills that act on the units around their holder: four properties choose the units
// that GetRolesInRange collects.
#include <memory>
#include <vector>

#include "Logic/Skill.h"

namespace Logic {

class AuraSkill : public Skill {
public:
    virtual bool IgnoreSelf() const = 0;
    virtual bool OnlyFriend() const = 0;
    virtual bool OnlyEnemy() const = 0;
    virtual int ActiveDistance() const = 0;

    // Fills rolesInRange with the living units near the holder (player units only when deployed),
    // player units first, each table in its order. The list is shared by all aura skills and
    // overwritten by the next call.
    void GetRolesInRange(const std::shared_ptr<Role>& holder);

    static std::vector<std::shared_ptr<Role>> rolesInRange;
};

}  // namespace Logic
