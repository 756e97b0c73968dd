#pragma once
// The entry views and detail panels that screen templates place below their own view.
namespace engine {
class Scene;
}

namespace Marovane::Runtime {

void RegisterSharedViews(engine::Scene& scene);

}  // namespace Marovane::Runtime
