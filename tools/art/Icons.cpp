/*
 * Draws the icons for item kinds, skills, bonuses, affixes and the computer's modes from code
 * instead of picture files. Small helpers paint shapes on a 32 x 32 canvas, and the table in Defs
 * pairs each name with a background colour and a function that layers those shapes. ThingIcon
 * looks up the name, runs the function on an empty canvas, outlines the symbol, lays it on a
 * shaded tile and doubles the result to 64 x 64. Later shapes cover earlier ones, so the order of
 * calls within an entry is part of the picture.
 */
#include "Icons.h"

#include <cmath>
#include <functional>
#include <map>

namespace art {

namespace {

const Color32 kOutline = C(24, 20, 28), kSteel = C(214, 216, 222), kSteelDark = C(140, 144, 152),
              kShine = C(250, 250, 255), kWood = C(150, 100, 52), kWoodDark = C(104, 68, 36),
              kGold = C(240, 196, 70), kGoldDark = C(184, 132, 40), kRed = C(220, 56, 56),
              kRedDark = C(150, 30, 40), kGreen = C(92, 196, 84), kGreenDark = C(44, 120, 52),
              kBlue = C(84, 140, 236), kBlueDark = C(44, 80, 170), kPurple = C(160, 90, 210),
              kPurpleDark = C(96, 50, 140), kWhite = C(246, 244, 236), kPaper = C(236, 226, 196),
              kCyan = C(120, 220, 236), kOrange = C(246, 150, 50), kPink = C(240, 120, 160);

using Draw = std::function<void(Image&)>;

// ---- the pieces symbols are made of (32 x 32 canvas, y down) ----

// A blade from the hilt (hx, hy) to the tip (tx, ty), with its guard and grip.
void Sword(Image& g, float hx, float hy, float tx, float ty, Color32 blade = kSteel) {
    // The unit vector (ux, uy) points from hilt to tip, and (-uy, ux) lies across it for the
    // guard. The two points must differ, because their distance is the divisor. From (10, 22) to
    // (27, 5) the vector is about (0.71, -0.71), which puts the pommel, 6 behind the hilt, near
    // (5.8, 26.2).
    const float dx = tx - hx, dy = ty - hy, len = std::sqrt(dx * dx + dy * dy), ux = dx / len, uy = dy / len;
    Line(g, hx, hy, tx, ty, 3, blade);
    Line(g, hx + ux, hy + uy, tx - ux * 2, ty - uy * 2, 1, kShine);
    Line(g, hx - uy * 4, hy + ux * 4, hx + uy * 4, hy - ux * 4, 2, kGold);
    Line(g, hx, hy, hx - ux * 5, hy - uy * 5, 2, kWood);
    Disc(g, hx - ux * 6, hy - uy * 6, 1.5f, kGold);
}

// The shaft ends 9 pixels before the tip so that the steel head can taper to a point in front of
// it. The gold ring lies across the shaft where the head begins. Butt and tip must not coincide.
void Lance(Image& g, float bx, float by, float tx, float ty) {
    const float dx = tx - bx, dy = ty - by, len = std::sqrt(dx * dx + dy * dy), ux = dx / len, uy = dy / len;
    Line(g, bx, by, tx - ux * 9, ty - uy * 9, 3, kWood);
    Line(g, tx - ux * 11 - uy * 3, ty - uy * 11 + ux * 3, tx - ux * 11 + uy * 3, ty - uy * 11 - ux * 3, 2, kGold);
    for (int i = 0; i < 11; ++i) {
        // The head is a row of discs, from 11 pixels before the tip to 1 before it. Their radius
        // swells from 2.0 to 4.1 over the first four and then shrinks by 0.55 a step to 0.8 at the
        // last.
        const float w = i < 4 ? 2.0f + i * 0.7f : 4.1f - (i - 4) * 0.55f;
        Disc(g, tx - ux * (11 - i), ty - uy * (11 - i), std::max(0.7f, w), kSteel);
    }
    Line(g, tx - ux * 9, ty - uy * 9, tx - ux, ty - uy, 1, kShine);
}

void Axe(Image& g, float bx, float by, float tx, float ty) {
    Line(g, bx, by, tx, ty, 3, kWood);
    const float dx = tx - bx, dy = ty - by, len = std::sqrt(dx * dx + dy * dy), ux = dx / len, uy = dy / len;
    // The head is centred 5 pixels back from the end of the haft. The normal (uy, -ux) picks the
    // side for the blade: for a haft rising to the right, as in the item icon, that is the upper
    // left.
    const float cx = tx - ux * 5, cy = ty - uy * 5, nx = uy, ny = -ux;  // the blade's side
    for (int y = -13; y <= 13; ++y)
        for (int x = -13; x <= 13; ++x) {
            const float side = x * nx + y * ny, along = x * ux + y * uy;
            // The blade flares with its distance from the haft, from about 3.3 to either side at
            // side 1 towards 11.3 at side 11. The limit of 140 on the squared distance, a radius
            // of nearly 12, cuts the far corners into a curve.
            if (side >= 1 && side <= 11 && std::fabs(along) <= 2.5f + side * 0.8f && x * x + y * y <= 140) {
                const int px = int(cx + x), py = int(cy + y);
                if (g.Contains(px, py)) g.at(px, py) = side > 9 ? kShine : kSteel;
            }
        }
}

void Bow(Image& g) {
    for (int y = 3; y <= 28; ++y) {
        // t runs from -1 at row 3 to 1 at row 28, so the parabola starts and ends at x = 9 and
        // bulges to almost 18 in the middle. The string at x = 10 joins the two ends.
        const float t = (y - 15.5f) / 12.5f, x = 9 + 9 * (1 - t * t);
        Fill(g, int(x), y, 2, 1, y < 6 || y > 25 ? kWoodDark : kWood);
    }
    Line(g, 10, 3, 10, 28, 1, kWhite);
    Line(g, 6, 16, 27, 16, 1, kWoodDark);
    Line(g, 23, 13, 28, 16, 1, kSteel), Line(g, 23, 19, 28, 16, 1, kSteel);
    Line(g, 5, 14, 8, 16, 1, kRed), Line(g, 5, 18, 8, 16, 1, kRed);
}

// The darker back goes first and shows as a rim around the cover, and the strip of pages covers
// the lower edge. Callers that want a quill or a star on the book must add it afterwards.
void Book(Image& g, Color32 cover, Color32 mark) {
    Fill(g, 7, 5, 19, 23, Shade(cover, -40));
    Fill(g, 8, 5, 18, 21, cover);
    Fill(g, 9, 25, 17, 3, kPaper);
    Fill(g, 8, 5, 3, 21, Shade(cover, -25));
    Fill(g, 14, 10, 8, 1, mark), Fill(g, 14, 18, 8, 1, mark);
    Disc(g, 18, 14, 2.5f, mark);
}

void Staff(Image& g) {
    Line(g, 9, 29, 21, 9, 2, kWood);
    Disc(g, 22.5f, 7.5f, 5, kGold);
    Disc(g, 22.5f, 7.5f, 3, kCyan);
    Disc(g, 21.5f, 6.5f, 1, kShine);
    Line(g, 16, 8, 18, 12, 1, kGoldDark), Line(g, 27, 12, 25, 14, 1, kGoldDark);
}

void Potion(Image& g, Color32 liquid) {
    Fill(g, 14, 3, 5, 3, kWood);
    Fill(g, 13, 6, 7, 5, C(200, 230, 240));
    Disc(g, 16.5f, 19, 9, C(200, 230, 240));
    Disc(g, 16.5f, 20, 7.5f, liquid);
    // Painting glass over the top of the liquid gives it a flat surface: the disc of liquid begins
    // near row 12, but nothing of it shows above row 17 inside this band.
    Fill(g, 10, 14, 14, 3, C(200, 230, 240));
    Disc(g, 13, 17, 1.5f, kShine);
}

void Seed(Image& g) {
    Disc(g, 16, 21, 7, C(150, 104, 60));
    Disc(g, 16, 17, 5, C(150, 104, 60));
    Disc(g, 14, 18, 2, C(196, 150, 96));
    Line(g, 16, 12, 16, 5, 2, kGreenDark);
    Disc(g, 12, 6, 3, kGreen), Disc(g, 20, 5, 3, kGreen);
}

void ShieldShape(Image& g, float cx, float cy, float r, Color32 face, Color32 rim) {
    for (int y = int(cy - r); y <= int(cy + r * 1.2f); ++y)
        for (int x = int(cx - r); x <= int(cx + r); ++x) {
            // Works in units of r from the centre. Above 0.2 the sides are straight, and below it
            // the half-width shrinks from 1 to 0 at 1.2, which is why the outer loop runs to r *
            // 1.2. With cy 14 and r 10 the taper starts at 16 and the point lies at 26.
            const float dx = (x + 0.5f - cx) / r, dy = (y + 0.5f - cy) / r;
            const bool in = dy < 0.2f ? std::fabs(dx) <= 1 && dy >= -1 : std::fabs(dx) <= 1 - (dy - 0.2f) / 1.0f;
            // The same shape with limits of 0.8. It lies inside the first one, and the difference
            // between them becomes the rim.
            const bool inner = dy < 0.2f ? std::fabs(dx) <= 0.8f && dy >= -0.8f
                                         : std::fabs(dx) <= 0.8f - (dy - 0.2f) / 1.0f;
            if (in && g.Contains(x, y)) g.at(x, y) = inner ? face : rim;
        }
}

void Star(Image& g, float cx, float cy, float r, Color32 c, int points = 5) {
    for (int y = int(cy - r) - 1; y <= int(cy + r) + 1; ++y)
        for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy, d = std::sqrt(dx * dx + dy * dy);
            // The added quarter turn makes the angle 0 straight up, so one point of the star is
            // always on top. k is 1 at a point and 0 halfway between two, which moves the edge
            // between r and 0.45 r.
            const float a = std::atan2(dy, dx) + 1.5708f;
            const float k = 0.5f + 0.5f * std::cos(a * points);
            if (d <= r * (0.45f + 0.55f * k) && g.Contains(x, y)) g.at(x, y) = c;
        }
}

void Heart(Image& g, float cx, float cy, float r, Color32 c) {
    Disc(g, cx - r * 0.5f, cy - r * 0.2f, r * 0.55f, c);
    Disc(g, cx + r * 0.5f, cy - r * 0.2f, r * 0.55f, c);
    for (int y = 0; y <= int(r); ++y) {
        // The rows narrow from r to 0 on each side, so with r = 7 the first is 15 pixels wide and
        // the last a single one. The two lobes above overlap the widest rows.
        const int half = int(r * (1 - float(y) / r));
        Fill(g, int(cx) - half, int(cy) + y, 2 * half + 1, 1, c);
    }
}

void Cross(Image& g, float cx, float cy, int arm, int w, Color32 c) {
    Fill(g, int(cx) - arm, int(cy) - w / 2, 2 * arm + 1, w, c);
    Fill(g, int(cx) - w / 2, int(cy) - arm, w, 2 * arm + 1, c);
}

void Arrow(Image& g, float x0, float y0, float x1, float y1, Color32 c, int w = 2) {
    const float dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy), ux = dx / len, uy = dy / len;
    // The shaft stops 3 pixels short so that its blunt end does not hide the point. The head is
    // six strokes across the direction, growing from nothing at the tip to 4 on each side at 5
    // pixels back. Start and end must differ.
    Line(g, x0, y0, x1 - ux * 3, y1 - uy * 3, w, c);
    for (int i = 0; i < 6; ++i) {
        const float bx = x1 - ux * i, by = y1 - uy * i, h = i * 0.8f;
        Line(g, bx - uy * h, by + ux * h, bx + uy * h, by - ux * h, 1, c);
    }
}

