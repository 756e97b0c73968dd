#pragma once
// The entry views that the menu screens' templates place below their own view.
namespace engine {
class Scene;
}

namespace Marovane::Runtime {

void RegisterMenuViews(engine::Scene& scene);

}  // namespace Marovane::Runtime
