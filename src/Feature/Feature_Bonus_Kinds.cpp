// Every bonus kind of the game, in its enumeration's order.
#include "Feature/Feature_Bonus.h"
#include "Logic/Bonuses/Bonus_圣洁庇护.h"
#include "Logic/Bonuses/Bonus_圣洁庇护_觉醒.h"
#include "Logic/Bonuses/Bonus_圣者之风.h"
#include "Logic/Bonuses/Bonus_圣者之风_觉醒.h"
#include "Logic/Bonuses/Bonus_坚固.h"
#include "Logic/Bonuses/Bonus_屏障.h"
#include "Logic/Bonuses/Bonus_幻影追击.h"
#include "Logic/Bonuses/Bonus_幻影追击_觉醒.h"
#include "Logic/Bonuses/Bonus_愤怒.h"
#include "Logic/Bonuses/Bonus_愤怒_觉醒.h"
#include "Logic/Bonuses/Bonus_无.h"
#include "Logic/Bonuses/Bonus_眩晕.h"
#include "Logic/Bonuses/Bonus_眩晕_觉醒.h"
#include "Logic/Bonuses/Bonus_统帅.h"
#include "Logic/Bonuses/Bonus_统帅_觉醒.h"
#include "Logic/Bonuses/Bonus_诅咒.h"
#include "Logic/Bonuses/Bonus_诅咒_觉醒.h"
#include "Logic/Bonuses/Bonus_贯通.h"
#include "Logic/Bonuses/Bonus_贯通_觉醒.h"
#include "Logic/Bonuses/Bonus_连续加成.h"
#include "Logic/Bonuses/Bonus_连续加成_觉醒.h"

namespace Marovane::Runtime {

// RegisterLogic gets nothing but the class, so the key of a rule has to come from the class itself
// and not from its place in this list. OnAdd calls this right after clearing the registry, so
// adding the feature again does not build on old entries. A new bonus class needs its include
// above and a line here, since nothing in this function finds classes by itself.
void Feature_Bonus::RegisterKinds() {
    RegisterLogic<Logic::Bonus_无>();
    RegisterLogic<Logic::Bonus_眩晕>();
    RegisterLogic<Logic::Bonus_连续加成>();
    RegisterLogic<Logic::Bonus_愤怒>();
    RegisterLogic<Logic::Bonus_圣洁庇护>();
    RegisterLogic<Logic::Bonus_诅咒>();
    RegisterLogic<Logic::Bonus_统帅>();
    RegisterLogic<Logic::Bonus_贯通>();
    RegisterLogic<Logic::Bonus_幻影追击>();
    RegisterLogic<Logic::Bonus_圣者之风>();
    // The nine 觉醒 rules follow in the order of their base rules; 无, 坚固 and 屏障 have no such partner
    // in this list.
    RegisterLogic<Logic::Bonus_眩晕_觉醒>();
    RegisterLogic<Logic::Bonus_连续加成_觉醒>();
    RegisterLogic<Logic::Bonus_愤怒_觉醒>();
    RegisterLogic<Logic::Bonus_圣洁庇护_觉醒>();
    RegisterLogic<Logic::Bonus_诅咒_觉醒>();
    RegisterLogic<Logic::Bonus_统帅_觉醒>();
    RegisterLogic<Logic::Bonus_贯通_觉醒>();
    RegisterLogic<Logic::Bonus_幻影追击_觉醒>();
    RegisterLogic<Logic::Bonus_圣者之风_觉醒>();
    RegisterLogic<Logic::Bonus_坚固>();
    RegisterLogic<Logic::Bonus_屏障>();
}

}  // namespace Marovane::Runtime