void Flame(Image& g, float cx, float cy, float r, Color32 outer, Color32 inner) {
    // The second layer is the same flame at 55 percent in the inner colour, painted over the
    // first. Each layer is a round base with a column that narrows to nothing at the top.
    for (int layer = 0; layer < 2; ++layer) {
        const float rr = layer ? r * 0.55f : r;
        const Color32 c = layer ? inner : outer;
        Disc(g, cx, cy + rr * 0.3f, rr * 0.75f, c);
        for (int y = 0; y < int(rr * 1.4f); ++y) {
            const float t = float(y) / (rr * 1.4f), half = rr * 0.75f * (1 - t);
            // The sideways shift follows the sine from 0 to 3 radians, so the flame leans right at
            // mid height and comes almost back over its base at the tip.
            const float sway = std::sin(t * 3.0f) * rr * 0.25f;
            Fill(g, int(cx - half + sway), int(cy + rr * 0.3f - y), int(2 * half) + 1, 1, c);
        }
    }
}

void Swirl(Image& g, float cx, float cy, float r, Color32 c) {
    for (int i = 0; i < 90; ++i) {
        // Ninety dabs at 0.12 radians each make about 1.7 turns, while the distance grows from
        // 0.15 r to 1.04 r. The dabs overlap into a line, and the factor 0.8 flattens the spiral.
        const float a = i * 0.12f, d = r * (0.15f + i / 100.0f);
        const float x = cx + std::cos(a) * d, y = cy + std::sin(a) * d * 0.8f;
        Fill(g, int(x), int(y), 2, 2, c);
    }
}

