/*
 * Makes the component types used inside the duel pages' templates known to a scene by name. It
 * covers parts placed below a page's view, while the views that controllers name as their ViewType
 * are registered through UIControllerRegistry.
 */
#include "UI/Battle/BattleViews.h"

#include "UI/Battle/Mono_BattleAudio.h"
#include "UI/Battle/Mono_ParticleEffect.h"
#include "UI/Battle/UI_Bonus_Icon_View.h"
#include "UI/Battle/UI_CalibrationGraphic.h"
#include "UI/Battle/UI_DuelPrepare_Battle_View.h"
#include "UI/Battle/UI_DuelPrepare_ItemAffix_View.h"
#include "UI/Battle/UI_DuelPrepare_RoleSkill_View.h"
#include "UI/Battle/UI_DuelPrepare_Weapon_View.h"
#include "UI/Battle/UI_Duel_Skill_View.h"
#include "engine/scene/Scene.h"

namespace Marovane::Runtime {

void RegisterBattleViews(engine::Scene& scene) {
    // The string is the name the scene knows the type by, so it has to stay the same when a class
    // is renamed. There is no HasComponentType check here, so call this once per scene.
    scene.RegisterComponent<Mono_BattleAudio>("Mono_BattleAudio");
    scene.RegisterComponent<Mono_ParticleEffect>("Mono_ParticleEffect");
    scene.RegisterComponent<UI_CalibrationGraphic>("UI_CalibrationGraphic");
    scene.RegisterComponent<UI_Duel_Skill_View>("UI_Duel_Skill_View");
    scene.RegisterComponent<UI_Bonus_Icon_View>("UI_Bonus_Icon_View");
    scene.RegisterComponent<UI_DuelPrepare_Weapon_View>("UI_DuelPrepare_Weapon_View");
    scene.RegisterComponent<UI_DuelPrepare_Battle_View>("UI_DuelPrepare_Battle_View");
    scene.RegisterComponent<UI_DuelPrepare_ItemAffix_View>("UI_DuelPrepare_ItemAffix_View");
    scene.RegisterComponent<UI_DuelPrepare_RoleSkill_View>("UI_DuelPrepare_RoleSkill_View");
}

}  // namespace Marovane::Runtime
