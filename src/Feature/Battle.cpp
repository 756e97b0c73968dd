/*
 * Filters what a battle displays by looking up each affix or skill in its asset table.
 */
#include "Feature/Battle.h"

#include "DataBase/SO_Affix.h"
#include "DataBase/SO_Skill.h"

namespace Marovane::Runtime {

void Battle::AppendIcon(EM_Affix affix) {
    // The variant keeps the enum type, so equal numbers stay distinct.
    if (SO_Affix::DB().At(affix)->isIconDisplay) iconList.emplace_back(affix);
}

void Battle::AppendIcon(EM_Skill skill) {
    if (SO_Skill::DB().At(skill)->isIconDisplay) iconList.emplace_back(skill);
}

void Battle::AppendText(EM_Skill skill) {
    if (SO_Skill::DB().At(skill)->isTextDisplay) textList.push_back(skill);
}

}  // namespace Marovane::Runtime
