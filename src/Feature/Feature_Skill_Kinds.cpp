// Every skill kind of the game, in its enumeration's order.
#include "Feature/Feature_Skill.h"
#include "Logic/Skills/Skill_一击脱离.h"
#include "Logic/Skills/Skill_二连击.h"
#include "Logic/Skills/Skill_亢奋.h"
#include "Logic/Skills/Skill_先制攻击.h"
#include "Logic/Skills/Skill_加倍奉还.h"
#include "Logic/Skills/Skill_圣洁庇护.h"
#include "Logic/Skills/Skill_圣者之风.h"
#include "Logic/Skills/Skill_夹击.h"
#include "Logic/Skills/Skill_女士杀手.h"
#include "Logic/Skills/Skill_幻影追击.h"
#include "Logic/Skills/Skill_必杀.h"
#include "Logic/Skills/Skill_无.h"
#include "Logic/Skills/Skill_暴走.h"
#include "Logic/Skills/Skill_格挡.h"
#include "Logic/Skills/Skill_眩晕攻击.h"
#include "Logic/Skills/Skill_破甲.h"
#include "Logic/Skills/Skill_统帅.h"
#include "Logic/Skills/Skill_行云流水.h"
#include "Logic/Skills/Skill_财宝猎手.h"
#include "Logic/Skills/Skill_贯通.h"
#include "Logic/Skills/Skill_连击封印.h"
#include "Logic/Skills/Skill_连续加成.h"
#include "Logic/Skills/Skill_连舞.h"
#include "Logic/Skills/Skill_造化弄人.h"
#include "Logic/Skills/Skill_铁壁.h"
#include "Logic/Skills/Skill_集中攻击.h"
#include "Logic/Skills/Skill_韧性.h"
#include "Logic/Skills/Skill_黑寡妇.h"

namespace Marovane::Runtime {

// Runs from OnAdd right after the registry is cleared. This is the one place in the feature that
// names the concrete skill classes; the rest of it works through Logic::Skill, which keeps their
// headers out of Feature_Skill.cpp. A new kind needs both its include above and a line here. The
// include alone still builds, but the kind would then be absent from the registry, with nothing at
// compile time to show it.
void Feature_Skill::RegisterKinds() {
    RegisterLogic<Logic::Skill_无>();
    RegisterLogic<Logic::Skill_二连击>();
    RegisterLogic<Logic::Skill_连舞>();
    RegisterLogic<Logic::Skill_行云流水>();
    RegisterLogic<Logic::Skill_破甲>();
    RegisterLogic<Logic::Skill_铁壁>();
    RegisterLogic<Logic::Skill_格挡>();
    RegisterLogic<Logic::Skill_眩晕攻击>();
    RegisterLogic<Logic::Skill_必杀>();
    RegisterLogic<Logic::Skill_亢奋>();
    RegisterLogic<Logic::Skill_一击脱离>();
    RegisterLogic<Logic::Skill_圣者之风>();
    RegisterLogic<Logic::Skill_统帅>();
    RegisterLogic<Logic::Skill_先制攻击>();
    RegisterLogic<Logic::Skill_暴走>();
    RegisterLogic<Logic::Skill_韧性>();
    RegisterLogic<Logic::Skill_夹击>();
    RegisterLogic<Logic::Skill_加倍奉还>();
    RegisterLogic<Logic::Skill_贯通>();
    RegisterLogic<Logic::Skill_集中攻击>();
    RegisterLogic<Logic::Skill_连续加成>();
    RegisterLogic<Logic::Skill_女士杀手>();
    RegisterLogic<Logic::Skill_黑寡妇>();
    RegisterLogic<Logic::Skill_造化弄人>();
    RegisterLogic<Logic::Skill_圣洁庇护>();
    RegisterLogic<Logic::Skill_幻影追击>();
    RegisterLogic<Logic::Skill_连击封印>();
    // The includes are sorted differently from these calls, so compare this list with EM_Skill,
    // not with the include block, when looking for a kind that was left out.
    RegisterLogic<Logic::Skill_财宝猎手>();
}

}  // namespace Marovane::Runtime
