/*
 * Registers three list entry view classes with a scene, each under its own class name, so that the
 * scene knows them by those strings.
 */
#include "UI/Camp/CampViews.h"

#include "UI/Camp/UI_Market_Views.h"
#include "UI/Camp/UI_RoleSelect_Role_View.h"
#include "engine/scene/Scene.h"

namespace Marovane::Runtime {

void RegisterCampViews(engine::Scene& scene) {
    scene.RegisterComponent<UI_RoleSelect_Role_View>("UI_RoleSelect_Role_View");
    scene.RegisterComponent<UI_Market_Item_View>("UI_Market_Item_View");
    scene.RegisterComponent<UI_Market_Role_View>("UI_Market_Role_View");
}

}  // namespace Marovane::Runtime