void Wing(Image& g, float cx, float cy, bool right, Color32 c) {
    const float s = right ? 1.f : -1.f;
    // The four feathers reach 12, 10, 8 and 6 pixels outwards and each tip is 5 lower than the one
    // before. Their widths are 3, 3, 2 and 2, because k / 2 is an integer division.
    for (int k = 0; k < 4; ++k)
        Line(g, cx, cy + k * 2, cx + s * (12 - k * 2), cy - 8 + k * 5, 3 - k / 2, k % 2 ? Shade(c, -30) : c);
}

void Bolt(Image& g, float x, float y, float s, Color32 c) {
    const float pts[6][2] = {{4, -10}, {-2, 0}, {2, 0}, {-4, 10}, {6, -2}, {1, -2}};
    // Three strokes zigzag downwards, from 10 above the centre to 10 below at s = 1. Scaling moves
    // the points but not the stroke width or the small shifts of 3 and 2 at the joints.
    Line(g, x + pts[0][0] * s, y + pts[0][1] * s, x + pts[1][0] * s, y + pts[1][1] * s, 3, c);
    Line(g, x + pts[1][0] * s, y + pts[1][1] * s, x + pts[2][0] * s + 3, y + pts[2][1] * s, 3, c);
    Line(g, x + pts[2][0] * s + 2, y + pts[2][1] * s, x + pts[3][0] * s, y + pts[3][1] * s, 3, c);
}

void Eye(Image& g, float cx, float cy, Color32 iris) {
    for (int y = -6; y <= 6; ++y) {
        // The root gives a rounded outline and the second factor draws it out to pointed corners:
        // half is 12 in the middle row and 1 at the top and bottom. Dividing by 40 keeps the root
        // real up to y = 6, where the square is 36.
        const int half = int(12 * std::sqrt(1 - (y * y) / 40.0f) * (1 - std::fabs(y) / 9.0f));
        Fill(g, int(cx) - half, int(cy) + y, 2 * half + 1, 1, kWhite);
    }
    Disc(g, cx + 0.5f, cy + 0.5f, 4.5f, iris);
    Disc(g, cx + 0.5f, cy + 0.5f, 2, kOutline);
    Disc(g, cx - 1, cy - 1, 1, kShine);
}

// Sockets, nose and the gaps between the teeth are opaque dark paint, not holes, so a flame behind
// the skull does not shine through them.
void Skull(Image& g, float cx, float cy, Color32 bone) {
    Disc(g, cx, cy - 2, 8, bone);
    Fill(g, int(cx) - 5, int(cy) + 4, 11, 5, bone);
    Disc(g, cx - 3.5f, cy - 1, 2.5f, kOutline), Disc(g, cx + 3.5f, cy - 1, 2.5f, kOutline);
    Fill(g, int(cx) - 1, int(cy) + 2, 2, 2, kOutline);
    for (int x = -4; x <= 4; x += 2) Fill(g, int(cx) + x, int(cy) + 6, 1, 3, kOutline);
}

