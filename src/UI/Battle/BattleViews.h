#pragma once
// The components that the duel pages' templates place below their views: entries, icons, the tick
// marks, the effects and the battle audio.
namespace engine {
class Scene;
}

namespace Marovane::Runtime {

void RegisterBattleViews(engine::Scene& scene);

}  // namespace Marovane::Runtime
