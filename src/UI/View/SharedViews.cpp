/*
 * Registers seven view types with the scene it is given, each under its class name. Nothing is
 * kept here, so the registrations belong to that scene alone.
 */
#include "UI/View/SharedViews.h"

#include "UI/Map/UI_Map_View.h"
#include "UI/Map/UI_RoleStatus_View.h"
#include "UI/Map/UI_Swap_View.h"
#include "UI/View/UI_Details_Item_View.h"
#include "UI/View/UI_Details_Skill_View.h"
#include "UI/View/UI_RoleStatus_Item_View.h"
#include "UI/View/UI_SkillIcon_View.h"
#include "engine/scene/Scene.h"

namespace Marovane::Runtime {

void RegisterSharedViews(engine::Scene& scene) {
    // The compiler checks the type but not the string, so a renamed class needs its string changed
    // by hand, together with any data that uses the name.
    scene.RegisterComponent<UI_SkillIcon_View>("UI_SkillIcon_View");
    scene.RegisterComponent<UI_RoleStatus_Item_View>("UI_RoleStatus_Item_View");
    scene.RegisterComponent<UI_Details_Item_View>("UI_Details_Item_View");
    scene.RegisterComponent<UI_Details_Skill_View>("UI_Details_Skill_View");
    // The map screens' entries and the terrain panel.
    scene.RegisterComponent<UI_TerrainTileInfo_View>("UI_TerrainTileInfo_View");
    scene.RegisterComponent<UI_Swap_Item_View>("UI_Swap_Item_View");
    scene.RegisterComponent<UI_RoleStatus_Skill_View>("UI_RoleStatus_Skill_View");
}

}  // namespace Marovane::Runtime