void Flag(Image& g, Color32 cloth) {
    Line(g, 8, 4, 8, 29, 2, kWoodDark);
    Disc(g, 8.5f, 3.5f, 2, kGold);
    for (int y = 0; y < 12; ++y) {
        // The width switches between 18 and 17 every three rows, which reads as a ripple. The last
        // three rows lose 1, 2 and 3 pixels more, so the bottom row is 17 - 3 = 14 wide.
        const int w = 18 - (y % 6 < 3 ? 0 : 1);
        Fill(g, 10, 6 + y, w - (y > 8 ? (y - 8) : 0), 1, y < 2 ? Shade(cloth, 30) : cloth);
    }
    Star(g, 18, 11.5f, 3.5f, kGold);
}

void Fist(Image& g) {
    Fill(g, 9, 10, 15, 13, C(232, 188, 140));
    for (int k = 0; k < 4; ++k) Fill(g, 9 + k * 4, 9, 3, 2, C(246, 206, 160)), Fill(g, 12 + k * 4, 10, 1, 6, C(196, 150, 110));
    Fill(g, 6, 15, 5, 6, C(232, 188, 140));
    Fill(g, 11, 23, 11, 6, kRed);
}

void Coin(Image& g, float cx, float cy, float r) {
    Disc(g, cx, cy, r, kGoldDark);
    Disc(g, cx - 0.5f, cy - 0.5f, r - 1.5f, kGold);
    Fill(g, int(cx) - 1, int(cy - r * 0.5f), 2, int(r), kGoldDark);
}

void Die(Image& g, int x, int y, int s, int pips) {
    Fill(g, x, y, s, s, kWhite);
    Fill(g, x, y + s - 2, s, 2, C(200, 196, 186));
    // Pips sit at one, two or three quarters of the side. For s = 14 a quarter is 3, so the die at
    // x = 15 has its columns at 17, 20 and 23. The value pips indexes both tables and must lie
    // between 0 and 6.
    const int q = s / 4;
    const int pos[6][2] = {{1, 1}, {3, 3}, {3, 1}, {1, 3}, {2, 2}, {1, 2}};
    const int use[7][6] = {{}, {4}, {0, 1}, {0, 4, 1}, {0, 1, 2, 3}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 5}};
    const int count[7] = {0, 1, 2, 3, 4, 5, 5};
    for (int i = 0; i < count[pips]; ++i)
        Fill(g, x + pos[use[pips][i]][0] * q - 1, y + pos[use[pips][i]][1] * q - 1, 2, 2, kRedDark);
}

void Lock(Image& g, float cx, float cy) {
    Disc(g, cx, cy - 4, 5, kSteelDark);
    // The shackle is a disc with its middle taken out again. For that, Disc and Fill must store
    // the transparent colour and not blend it, and anything drawn earlier under the hole
    // disappears with it. The two bars then bring the sides down to the body.
    Disc(g, cx, cy - 4, 3, C(0, 0, 0, 0));
    Fill(g, int(cx) - 3, int(cy) - 4, 7, 4, C(0, 0, 0, 0));
    Fill(g, int(cx) - 5, int(cy) - 4, 2, 4, kSteelDark), Fill(g, int(cx) + 4, int(cy) - 4, 2, 4, kSteelDark);
    Fill(g, int(cx) - 7, int(cy), 15, 11, kGold);
    Fill(g, int(cx) - 7, int(cy) + 8, 15, 3, kGoldDark);
    Fill(g, int(cx) - 1, int(cy) + 3, 3, 5, kOutline);
}

void Spider(Image& g) {
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 4; ++k) {
            const float y = 13 + k * 2.5f;
            // Each leg is a thigh and a shin that meet 8 pixels from the middle. The first pair
            // rises from row 13 to a knee at 9, while the last goes down from 20.5 to 22.5, so the
            // legs spread like a fan.
            Line(g, 16, y, 16 + side * 8, y - 4 + k * 2, 1, kOutline);
            Line(g, 16 + side * 8, y - 4 + k * 2, 16 + side * 12, y + 2 + k * 3, 1, kOutline);
        }
    Disc(g, 16, 19, 5.5f, C(40, 30, 44));
    Disc(g, 16, 12, 3.5f, C(40, 30, 44));
    Fill(g, 15, 17, 2, 5, kRed), Fill(g, 14, 19, 4, 1, kRed);
}

void Rose(Image& g) {
    Line(g, 16, 30, 16, 15, 2, kGreenDark);
    Disc(g, 12, 23, 2.5f, kGreen), Disc(g, 20, 21, 2.5f, kGreen);
    Disc(g, 16, 11, 7, kRed);
    Swirl(g, 16, 11, 6, kRedDark);
    Disc(g, 14, 9, 1.5f, kPink);
}

void Boot(Image& g, float x, float y) {
    Fill(g, int(x), int(y), 8, 12, kWood);
    Fill(g, int(x), int(y) + 10, 14, 5, kWood);
    Fill(g, int(x), int(y) + 14, 15, 2, kWoodDark);
    Fill(g, int(x), int(y), 8, 2, kWoodDark);
}

void Halo(Image& g, float cx, float cy, float rx, Color32 c) {
    for (int i = 0; i < 64; ++i) {
        // Sixty-four steps make one full turn. The height is only 0.35 of the width, so the ring
        // looks tilted towards the viewer: a radius of 11 reaches less than 4 up and down.
        const float a = i * 6.2832f / 64;
        Fill(g, int(cx + std::cos(a) * rx), int(cy + std::sin(a) * rx * 0.35f), 2, 2, c);
    }
}

