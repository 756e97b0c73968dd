#include "engine/platform/WindowPlacement.h"

#include <algorithm>

namespace engine {

ScreenRect PlaceWindow(const ScreenRect& usable, Vector2Int wanted, const WindowFrame& frame) {
    const int roomW = std::max(1, usable.width - frame.left - frame.right);
    const int roomH = std::max(1, usable.height - frame.top - frame.bottom);
    int w = std::max(1, wanted.x), h = std::max(1, wanted.y);
    if (w > roomW || h > roomH) {
        // The game letterboxes whatever it gets, but a window of the wanted shape wastes no pixels.
        // Whole numbers: the side that limits is met exactly.
        if (static_cast<long long>(roomW) * h <= static_cast<long long>(roomH) * w) {
            h = std::clamp(static_cast<int>(static_cast<long long>(h) * roomW / w), 1, roomH);
            w = roomW;
        } else {
            w = std::clamp(static_cast<int>(static_cast<long long>(w) * roomH / h), 1, roomW);
            h = roomH;
        }
    }
    return {usable.x + frame.left + (roomW - w) / 2, usable.y + frame.top + (roomH - h) / 2, w, h};
}

bool LiesInside(const ScreenRect& usable, const ScreenRect& window, const WindowFrame& frame) {
    return window.x - frame.left >= usable.x && window.y - frame.top >= usable.y &&
           window.x + window.width + frame.right <= usable.x + usable.width &&
           window.y + window.height + frame.bottom <= usable.y + usable.height;
}

}  // namespace engine
