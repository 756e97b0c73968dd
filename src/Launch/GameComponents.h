#pragma once
// Registers the game's component types so that templates can name them.
namespace engine {
class Scene;
}

namespace Marovane::Runtime {

void RegisterGameComponents(engine::Scene& scene);

}  // namespace Marovane::Runtime