void Bubble(Image& g, float cx, float cy, float r, Color32 c) {
    for (int y = int(cy - r) - 1; y <= int(cy + r) + 1; ++y)
        for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy, d = std::sqrt(dx * dx + dy * dy);
            // Paints just the outer 2 pixels of the disc and leaves the inside alone, apart from
            // the highlight. Ban and Target rely on this to keep what lies within the ring
            // visible.
            if (d <= r && d >= r - 2 && g.Contains(x, y)) g.at(x, y) = c;
        }
    Line(g, cx - r * 0.55f, cy - r * 0.2f, cx - r * 0.2f, cy - r * 0.55f, 2, kShine);
}

void Crack(Image& g, float x, float y) {
    Line(g, x, y, x + 3, y + 5, 1, kOutline);
    Line(g, x + 3, y + 5, x - 1, y + 9, 1, kOutline);
    Line(g, x - 1, y + 9, x + 2, y + 15, 1, kOutline);
    Line(g, x + 3, y + 5, x + 7, y + 7, 1, kOutline);
}

// Has to be called after the symbol it forbids, since the slash must cross over it.
void Ban(Image& g) {  // a red ring and slash over what is countered
    Bubble(g, 16, 16, 13, kRed);
    Line(g, 7, 25, 25, 7, 3, kRed);
}

void Ghost(Image& g, float hx, float hy, float tx, float ty) {
    // The after-image gets a canvas of its own so that the tint touches nothing already drawn on
    // g. It is shifted 5 left and 3 down, and the real sword is painted over it.
    Image shade(32, 32);
    Sword(shade, hx - 5, hy + 3, tx - 5, ty + 3, kCyan);
    // Halving and then adding moves every colour towards pale blue and cannot pass 255: the
    // largest results are 187, 227 and 247. Gold (240, 196, 70) becomes (180, 198, 155), so the
    // guard can still be made out.
    for (auto& p : shade.pixels)
        if (p.a) p = C(p.r / 2 + 60, p.g / 2 + 100, p.b / 2 + 120, 255);
    Paste(g, shade, 0, 0);
    Sword(g, hx, hy, tx, ty);
}

void Horseshoe(Image& g) {
    for (int i = 0; i <= 40; ++i) {
        // The angle covers 5 to 95 percent of a half turn. Since y grows downwards, the curve
        // hangs from both ends like a U, with the opening at the top.
        const float a = 3.1416f * (0.05f + 0.9f * i / 40.0f);
        Fill(g, int(16 - std::cos(a) * 9), int(13 - std::sin(a) * -9) - 2, 3, 3, kSteel);
    }
    for (int k = 0; k < 3; ++k) Fill(g, 9 + k * 6, 14 + (k == 1 ? 6 : 0), 2, 2, kOutline);
}

void Helmet(Image& g) {
    Disc(g, 16, 16, 9, kSteel);
    Fill(g, 7, 16, 19, 9, kSteel);
    Fill(g, 10, 16, 13, 2, kOutline);
    Fill(g, 15, 18, 3, 7, kOutline);
    Fill(g, 20, 9, 3, 14, kSteelDark);
}

void Gem(Image& g, Color32 c) {
    // The upper part widens from 9 to 23 pixels and the lower part starts at 23 in the same
    // column, 5, so they meet without a step. It then narrows to a single pixel at row 25.
    for (int y = 0; y < 8; ++y) Fill(g, 16 - 4 - y, 6 + y, 9 + 2 * y, 1, y < 3 ? Shade(c, 50) : c);
    for (int y = 0; y < 12; ++y) Fill(g, 16 - 11 + y, 14 + y, 23 - 2 * y, 1, y % 3 == 0 ? Shade(c, -30) : Shade(c, -10));
    Line(g, 10, 13, 16, 26, 1, Shade(c, 40));
    Fill(g, 12, 8, 2, 2, kShine);
}

void Emblem(Image& g) {
    ShieldShape(g, 16, 14, 11, kGold, kGoldDark);
    Star(g, 16, 14, 6, kRed);
    Fill(g, 6, 26, 4, 5, kBlue), Fill(g, 22, 26, 4, 5, kBlue);
}

void Burst(Image& g, float cx, float cy, float r, Color32 c, Color32 core) {
    Star(g, cx, cy, r, c, 8);
    Star(g, cx, cy, r * 0.55f, core, 8);
}

void Target(Image& g) {
    Bubble(g, 16, 16, 12, kRed);
    Bubble(g, 16, 16, 7, kWhite);
    Disc(g, 16, 16, 2.5f, kRed);
    Fill(g, 15, 1, 2, 6, kWhite), Fill(g, 15, 25, 2, 6, kWhite), Fill(g, 1, 15, 6, 2, kWhite),
        Fill(g, 25, 15, 6, 2, kWhite);
}

void Exclaim(Image& g) {
    Fill(g, 13, 4, 6, 16, kGold);
    Fill(g, 14, 4, 2, 15, C(255, 236, 140));
    Fill(g, 13, 23, 6, 6, kGold);
}

void Tower(Image& g) {
    Fill(g, 9, 10, 14, 19, C(170, 164, 156));
    for (int x = 8; x < 24; x += 5) Fill(g, x, 5, 4, 5, C(170, 164, 156));
    Fill(g, 14, 21, 4, 8, kWoodDark);
    Fill(g, 19, 10, 4, 19, C(130, 124, 118));
    Fill(g, 12, 13, 2, 4, kOutline);
}

// ---- the icons ----
struct IconDef {
    // The colour of the tile tells the group of the icon, which matters because some skills and
    // bonuses share a symbol.
    Color32 back;
    Draw draw;
};

