#pragma once
// The camp's list entries that its page templates place below their own views.
namespace engine {
class Scene;
}

namespace Marovane::Runtime {

void RegisterCampViews(engine::Scene& scene);

}  // namespace Marovane::Runtime
