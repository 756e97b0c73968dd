/*
 * Turns the animator names into integer hashes at static initialisation and picks one side's
 * widgets from the duel page when a bundle is built. The show states pass the Param_ hashes to the
 * main animator and compare State_ hashes with the short name hash of its current state. Left and
 * right come in pairs because the attacker may stand on either side, so a state chooses by the
 * attacker's isLeft.
 */
#include "Feature/Show/BattleShowData.h"

#include "UI/Battle/UI_Duel_Controller.h"

namespace Marovane::Runtime {

namespace {
int H(const char* name) {
    return engine::Animator::StringToHash(name);
}
}  // namespace

// The names have to match the animator's own character for character: a misspelt name still hashes
// to an int, and comparisons with it just fail.
const int BattleShowData::State_Idle = H("状态_双方待机");
const int BattleShowData::State_Anime = H("状态_开场动画");
const int BattleShowData::State_Run_Left = H("状态_助跑_左");
const int BattleShowData::State_Run_Right = H("状态_助跑_右");
const int BattleShowData::State_Hit_Left = H("状态_命中_左");
const int BattleShowData::State_Hit_Right = H("状态_命中_右");
const int BattleShowData::State_Critical_Left = H("状态_必杀_左");
const int BattleShowData::State_Critical_Right = H("状态_必杀_右");
const int BattleShowData::State_Miss_Left = H("状态_未命中_左");
const int BattleShowData::State_Miss_Right = H("状态_未命中_右");
const int BattleShowData::State_AttackOver_Left = H("状态_攻击结束_左");
const int BattleShowData::State_AttackOver_Right = H("状态_攻击结束_右");
const int BattleShowData::Param_Anime = H("参数_开场动画");
const int BattleShowData::Param_SkillActive_Left = H("参数_技能发动_左");
const int BattleShowData::Param_SkillActive_Right = H("参数_技能发动_右");
const int BattleShowData::Param_Run = H("参数_助跑");
const int BattleShowData::Param_Hit = H("参数_命中");
const int BattleShowData::Param_Critical = H("参数_必杀");
const int BattleShowData::Param_Miss = H("参数_未命中");
const int BattleShowData::Param_AttackOver = H("参数_攻击结束");
const int BattleShowData::Param_BattleOver = H("参数_战斗结束");
const int BattleShowData::Param_Dead_Left = H("参数_死亡_左");
const int BattleShowData::Param_Dead_Right = H("参数_死亡_右");
const int BattleShowData::Param_UI_Close = H("参数_页面关闭");
const int BattleShowData::State_SkillText = H("SkillText");
const int BattleShowData::State_HpText = H("HpText");

BattleShowData::BattleShowData(std::shared_ptr<Role> role, const UI_Duel_View* view, bool isLeft)
    : isLeft(isLeft), role(std::move(role)) {
    // Without a page the side and the unit are still stored and the widget handles stay empty;
    // State_SkillText, for one, tests them before use.
    if (!view) return;
    skillTextAnimator = isLeft ? view->leftSkillAnime : view->rightSkillAnime;
    skillTextMesh = isLeft ? view->leftSkillText : view->rightSkillText;
    hpTextAnimator = isLeft ? view->leftHpAnime : view->rightHpAnime;
    hpTextMesh = isLeft ? view->leftHpText : view->rightHpText;
    skillActiveEffect = isLeft ? view->skillActiveEffectLeft : view->skillActiveEffectRight;
    beHitEffect = isLeft ? view->beHitEffectLeft : view->beHitEffectRight;
}

}  // namespace Marovane::Runtime