const Color32 kItemBack = C(92, 64, 40), kSkillBack = C(40, 56, 110), kBonusBack = C(88, 44, 104),
              kAffixBack = C(28, 92, 96), kRobotBack = C(110, 36, 40);

// Built on the first call and kept for the rest of the run. The keys are what remains of an
// address after its icon_ prefix, so a new entry needs its group in the name, such as skill_ or
// bonus_. The functions capture nothing and expect an empty 32 x 32 canvas.
const std::map<std::string, IconDef>& Defs() {
    static const std::map<std::string, IconDef> defs = {
        // item kinds
        {"itemtype_无", {kItemBack, [](Image& g) { Bubble(g, 16, 16, 9, kSteelDark); }}},
        {"itemtype_剑", {kItemBack, [](Image& g) { Sword(g, 10, 22, 27, 5); }}},
        {"itemtype_枪", {kItemBack, [](Image& g) { Lance(g, 4, 28, 28, 4); }}},
        {"itemtype_斧", {kItemBack, [](Image& g) { Axe(g, 7, 28, 24, 6); }}},
        {"itemtype_弓", {kItemBack, [](Image& g) { Bow(g); }}},
        {"itemtype_魔法书", {kItemBack, [](Image& g) { Book(g, kRedDark, kGold); }}},
        {"itemtype_治疗法杖", {kItemBack, [](Image& g) { Staff(g); }}},
        {"itemtype_药剂", {kItemBack, [](Image& g) { Potion(g, kRed); }}},
        {"itemtype_种子", {kItemBack, [](Image& g) { Seed(g); }}},
        {"itemtype_转职纹章", {kItemBack, [](Image& g) { Emblem(g); }}},
        {"itemtype_记忆之书",
         {kItemBack,
          [](Image& g) {
              Book(g, kBlueDark, kCyan);
              Line(g, 22, 2, 28, 12, 2, kWhite);  // a quill
          }}},
        {"itemtype_技能书",
         {kItemBack,
          [](Image& g) {
              Book(g, kPurpleDark, kGold);
              Star(g, 18, 14, 4, kGold);
          }}},
        {"itemtype_经验宝石", {kItemBack, [](Image& g) { Gem(g, C(90, 210, 120)); }}},
        // skills
        {"skill_二连击",
         {kSkillBack,
          [](Image& g) {
              Sword(g, 9, 24, 22, 4);
              Sword(g, 17, 27, 29, 10);
          }}},
        {"skill_连舞",
         {kSkillBack,
          [](Image& g) {
              Swirl(g, 16, 17, 14, kCyan);
              Sword(g, 11, 21, 25, 6);
          }}},
        {"skill_行云流水",
         {kSkillBack,
          [](Image& g) {
              Disc(g, 11, 14, 5, kWhite), Disc(g, 18, 11, 6, kWhite), Disc(g, 24, 15, 4, kWhite);
              Fill(g, 8, 15, 20, 4, kWhite);
              for (int k = 0; k < 3; ++k) Line(g, 4 + k * 3, 23 + k * 2, 26 - k * 2, 23 + k * 2, 1, kCyan);
          }}},
        {"skill_破甲",
         {kSkillBack,
          [](Image& g) {
              // The crack lies on the shield and the blade crosses both, so these three must stay
              // in this order.
              ShieldShape(g, 16, 14, 11, kSteel, kSteelDark);
              Crack(g, 14, 4);
              Sword(g, 6, 28, 27, 7, kShine);
          }}},
        {"skill_铁壁",
         {kSkillBack,
          [](Image& g) {
              // Bricks are 7 x 5 on a grid of 8 x 6, which leaves one-pixel joints. Odd rows shift
              // by 4, half a brick, and their last one ends at column 30.
              for (int r = 0; r < 4; ++r)
                  for (int c = 0; c < 3; ++c) Fill(g, 4 + c * 8 + (r % 2) * 4, 5 + r * 6, 7, 5, kSteel);
              ShieldShape(g, 16, 15, 8, kBlue, kSteelDark);
          }}},
        {"skill_格挡",
         {kSkillBack,
          [](Image& g) {
              Sword(g, 22, 26, 30, 2);
              ShieldShape(g, 13, 14, 10, kBlue, kSteel);
          }}},
        {"skill_眩晕攻击",
         {kSkillBack,
          [](Image& g) {
              Halo(g, 16, 9, 11, kGold);
              Star(g, 7, 8, 3.5f, kGold), Star(g, 25, 10, 3.5f, kGold), Star(g, 16, 5, 3, kWhite);
              // Comes last so that the fist hides the lower part of the ring and the stars seem to
              // circle behind it.
              Fist(g);
          }}},
        {"skill_必杀", {kSkillBack, [](Image& g) { Burst(g, 16, 16, 14, kOrange, kGold); Sword(g, 10, 22, 25, 7, kShine); }}},
        {"skill_亢奋", {kSkillBack, [](Image& g) { Flame(g, 16, 19, 11, kOrange, kGold); }}},
        {"skill_一击脱离",
         {kSkillBack,
          [](Image& g) {
              Sword(g, 16, 14, 29, 3);
              Arrow(g, 24, 24, 3, 24, kGreen, 3);
          }}},
        {"skill_圣者之风",
         {kSkillBack,
          [](Image& g) {
              Swirl(g, 16, 17, 14, kCyan);
              Cross(g, 16, 16, 6, 4, kGreen);
          }}},
        {"skill_统帅", {kSkillBack, [](Image& g) { Flag(g, kRed); }}},
        {"skill_先制攻击",
         {kSkillBack,
          [](Image& g) {
              Bolt(g, 12, 16, 1.2f, kGold);
              Arrow(g, 14, 26, 30, 26, kWhite, 2), Arrow(g, 16, 6, 30, 6, kWhite, 2);
          }}},
        {"skill_暴走", {kSkillBack, [](Image& g) { Flame(g, 16, 20, 12, kRed, kOrange); Skull(g, 16, 17, C(236, 228, 210)); }}},
        {"skill_韧性",
         {kSkillBack,
          [](Image& g) {
              ShieldShape(g, 16, 13, 12, kSteel, kSteelDark);
              Heart(g, 16, 13, 7, kRed);
          }}},
        {"skill_夹击",
         {kSkillBack,
          [](Image& g) {
              Arrow(g, 2, 16, 13, 16, kGold, 3);
              Arrow(g, 30, 16, 19, 16, kGold, 3);
              Disc(g, 16, 16, 2, kRed);
          }}},
        {"skill_加倍奉还",
         {kSkillBack,
          [](Image& g) {
              ShieldShape(g, 9, 14, 7, kBlue, kSteel);
              Arrow(g, 18, 9, 30, 4, kRed, 2), Arrow(g, 18, 17, 30, 17, kRed, 2), Arrow(g, 18, 25, 30, 29, kRed, 2);
          }}},
        {"skill_贯通",
         {kSkillBack,
          [](Image& g) {
              ShieldShape(g, 16, 14, 9, kSteel, kSteelDark);
              Crack(g, 13, 6);
              Lance(g, 2, 30, 30, 2);
          }}},
        {"skill_集中攻击", {kSkillBack, [](Image& g) { Target(g); }}},
        {"skill_连续加成",
         {kSkillBack,
          [](Image& g) {
              // Three arrows, 16 pixels long and 9 apart, each starting 3 pixels higher than the
              // one before, so they climb to the right.
              for (int k = 0; k < 3; ++k) Arrow(g, 6 + k * 9, 28 - k * 3, 6 + k * 9, 12 - k * 3, kGreen, 3);
          }}},
        {"skill_女士杀手", {kSkillBack, [](Image& g) { Rose(g); }}},
        {"skill_黑寡妇", {kSkillBack, [](Image& g) { Spider(g); }}},
        {"skill_造化弄人",
         {kSkillBack,
          [](Image& g) {
              Die(g, 3, 6, 14, 5);
              Die(g, 15, 14, 14, 3);
          }}},
        {"skill_圣洁庇护",
         {kSkillBack,
          [](Image& g) {
              ShieldShape(g, 16, 17, 10, kWhite, kGold);
              Cross(g, 16, 16, 4, 2, kGold);
              Halo(g, 16, 4, 9, kGold);
          }}},
        {"skill_幻影追击", {kSkillBack, [](Image& g) { Ghost(g, 13, 24, 28, 6); }}},
        {"skill_连击封印",
         {kSkillBack,
          [](Image& g) {
              // The swords go first because the lock is meant to lie over their crossing, and its
              // shackle clears the pixels inside it.
              Sword(g, 6, 18, 18, 3), Sword(g, 26, 18, 14, 3);
              Lock(g, 16, 19);
          }}},
        {"skill_财宝猎手",
         {kSkillBack,
          [](Image& g) {
              Coin(g, 11, 20, 7), Coin(g, 21, 21, 7), Coin(g, 16, 13, 7);
          }}},
        // bonuses
        {"bonus_眩晕",
         {kBonusBack,
          [](Image& g) {
              Halo(g, 16, 16, 12, kGold);
              Star(g, 5, 15, 4, kGold), Star(g, 27, 17, 4, kGold), Star(g, 16, 10, 3.5f, kWhite), Star(g, 16, 22, 3.5f, kWhite);
          }}},
        {"bonus_连续加成",
         {kBonusBack,
          [](Image& g) {
              for (int k = 0; k < 3; ++k) Arrow(g, 6 + k * 9, 28 - k * 3, 6 + k * 9, 12 - k * 3, kGreen, 3);
              Fill(g, 2, 29, 28, 2, kGold);
          }}},
        {"bonus_愤怒",
         {kBonusBack,
          [](Image& g) {
              for (int k = 0; k < 4; ++k) {
                  // k % 2 picks the column and k / 2 the row, so the four crosses stand at the
                  // corners of a square from 10 to 22.
                  const float cx = k % 2 ? 22 : 10, cy = k / 2 ? 22 : 10;
                  Line(g, cx - 4, cy, cx + 4, cy, 3, kRed), Line(g, cx, cy - 4, cx, cy + 4, 3, kRed);
              }
              Disc(g, 16, 16, 3, kRed);
          }}},
        {"bonus_圣洁庇护",
         {kBonusBack,
          [](Image& g) {
              ShieldShape(g, 16, 17, 10, kWhite, kGold);
              Cross(g, 16, 16, 4, 2, kGold);
              Halo(g, 16, 4, 9, kGold);
          }}},
        {"bonus_诅咒",
         {kBonusBack,
          [](Image& g) {
              Flame(g, 16, 19, 12, kPurple, C(200, 150, 240));
              Skull(g, 16, 18, C(210, 200, 220));
          }}},
        {"bonus_统帅", {kBonusBack, [](Image& g) { Flag(g, kBlue); }}},
        {"bonus_贯通",
         {kBonusBack,
          [](Image& g) {
              ShieldShape(g, 16, 14, 9, kSteel, kSteelDark);
              Crack(g, 13, 6);
              Lance(g, 2, 30, 30, 2);
          }}},
        {"bonus_幻影追击", {kBonusBack, [](Image& g) { Ghost(g, 13, 24, 28, 6); }}},
        {"bonus_圣者之风",
         {kBonusBack,
          [](Image& g) {
              Swirl(g, 16, 17, 14, kCyan);
              Cross(g, 16, 16, 6, 4, kGreen);
          }}},
        {"bonus_坚固", {kBonusBack, [](Image& g) { ShieldShape(g, 16, 14, 12, kSteel, kSteelDark); Cross(g, 16, 14, 5, 2, kSteelDark); }}},
        {"bonus_屏障",
         {kBonusBack,
          [](Image& g) {
              Bubble(g, 16, 16, 14, kCyan);
              // Four points instead of the usual five make this a glint, and it fits in the empty
              // middle that Bubble leaves.
              Star(g, 16, 16, 5, kWhite, 4);
          }}},
        // affixes
        {"affix_追击",
         {kAffixBack,
          [](Image& g) {
              Arrow(g, 3, 11, 27, 11, kGold, 3);
              Arrow(g, 3, 22, 27, 22, kGold, 3);
          }}},
        {"affix_极速",
         {kAffixBack,
          [](Image& g) {
              Wing(g, 14, 16, false, kWhite);
              Bolt(g, 19, 16, 1.1f, kGold);
          }}},
        {"affix_瞬斩",
         {kAffixBack,
          [](Image& g) {
              Line(g, 4, 28, 28, 4, 3, kWhite);
              Line(g, 6, 22, 20, 8, 1, kCyan), Line(g, 12, 28, 26, 14, 1, kCyan);
          }}},
        {"affix_爆发", {kAffixBack, [](Image& g) { Burst(g, 16, 16, 14, kOrange, kGold); }}},
        {"affix_坚固", {kAffixBack, [](Image& g) { ShieldShape(g, 16, 14, 12, kSteel, kSteelDark); Cross(g, 16, 14, 5, 2, kSteelDark); }}},
        {"affix_屏障",
         {kAffixBack,
          [](Image& g) {
              Bubble(g, 16, 16, 14, kCyan);
              Star(g, 16, 16, 5, kWhite, 4);
          }}},
        {"affix_力量压制", {kAffixBack, [](Image& g) { Fist(g); Arrow(g, 16, 2, 16, 10, kGold, 2); }}},
        {"affix_装甲克制", {kAffixBack, [](Image& g) { Helmet(g); Crack(g, 12, 8); }}},
        {"affix_天马克制", {kAffixBack, [](Image& g) { Wing(g, 10, 16, false, kWhite); Wing(g, 22, 16, true, kWhite); Ban(g); }}},
        {"affix_骑士克制", {kAffixBack, [](Image& g) { Horseshoe(g); Ban(g); }}},
        {"affix_魔法克制", {kAffixBack, [](Image& g) { Star(g, 16, 16, 9, kPurple, 6); Ban(g); }}},
        {"affix_觉醒",
         {kAffixBack,
          [](Image& g) {
              Burst(g, 16, 16, 14, kGold, kWhite);
              // The eye covers the bright core, so just the rays of the burst remain around it.
              Eye(g, 16, 16, kCyan);
          }}},
        // the computer's modes
        {"robot_先知", {kRobotBack, [](Image& g) { Eye(g, 16, 16, kPurple); }}},
        {"robot_行军", {kRobotBack, [](Image& g) { Boot(g, 7, 8); Arrow(g, 18, 6, 30, 6, kWhite, 2); }}},
        {"robot_固守", {kRobotBack, [](Image& g) { Tower(g); }}},
        {"robot_警戒", {kRobotBack, [](Image& g) { Exclaim(g); }}},
        {"robot_冲锋",
         {kRobotBack,
          [](Image& g) {
              Arrow(g, 2, 10, 26, 10, kOrange, 3), Arrow(g, 6, 22, 30, 22, kOrange, 3);
          }}},
        {"robot_补给", {kRobotBack, [](Image& g) { Potion(g, kGreen); Cross(g, 16, 20, 3, 2, kWhite); }}},
    };
    return defs;
}

}  // namespace

