/*
 * Ties the component names used in templates to C++ types, some directly and the rest through the
 * view groups' own functions. PrepareRuntime calls it before the start-up scene is instantiated,
 * since names must be known by then.
 */
#include "Launch/GameComponents.h"

#include "Feature/GameWorld.h"
#include "Launch/Launch.h"
#include "UI/Battle/BattleViews.h"
#include "UI/Camp/CampViews.h"
#include "UI/Menu/MenuViews.h"
#include "UI/View/SharedViews.h"
#include "UI/View/UI_Role_View.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Scene.h"

namespace Marovane::Runtime {

void RegisterGameComponents(engine::Scene& scene) {
    scene.RegisterComponent<engine::CanvasGroup>("CanvasGroup");
    scene.RegisterComponent<GameWorld>("GameWorld");
    scene.RegisterComponent<Launch>("Launch");
    scene.RegisterComponent<UI_Role_View>("UI_Role_View");
    RegisterSharedViews(scene);
    RegisterMenuViews(scene);
    RegisterBattleViews(scene);
    RegisterCampViews(scene);
}

}  // namespace Marovane::Runtime
