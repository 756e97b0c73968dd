#pragma once
// Draws a scene onto a device: every camera in depth order, each clearing (or not) its viewport and
// drawing its renderers sorted by sorting layer, order in layer and scene order, a sorting group
// (SortingGroup) sorted as one renderer with its members in its place.
#include <vector>

namespace engine {

class Graphics;
class RenderDevice;
class Scene;

class SceneRenderer {
public:
    // Called by the platform's Render with the scene, its target and the frame's scaled time.
    static void Render(Scene& scene, RenderDevice& device, Graphics& graphics, double time);
};

}  // namespace engine
