/*
 * Ties the menu views' component types to the names under which a scene knows them; each string
 * equals its class name.
 */
#include "UI/Menu/MenuViews.h"

#include "UI/Menu/Mono_Dropdown.h"
#include "UI/Menu/UI_MainMenu_View.h"
#include "UI/Menu/UI_Manual_View.h"
#include "UI/Menu/UI_Setting_View.h"
#include "engine/scene/Scene.h"

namespace Marovane::Runtime {

void RegisterMenuViews(engine::Scene& scene) {
    scene.RegisterComponent<UI_MainMenu_Item_View>("UI_MainMenu_Item_View");
    scene.RegisterComponent<UI_Manual_Skill_View>("UI_Manual_Skill_View");
    scene.RegisterComponent<UI_Manual_Affix_View>("UI_Manual_Affix_View");
    scene.RegisterComponent<UI_Setting_Item_View>("UI_Setting_Item_View");
    // The list and its entry are separate components, because the list works with entry views
    // taken from a pool.
    scene.RegisterComponent<Mono_Dropdown>("Mono_Dropdown");
    scene.RegisterComponent<Mono_Dropdown_Item>("Mono_Dropdown_Item");
}

}  // namespace Marovane::Runtime
