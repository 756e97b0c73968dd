#pragma once
// Where a window goes on its display: wholly inside the display's usable area (its bounds less the
// task bars and docks), its frame included, and centred there; a window wanted larger than that
// area is scaled down, keeping its aspect, until it fits.
#include "engine/core/Math.h"

namespace engine {

// A rectangle of display pixels, origin at the top left of the desktop, y growing downward.
struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const ScreenRect&) const = default;
};

// The decoration a window manager draws around a window's inner area, in pixels.
struct WindowFrame {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The window's inner rectangle for an inner size wanted on a usable area. Called by the window
// backend whenever it opens or sizes a window that is not full screen.
ScreenRect PlaceWindow(const ScreenRect& usable, Vector2Int wanted, const WindowFrame& frame = {});

// Whether an inner rectangle, with its frame, lies wholly inside the usable area.
bool LiesInside(const ScreenRect& usable, const ScreenRect& window, const WindowFrame& frame = {});

}  // namespace engine
