#pragma once
// A rect transform's rectangle and space worked out from its parent's, for walks down the object
// tree that would otherwise climb the parents again for every object (the UI raycast). The answers
// are those of RectTransform::rect(), space() and worldRect(), which use the same steps.
#include "engine/ui/RectTransform.h"

namespace engine {

struct RectFrame {
    Rect rect;        // in the object's own space, the pivot at the origin
    RectSpace space;  // the object's own space as seen from the canvas camera's world
};

// `parent` is the frame of the object's parent when that parent has a rect transform, else null.
RectFrame ComputeRectFrame(const RectTransform& t, const RectFrame* parent);
// The same with what a walk down the tree already knows: the object's canvas when it is a canvas
// that places itself (else null), and, for an object whose parent has no rect transform, its
// position() and lossyScale().
RectFrame ComputeRectFrame(const RectTransform& t, const RectFrame* parent, const Canvas* selfPlacing,
                           const Vector3& position, const Vector3& lossyScale);
// The frame's rectangle in world units of the canvas's camera.
Rect WorldRectOf(const RectFrame& f);

}  // namespace engine