// Returns false for an address without the icon_ prefix or with an unknown name, and leaves out
// untouched in both cases. For icon_skill_必杀 the first five characters are cut off and skill_必杀 is
// looked up. On success out is replaced by a 64 x 64 picture.
bool ThingIcon(const std::string& address, Image& out) {
    if (address.rfind("icon_", 0) != 0) return false;
    auto it = Defs().find(address.substr(5));
    if (it == Defs().end()) return false;
    // The symbol is drawn alone on an empty canvas so that Outline follows its shape. Once it was
    // on the filled tile there would be no transparent surroundings left to mark its edge.
    Image symbol(32, 32);
    it->second.draw(symbol);
    Outline(symbol, kOutline);
    Image tile(32, 32);
    const Color32 back = it->second.back;
    // Shades the tile from 24 lighter in the top row through the plain colour at row 16 to 22
    // darker at the bottom, where 31 * 3 / 2 is 46.
    for (int y = 0; y < 32; ++y) Fill(tile, 0, y, 32, 1, Shade(back, 24 - y * 3 / 2));
    Paste(tile, symbol, 0, 0);
    out = Upscale(tile, 2);
    // The frame is added after the doubling, so its lines are placed in final pixels and do not
    // get twice as thick.
    Border(out, 0, 0, 64, 64, C(30, 26, 20));
    Border(out, 1, 1, 62, 62, C(200, 162, 90));
    return true;
}

}  // namespace art
