// Every affix kind of the game, in its enumeration's order.
#include "Feature/Feature_Affix.h"
#include "Logic/Affixes/Affix_力量压制.h"
#include "Logic/Affixes/Affix_坚固.h"
#include "Logic/Affixes/Affix_天马克制.h"
#include "Logic/Affixes/Affix_屏障.h"
#include "Logic/Affixes/Affix_无.h"
#include "Logic/Affixes/Affix_极速.h"
#include "Logic/Affixes/Affix_爆发.h"
#include "Logic/Affixes/Affix_瞬斩.h"
#include "Logic/Affixes/Affix_装甲克制.h"
#include "Logic/Affixes/Affix_觉醒.h"
#include "Logic/Affixes/Affix_追击.h"
#include "Logic/Affixes/Affix_骑士克制.h"
#include "Logic/Affixes/Affix_魔法克制.h"

namespace Marovane::Runtime {

// Runs from OnAdd on a registry that has just been cleared. No enumerator is passed, so each
// rule's key has to come from its class. A new affix needs both its include above and a line here;
// the includes are sorted by name, while these lines follow the enumeration, so the two orders
// differ.
void Feature_Affix::RegisterKinds() {
    RegisterLogic<Logic::Affix_无>();
    RegisterLogic<Logic::Affix_追击>();
    RegisterLogic<Logic::Affix_极速>();
    RegisterLogic<Logic::Affix_瞬斩>();
    RegisterLogic<Logic::Affix_爆发>();
    RegisterLogic<Logic::Affix_坚固>();
    RegisterLogic<Logic::Affix_屏障>();
    RegisterLogic<Logic::Affix_力量压制>();
    RegisterLogic<Logic::Affix_装甲克制>();
    RegisterLogic<Logic::Affix_天马克制>();
    RegisterLogic<Logic::Affix_骑士克制>();
    RegisterLogic<Logic::Affix_魔法克制>();
    RegisterLogic<Logic::Affix_觉醒>();
}

}  // namespace Marovane::Runtime
