// The skill gates our rules rely on. The attack-count skills (二连击, 连舞) are asked while the duel
// is composed, when the gate still reads the previous attack's hit state, so they must pass on every
// hit state; the skills that act for the attacker would, called for the defender, add attacks to the
// opponent's battle, lower the holder's own defence or stun the holder; the ones that act for the
// defender would, called for the attacker, cut or block the holder's own damage or give its rage to
// the opponent.
#include "DataBase/ContentValidator.h"
#include "DataBase/SO_Skill.h"

namespace Marovane::Runtime {

namespace {

struct Gate {
    EM_Skill skill;
    const char* field;
    bool SO_Skill::*flag;
    bool wanted;
    const char* why;
};

constexpr const char* kAnyHitState = "the attack count reads the previous attack's hit state";
constexpr Gate kGates[] = {
    {EM_Skill::二连击, "counter", &SO_Skill::counter, false,
     "a defender's call adds attacks to the opponent's battle"},
    {EM_Skill::二连击, "critical", &SO_Skill::critical, true, kAnyHitState},
    {EM_Skill::二连击, "hit", &SO_Skill::hit, true, kAnyHitState},
    {EM_Skill::二连击, "miss", &SO_Skill::miss, true, kAnyHitState},
    {EM_Skill::连舞, "counter", &SO_Skill::counter, false,
     "a defender's call adds attacks to the opponent's battle"},
    {EM_Skill::连舞, "critical", &SO_Skill::critical, true, kAnyHitState},
    {EM_Skill::连舞, "hit", &SO_Skill::hit, true, kAnyHitState},
    {EM_Skill::连舞, "miss", &SO_Skill::miss, true, kAnyHitState},
    {EM_Skill::破甲, "counter", &SO_Skill::counter, false,
     "a defender's call lowers the holder's own defence"},
    {EM_Skill::眩晕攻击, "counter", &SO_Skill::counter, false, "a defender's call stuns the holder itself"},
    {EM_Skill::铁壁, "attacker", &SO_Skill::attacker, false,
     "an attacker's call cuts the holder's own damage"},
    {EM_Skill::格挡, "attacker", &SO_Skill::attacker, false,
     "an attacker's call blocks the holder's own damage"},
    {EM_Skill::加倍奉还, "attacker", &SO_Skill::attacker, false,
     "an attacker's call gives the rage to the opponent"},
};

}  // namespace

std::vector<ContentIssue> ContentValidator::Warnings() {
    std::vector<ContentIssue> warnings;
    for (const Gate& g : kGates) {
        const std::shared_ptr<SO_Skill>* skill = SO_Skill::DB().Find(g.skill);
        if (!skill || (**skill).*g.flag == g.wanted) continue;
        warnings.push_back({(*skill)->file, g.field, std::string(g.wanted ? "off" : "on") + ": " + g.why});
    }
    return warnings;
}

}  // namespace Marovane::Runtime
