#pragma once
// Registers the UI toolkit's component types under the names templates use.
namespace engine {

class Scene;

void RegisterUiComponents(Scene& scene);

}  // namespace engine
