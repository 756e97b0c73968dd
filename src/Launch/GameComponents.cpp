#include "Launch/GameComponents.h"

#include "Feature/GameWorld.h"
#include "Launch/Launch.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Scene.h"

namespace Marovane::Runtime {

void RegisterGameComponents(engine::Scene& scene) {
    scene.RegisterComponent<engine::CanvasGroup>("CanvasGroup");
    scene.RegisterComponent<GameWorld>("GameWorld");
    scene.RegisterComponent<Launch>("Launch");
}

}  // namespace Marovane::Runtime
