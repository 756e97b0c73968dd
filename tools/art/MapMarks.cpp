/*
 * Draws two tile-sized pictures with plain pixel writes and Paint's shapes, and hands them to the
 * caller's Writer, which saves each with its sheet description.
 */
#include "MapMarks.h"

namespace art {

namespace {

Image Shadow() {
    Image img(kTile, kTile);
    // an oval 20 x 6 under the feet, darker in the middle
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 22; ++x) {
            // Pixel centres are tested against an ellipse with radii 11 and 3.5; the shift by (5,
            // 25) ends at column 26 and row 31, the tile's last row.
            const float dx = (x + 0.5f - 11) / 11, dy = (y + 0.5f - 3.5f) / 3.5f, d = dx * dx + dy * dy;
            if (d <= 1) img.at(5 + x, 25 + y) = C(0, 0, 0, d < 0.45f ? 110 : 70);
        }
    return img;
}

Image ActionOver() {
    Image img(kTile, kTile);
    Disc(img, 26, 6, 5.5f, C(24, 24, 32));
    Disc(img, 26, 6, 4.5f, C(150, 150, 160));
    Disc(img, 26, 5.5f, 3.5f, C(186, 186, 196));
    // the check
    Line(img, 23.5f, 6, 25, 8, 1, C(250, 250, 250));
    Line(img, 25, 8, 28.5f, 3.5f, 1, C(250, 250, 250));
    return img;
}

}  // namespace

void WriteMapMarks(Writer& w) {
    w.Sprite("art/unit/unit_shadow.png", Shadow());
    w.Sprite("art/unit/unit_actionover.png", ActionOver());
}

}  // namespace art
