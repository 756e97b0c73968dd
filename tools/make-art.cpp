// Makes the art of the game: one picture for every sprite address the data assets name (read from
// CONTENT_DIR/data/SPRITES.md: terrain tiles, map overlays, job idle sprites, icons, portraits,
// borders, masks); for every job (CONTENT_DIR/data/jobs) its map sheet with its clips and map
// animation set, its duel sheet with the clips its battle animation sets name and its ready
// animation; the duel page's main animator, effects, grounds and backdrop; the UI's frames, bars,
// banners and small animators. The tile assets themselves (plain or animated) are the data's; this
// tool only draws. Everything is drawn by code from fixed seeds, so a run always writes the same
// files; art/ and anim/ are cleared first, so nothing stale is left behind.
//   make-art CONTENT_DIR      (writes CONTENT_DIR/art/... and CONTENT_DIR/anim/...)
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "art/CampAnim.h"
#include "art/DuelAnim.h"
#include "art/Figure.h"
#include "art/Icons.h"
#include "art/MapMarks.h"
#include "art/Paint.h"
#include "art/People.h"
#include "art/Scenery.h"
#include "art/SkillFx.h"

using namespace art;

namespace {

constexpr int kIcon = 32;
// Portrait places its discs at fixed coordinates for this size, with 48 as the middle, so the two
// have to change together.
constexpr int kPortrait = 96;

// ---- the list of sprite addresses the data names ----
struct SpriteList {
    std::vector<std::pair<std::string, std::string>> sprites;  // (category, address) in file order
    // Filled from the first and the last four colours of the list's header; main passes both
    // palettes to LookOf for every job.
    Color32 player[4], enemy[4];
};

// Reads the list in two parts: everything before the first "## " line is header, searched for
// colours afterwards, and from then on "- " lines are addresses in the current category. Other
// lines inside a category are skipped. The order of the file is kept.
SpriteList ReadSpriteList(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail("cannot read " + file.string() + " (the data's sprite list; run tools/gen-content.py)");
    SpriteList list;
    std::vector<Color32> colors;
    std::string header, line, category;
    while (std::getline(in, line)) {
        // The file is opened in binary mode, so a Windows line end leaves its carriage return
        // here; it would otherwise become part of the address and of a file name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("## ", 0) == 0) {
            // The category is used as a folder name under art/, which is why the check below
            // accepts only the letters a to z.
            category = line.substr(3);
            for (char ch : category)
                if (!(ch >= 'a' && ch <= 'z')) Fail("unexpected sprite category \"" + category + "\"");
        } else if (line.rfind("- ", 0) == 0 && !category.empty()) {
            list.sprites.emplace_back(category, line.substr(2));
        } else if (category.empty()) {
            header += line + "\n";
        }
    }
    // The header names the player palette, then the enemy palette.
    for (size_t i = header.find('#'); i != std::string::npos; i = header.find('#', i + 1))
        if (i + 9 <= header.size() && header.find_first_not_of("0123456789ABCDEFabcdef", i + 1) == i + 9)
            colors.push_back(ParseHex(header.substr(i, 9)));
    // A '#' counts as a colour only when exactly eight hex digits follow it, so a six-digit colour
    // or a longer run is passed over. Each header line was stored with a newline, so a colour at
    // the very end is still terminated.
    if (colors.size() != 8) Fail("the sprite list's header should name two palettes of four shades");
    // Colours 0 to 3 are the player's shades and 4 to 7 the enemy's; swapping the two lines in the
    // header would swap the sides.
    for (int i = 0; i < 4; ++i) list.player[i] = colors[i], list.enemy[i] = colors[4 + i];
    if (list.sprites.empty()) Fail("the sprite list names no sprites");
    return list;
}

// ---- terrain ----
// Looks of the terrain kinds the data's tiles name, by kind.
const std::map<std::string, std::string> kTerrainLook = {
    {"平地", "plain"},  {"山脉", "mountain"}, {"森林", "forest"}, {"村庄", "village"},
    {"沙漠", "sand"},   {"河流", "water"},    {"沼泽", "swamp"},  {"据点", "fort"},
    {"堡垒", "castle"}, {"石柱", "pillar"},   {"高山", "peak"},   {"断层", "chasm"},
    {"城墙", "wall"},   {"桥梁", "bridge"},   {"门", "gate"},     {"装饰", "decoration"}};

// The shared base of the plain, mountain, fort, pillar, village and decoration tiles, so these
// meet on the map in the same green.
const Color32 kGrass = C(118, 170, 72);

// A triangle widening from top down to row 29. It writes pixels without a bounds check and relies
// on its shape: with top = 4 the last row has half = 25 * 14 / 26 = 13, so x stays within 3 to 29.
// The left side takes the lit colour and the right the dark one, and the first snowRows rows are
// white.
void Mountain(Image& img, Rng& rng, Color32 lit, Color32 dark, int top, int snowRows) {
    for (int y = top; y < 30; ++y) {
        int half = (y - top) * 14 / (30 - top);
        for (int x = 16 - half; x <= 16 + half; ++x)
            img.at(x, y) =
                y < top + snowRows ? C(236, 236, 240) : Shade(x < 16 ? lit : dark, rng.Range(-8, 8));
    }
}

// Paints one tile for a look, with the seed deciding the scatter. Each value in kTerrainLook needs
// a branch here, since an unknown look ends in Fail. Every added or removed random draw shifts the
// ones after it in the same tile.
Image Terrain(const std::string& kind, uint32_t seed) {
    Image img(kTile, kTile);
    Rng rng(seed);
    if (kind == "plain") {
        Speckle(img, 0, 0, kTile, kTile, rng, kGrass, 10);
        for (int i = 0; i < 10; ++i) Fill(img, rng.Range(1, 29), rng.Range(1, 29), 1, 2, C(90, 140, 55));
    } else if (kind == "forest") {
        Speckle(img, 0, 0, kTile, kTile, rng, C(96, 150, 62), 8);
        const float pos[4][2] = {{9, 10}, {23, 9}, {10, 23}, {23, 23}};
        // Each tree is laid from back to front: the trunk, then a crown that covers its upper end,
        // then a lighter disc shifted up and left as the lit side.
        for (auto& p : pos) {
            Fill(img, int(p[0]) - 1, int(p[1]) + 3, 3, 5, C(92, 62, 34));
            Disc(img, p[0], p[1], 6, C(38, 100, 44));
            Disc(img, p[0] - 1.5f, p[1] - 1.5f, 3, C(62, 130, 60));
        }
    } else if (kind == "mountain") {
        Speckle(img, 0, 0, kTile, kTile, rng, kGrass, 8);
        Mountain(img, rng, C(140, 120, 100), C(110, 92, 76), 4, 6);
    } else if (kind == "peak") {
        Speckle(img, 0, 0, kTile, kTile, rng, C(120, 112, 104), 8);
        // The same triangle as the mountain, but starting at row 1 and with 12 snow rows where the
        // mountain has 6.
        Mountain(img, rng, C(112, 104, 112), C(80, 74, 84), 1, 12);
    } else if (kind == "water") {
        for (int y = 0; y < kTile; ++y)
            for (int x = 0; x < kTile; ++x) {
                // Two sines give a value between -2 and 2, so blue moves between 166 and 214 and
                // no channel leaves its range. Nothing here uses the random numbers, so tiles with
                // this look are identical whatever their address.
                float w = std::sin(x * 0.39f + y * 0.2f) + std::sin(y * 0.55f);
                img.at(x, y) = C(48 + int(w * 10), 104 + int(w * 14), 190 + int(w * 12));
            }
        // The remainders by 28 spread the four glints and leave room for their width of 4 inside
        // the 32 pixels: they start at (0, 5), (9, 18), (18, 3) and (27, 16).
        for (int i = 0; i < 4; ++i) Fill(img, (i * 9) % 28, (i * 13 + 5) % 28, 4, 1, C(200, 225, 255));
    } else if (kind == "swamp") {
        Speckle(img, 0, 0, kTile, kTile, rng, C(96, 112, 64), 8);
        for (int i = 0; i < 4; ++i)
            Disc(img, float(rng.Range(6, 26)), float(rng.Range(6, 26)), 4, C(62, 84, 78));
        for (int i = 0; i < 6; ++i) Fill(img, rng.Range(2, 29), rng.Range(2, 26), 1, 4, C(70, 96, 40));
    } else if (kind == "wall" || kind == "gate") {
        Speckle(img, 0, 0, kTile, kTile, rng, C(128, 128, 136), 6);
        // Four courses of 8 rows with the mortar on the last row of each. Upright joints come
        // every 16 pixels, and odd courses are shifted by 8 so that joints do not line up.
        for (int row = 0; row < 4; ++row) {
            Fill(img, 0, row * 8 + 7, kTile, 1, C(80, 80, 88));
            for (int x = (row % 2) * 8; x < kTile; x += 16) Fill(img, x, row * 8, 1, 8, C(80, 80, 88));
        }
        // The gate goes over the finished wall, from large to small: a dark arch made of a
        // rectangle and a disc, the lighter door inside it leaving a rim, and the seam between the
        // two leaves last.
        if (kind == "gate") {
            Fill(img, 9, 10, 14, 22, C(60, 40, 24));
            Disc(img, 16, 12, 7, C(60, 40, 24));
            Fill(img, 11, 12, 10, 20, C(120, 80, 44));
            Disc(img, 16, 13, 5, C(120, 80, 44));
            Fill(img, 15, 8, 2, 24, C(60, 40, 24));
        }
    } else if (kind == "castle") {
        Speckle(img, 0, 0, kTile, kTile, rng, C(150, 140, 128), 6);
        Fill(img, 4, 10, 24, 20, C(176, 168, 156));
        // Four battlements at x = 4, 10, 16 and 22, standing on rows 6 to 9 directly above the
        // keep, which starts at row 10.
        for (int x = 4; x < 28; x += 6) Fill(img, x, 6, 4, 4, C(176, 168, 156));
        Fill(img, 13, 18, 6, 12, C(70, 48, 30));
        Border(img, 4, 10, 24, 20, C(100, 92, 84));
    } else if (kind == "fort") {
        Speckle(img, 0, 0, kTile, kTile, rng, kGrass, 8);
        // Six stakes, 3 wide on a step of 4, leave one pixel of ground between them; the narrow
        // piece above each makes its point.
        for (int x = 4; x < 28; x += 4) {
            Fill(img, x, 12, 3, 16, C(128, 86, 48));
            Fill(img, x + 1, 10, 1, 2, C(128, 86, 48));
        }
        Fill(img, 4, 16, 24, 2, C(92, 60, 32));
        Fill(img, 13, 18, 6, 10, C(60, 40, 24));
        Fill(img, 15, 2, 1, 10, C(70, 60, 50));
        Fill(img, 16, 2, 7, 4, C(200, 60, 50));
    } else if (kind == "pillar") {
        Speckle(img, 0, 0, kTile, kTile, rng, kGrass, 8);
        // The shadow comes first because the foot of the pillar, drawn last, has to cover its
        // upper row.
        Fill(img, 9, 27, 14, 3, Shade(kGrass, -50));
        Fill(img, 11, 6, 10, 22, C(188, 184, 176));
        Fill(img, 11, 6, 3, 22, C(220, 216, 208));
        Fill(img, 18, 6, 3, 22, C(140, 136, 128));
        Fill(img, 9, 3, 14, 4, C(204, 200, 192));
        Fill(img, 9, 25, 14, 3, C(160, 156, 148));
    } else if (kind == "chasm") {
        Speckle(img, 0, 0, kTile, kTile, rng, C(134, 110, 82), 8);
        int x = 14;
        for (int y = 0; y < kTile; ++y) {
            // The crack wanders up to 2 pixels a row. The clamp to 6 to 22 keeps the 7-pixel rim,
            // x - 3 to x + 3, between columns 3 and 25.
            x += rng.Range(-2, 2);
            x = x < 6 ? 6 : x > 22 ? 22 : x;
            Fill(img, x - 3, y, 7, 1, C(84, 66, 50));
            Fill(img, x - 2, y, 4, 1, C(20, 14, 12));
        }
    } else if (kind == "village") {
        Speckle(img, 0, 0, kTile, kTile, rng, kGrass, 8);
        Fill(img, 7, 14, 18, 13, C(210, 190, 150));
        // The roof grows by one pixel on each side per row, from 4 wide at row 5 to 20 wide at row
        // 13. There it covers columns 6 to 25 and overhangs the wall (7 to 24) by one pixel at
        // both ends.
        for (int y = 5; y < 14; ++y) Fill(img, 16 - (y - 5) - 2, y, 2 * (y - 5) + 4, 1, C(170, 60, 50));
        Fill(img, 14, 19, 5, 8, C(100, 64, 36));
    } else if (kind == "bridge") {
        // Water fills the whole tile first and the deck covers rows 6 to 25, so the river shows
        // above and below a bridge that runs left to right.
        for (int y = 0; y < kTile; ++y)
            for (int x = 0; x < kTile; ++x) img.at(x, y) = C(52, 108, 192);
        Speckle(img, 0, 6, kTile, 20, rng, C(150, 104, 60), 10);
        for (int x = 3; x < kTile; x += 6) Fill(img, x, 6, 1, 20, C(110, 72, 40));
    } else if (kind == "sand") {
        Speckle(img, 0, 0, kTile, kTile, rng, C(222, 204, 148), 10);
    } else if (kind == "decoration") {
        Speckle(img, 0, 0, kTile, kTile, rng, kGrass, 8);
        const Color32 petals[3] = {C(240, 220, 90), C(240, 120, 160), C(250, 250, 250)};
        for (int i = 0; i < 7; ++i) {
            // Centres stay at least 3 pixels from the edge, so the petals fit and the unchecked
            // write of the flower's middle is in range.
            int x = rng.Range(3, 27), y = rng.Range(3, 27);
            Fill(img, x - 1, y, 3, 1, petals[i % 3]);
            Fill(img, x, y - 1, 1, 3, petals[i % 3]);
            img.at(x, y) = C(200, 140, 40);
        }
        // The stone comes after the flowers and hides any that fell on its place.
        Disc(img, 22, 22, 4, C(150, 150, 150));
        Disc(img, 21, 21, 2, C(190, 190, 190));
    } else {
        Fail("no terrain look \"" + kind + "\"");
    }
    return img;
}

// ---- overlays ----
Image RangeTile(Color32 c) {
    Image img(kTile, kTile);
    // The outermost ring of pixels stays clear, so neighbouring range tiles are separated by a
    // two-pixel gap and can be counted.
    Fill(img, 1, 1, kTile - 2, kTile - 2, C(c.r, c.g, c.b, 110));
    Border(img, 1, 1, kTile - 2, kTile - 2, C(c.r, c.g, c.b, 220));
    return img;
}

// Path pieces join cell edges: U (top), D (bottom), L, R; C is the lone centre piece.
Image PathTile(const std::string& joins) {
    Image img(kTile, kTile);
    Color32 c = C(250, 220, 80, 235), e = C(150, 110, 20, 255);
    bool up = joins.find('U') != std::string::npos, down = joins.find('D') != std::string::npos,
         left = joins.find('L') != std::string::npos, right = joins.find('R') != std::string::npos;
    // Draws a piece with its dark edge: first a rectangle one pixel larger on each side, then the
    // piece itself over it.
    auto bar = [&](int x, int y, int w, int h) {
        Fill(img, x - 1, y - 1, w + 2, h + 2, e);
        Fill(img, x, y, w, h, c);
    };
    // Only the name "C" alone gives the lone square. Next to other letters the C has no effect, so
    // "CU" looks like "U".
    if (joins == "C") {
        bar(12, 12, 8, 8);
        return img;
    }
    // Each arm is 19 long, from its tile edge across the 6-pixel centre (13 to 18), so two arms
    // always overlap there and corners close.
    if (up) bar(13, 0, 6, 19);
    if (down) bar(13, 13, 6, 19);
    if (left) bar(0, 13, 19, 6);
    if (right) bar(13, 13, 19, 6);
    // The second pass repaints the arms without edges. An arm drawn later leaves its dark edge
    // across an earlier one, and this removes those lines inside the joint while the outer edge
    // stays.
    if (up) Fill(img, 13, 0, 6, 19, c);
    if (down) Fill(img, 13, 13, 6, 19, c);
    if (left) Fill(img, 0, 13, 19, 6, c);
    if (right) Fill(img, 13, 13, 19, 6, c);
    return img;
}

Image ArrowTile(int dir) {  // 0 up, 1 down, 2 left, 3 right
    Image img(kTile, kTile);
    Color32 c = C(250, 220, 80, 245);
    for (int i = 0; i < 12; ++i)
        for (int k = -i; k <= i; ++k) {
            // The point is computed once for an arrow pointing up and then mirrored or swapped for
            // the others. The tip (16, 6) becomes (16, 25) for down, (6, 16) for left and (25, 16)
            // for right.
            int a = 16 + k, b = 6 + i;  // a triangle pointing up, tip at y=6
            int x = a, y = b;
            if (dir == 1) y = kTile - 1 - b;
            if (dir == 2) x = b, y = a;
            if (dir == 3) x = kTile - 1 - b, y = a;
            img.at(x, y) = c;
        }
    // the stem back towards where the path comes from
    if (dir == 0) Fill(img, 13, 18, 6, 14, c);
    // The stem must meet the wide end of the triangle: for down that end is row 31 - 17 = 14, so
    // the stem takes rows 0 to 13.
    if (dir == 1) Fill(img, 13, 0, 6, 14, c);
    if (dir == 2) Fill(img, 18, 13, 14, 6, c);
    if (dir == 3) Fill(img, 0, 13, 14, 6, c);
    return img;
}

// The cursor's corner brackets, drawn further in as the inset grows (its frames pulse).
Image CursorFrame(int inset) {
    Image img(kTile, kTile);
    Color32 c = C(255, 255, 255, 255);
    for (int corner = 0; corner < 4; ++corner) {
        // The position of the flat arm, 8 x 2. At inset 0 the right one starts at 31 - 7 = 24 and
        // ends on the last column. The upright arm below uses the same sums with the two axes
        // exchanged.
        int x = corner % 2 ? kTile - 1 - inset - 7 : inset, y = corner / 2 ? kTile - 1 - inset - 1 : inset;
        Fill(img, x, y, 8, 2, c);
        int vx = corner % 2 ? kTile - 1 - inset - 1 : inset, vy = corner / 2 ? kTile - 1 - inset - 7 : inset;
        Fill(img, vx, vy, 2, 8, c);
    }
    Border(img, inset + 2, inset + 2, kTile - 2 * inset - 4, kTile - 2 * inset - 4, C(40, 40, 40, 60));
    return img;
}

// The overlay picture of a name after "overlay_"; false when the name has no look of its own.
bool Overlay(const std::string& name, Image& out) {
    // Looked up by the whole name, in exactly this spelling; a different capital makes the name
    // fall through to the checks below.
    static const std::map<std::string, Color32> ranges = {
        {"moveRange_Player", C(60, 120, 255)},  {"moveRange_Friend", C(60, 200, 90)},
        {"moveRange_Enemy", C(240, 60, 60)},    {"moveRange_Neutral", C(200, 80, 220)},
        {"ActionRange_Attack", C(255, 90, 40)}, {"ActionRange_Heal", C(80, 240, 140)},
        {"ActionRange_Swap", C(250, 220, 60)},  {"ActionRange_Awake", C(90, 230, 240)},
        {"HighLightRange", C(255, 255, 255)}};
    static const char* arrows[4] = {"moveArrow_Up", "moveArrow_Down", "moveArrow_Left", "moveArrow_Right"};
    if (auto it = ranges.find(name); it != ranges.end()) return out = RangeTile(it->second), true;
    for (int d = 0; d < 4; ++d)
        if (name == arrows[d]) return out = ArrowTile(d), true;
    if (name.rfind("movePath_", 0) == 0) {
        std::string joins = name.substr(9);
        // An empty or unknown set of letters is refused and not drawn as a blank tile, so main can
        // go on to its other pictures.
        if (joins.empty() || joins.find_first_not_of("UDLRC") != std::string::npos) return false;
        return out = PathTile(joins), true;
    }
    if (name.rfind("cursorTile_", 0) == 0) {
        // The number after the 11 characters of "cursorTile_" picks the inset: even frames 0, odd
        // frames 2. Text that is not a number reads as 0.
        int frame = std::atoi(name.c_str() + 11);
        return out = CursorFrame(frame % 2 ? 2 : 0), true;
    }
    return false;
}

// ---- UI pictures ----
// A framed square in the name's colour with one of six glyphs on it.
Image Glyph(const std::string& name, int size) {
    // One hash decides both the hue (its remainder by 360) and the shape (its remainder by 6
    // without the low nine bits), so two names of the same hue can still differ in shape.
    uint32_t h = Hash(name);
    Color32 base = HueColor(int(h % 360)), dark = Shade(base, -90), light = Shade(base, 70);
    Image img(size, size);
    Fill(img, 0, 0, size, size, dark);
    Fill(img, 2, 2, size - 4, size - 4, base);
    Border(img, 1, 1, size - 2, size - 2, C(230, 210, 150));
    float c = size / 2.0f, r = size * 0.28f;
    switch ((h >> 9) % 6) {
        case 0:
            Disc(img, c, c, r, light);
            break;
        case 1:
            // A diamond: the pixels whose horizontal and vertical distances from the middle add up
            // to no more than r.
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    if (std::fabs(x + 0.5f - c) + std::fabs(y + 0.5f - c) <= r) img.at(x, y) = light;
            break;
        case 2:
            // A plus sign of two bars. For size 32 they are 6 thick, starting 3 pixels before the
            // middle.
            Fill(img, int(c - r), int(c) - size / 10, int(2 * r), size / 5, light);
            Fill(img, int(c) - size / 10, int(c - r), size / 5, int(2 * r), light);
            break;
        case 3:
            // A triangle with its point up; the halving makes it one pixel wider on each side for
            // every two rows.
            for (int y = int(c - r); y < int(c + r); ++y) {
                int half = int((y - (c - r)) / 2);
                Fill(img, int(c) - half, y, 2 * half + 1, 1, light);
            }
            break;
        case 4:
            Disc(img, c, c, r, light);
            Disc(img, c, c, r * 0.55f, base);
            break;
        default:
            Fill(img, int(c - r * 0.8f), int(c - r * 0.8f), int(1.6f * r), int(1.6f * r), light);
            break;
    }
    return img;
}

// A bust silhouette on a backdrop in the name's colour.
Image Portrait(const std::string& name) {
    uint32_t h = Hash(name);
    Color32 back = HueColor(int(h % 360), 90, 150), figure = HueColor(int((h >> 12) % 360), 120, 230);
    Image img(kPortrait, kPortrait);
    // The backdrop brightens downwards, from a shade of -16 on the top row to 15 on the bottom
    // one.
    for (int y = 0; y < kPortrait; ++y) Fill(img, 0, y, kPortrait, 1, Shade(back, y / 3 - 16));
    // The shoulders are a disc centred below the picture's last row, 95, so only its upper part
    // shows, from about row 68.
    Disc(img, 48, 108, 40, figure);
    Disc(img, 48, 40, 20, Shade(figure, 30));
    Border(img, 0, 0, kPortrait, kPortrait, C(30, 26, 20));
    Border(img, 1, 1, kPortrait - 2, kPortrait - 2, C(230, 210, 150));
    return img;
}

// A frame around an icon, clear inside: skill borders by their colour word, others by the name.
Image IconBorder(const std::string& name) {
    static const std::map<std::string, Color32> words = {{"灰色", C(150, 150, 150)},
                                                         {"蓝色", C(70, 120, 230)},
                                                         {"紫色", C(160, 80, 220)},
                                                         {"金色", C(240, 200, 70)}};
    // The hashed colour is the fallback; the loop below replaces it when the name ends with one of
    // the colour words. The comparison is by bytes, so names and words must use the same encoding.
    Color32 c = HueColor(int(Hash(name) % 360), 160, 230);
    for (auto& [word, color] : words)
        if (name.size() >= word.size() && name.compare(name.size() - word.size(), word.size(), word) == 0)
            c = color;
    Image img(kIcon, kIcon);
    // Three nested lines of one pixel; the middle one carries the colour and the two around it are
    // darker by 70.
    for (int i = 0; i < 3; ++i) Border(img, i, i, kIcon - 2 * i, kIcon - 2 * i, i == 1 ? c : Shade(c, -70));
    if (name.find("awakened") != std::string::npos)
        for (int k = 0; k < 4; ++k)
            Disc(img, k % 2 ? kIcon - 2.5f : 2.5f, k / 2 ? kIcon - 2.5f : 2.5f, 2.5f, C(255, 240, 160));
    return img;
}

// An opaque white shape on clear pixels: what the mask lets through.
Image Mask(const std::string& name) {
    Image img(kIcon, kIcon);
    Color32 w = C(255, 255, 255);
    // The word may stand anywhere in the name. Every other mask gets the plain rounded square.
    if (name.find("weapon") != std::string::npos) {
        for (int i = 0; i < 22; ++i) Fill(img, 6 + i, 24 - i, 3, 3, w);  // a blade, corner to corner
        Fill(img, 4, 20, 9, 3, w);
        Fill(img, 9, 18, 3, 9, w);
    } else {
        // Two overlapping rectangles, one taller and one wider, make a 28 x 28 square whose
        // corners are cut by 2 pixels.
        Fill(img, 4, 2, 24, 28, w);
        Fill(img, 2, 4, 28, 24, w);
    }
    return img;
}

// ---- the shared windows: frames, buttons, the experience bar, speech boxes, the wait marker ----
// A window frame for nine-slicing (8-pixel borders): #101830 at 88 %, a 2-pixel #C8A25A outer line
// and a 1-pixel #3A2A10 inner line.
Image WindowFrame(int size, Color32 fill) {
    // The three lines take the outer 3 pixels, well inside the 8-pixel slice, so stretching the
    // window does not thicken the frame's sides. The fill's opacity is the caller's choice.
    Image img(size, size, fill);
    Border(img, 0, 0, size, size, C(200, 162, 90));
    Border(img, 1, 1, size - 2, size - 2, C(200, 162, 90));
    Border(img, 2, 2, size - 4, size - 4, C(58, 42, 16));
    return img;
}

// A button frame in one of its three looks: 0 normal, 1 pressed (15 % darker), 2 disabled (grey, 50 %).
Image ButtonFrame(int look) {
    Color32 face = C(52, 70, 120), line = C(200, 162, 90);
    // The pressed colours are the normal ones at 85 %: 52, 70, 120 become 44, 60, 102.
    if (look == 1) face = C(44, 60, 102), line = C(170, 138, 76);
    if (look == 2) face = C(90, 90, 90, 128), line = C(140, 140, 140, 128);
    Image img(48, 48, face);
    // A soft light on the upper half: the shade falls from 10 at row 3 to 0 at row 23. It starts
    // at 3 because the three frame lines cover the rows before that.
    for (int y = 3; y < 24; ++y) Fill(img, 3, y, 42, 1, Shade(face, (24 - y) / 2));
    Border(img, 0, 0, 48, 48, line);
    Border(img, 1, 1, 46, 46, line);
    Border(img, 2, 2, 44, 44, C(58, 42, 16, look == 2 ? 128 : 255));
    return img;
}

// The experience bar: a dark trough and its gold fill, both for nine-slicing with 4-pixel borders.
Image BarImage(bool fill) {
    Image img(32, 16, fill ? C(236, 196, 74) : C(16, 20, 34));
    // The fill has no frame of its own, only a light band above and a dark one below; the frame
    // belongs to the trough.
    if (fill) {
        Fill(img, 0, 0, 32, 5, C(252, 226, 120));
        Fill(img, 0, 12, 32, 4, C(190, 140, 40));
    } else {
        Border(img, 0, 0, 32, 16, C(200, 162, 90));
    }
    return img;
}

// The wait-for-click marker: a gold triangle pointing down.
Image WaitMarker() {
    Image img(32, 24);
    for (int y = 0; y < 20; ++y) {
        // The half width falls from 15 to 0 over the 20 steps. The last step has no width, so the
        // visible tip is the 2-pixel row before it.
        int half = 15 - (y * 15) / 19;
        Fill(img, 16 - half, y + 2, 2 * half, 1, y < 2 ? C(255, 240, 170) : C(232, 190, 80));
    }
    return img;
}

// The names are also quoted in NamesText and must be changed there too. Callers slice these
// pictures by the border widths stated there, so the sizes are part of the agreement as well.
void WindowArt(Writer& w) {
    w.Sprite("art/ui/ui_window.png", WindowFrame(48, C(16, 24, 48, 224)), kUiPixelsPerUnit);
    w.Sprite("art/ui/ui_speech.png", WindowFrame(48, C(24, 20, 16, 230)), kUiPixelsPerUnit);
    w.Sprite("art/ui/ui_button.png", ButtonFrame(0), kUiPixelsPerUnit);
    w.Sprite("art/ui/ui_button_pressed.png", ButtonFrame(1), kUiPixelsPerUnit);
    w.Sprite("art/ui/ui_button_disabled.png", ButtonFrame(2), kUiPixelsPerUnit);
    w.Sprite("art/ui/ui_bar_back.png", BarImage(false), kUiPixelsPerUnit);
    w.Sprite("art/ui/ui_bar_fill.png", BarImage(true), kUiPixelsPerUnit);
    w.Sprite("art/ui/ui_waitclick.png", WaitMarker(), kUiPixelsPerUnit);
}

// A sky from top colour to bottom colour, row by row.
void Sky(Image& img, Color32 top, Color32 bottom) {
    // Both end rows take their colour exactly, because the divisor is height - 1; the picture
    // therefore needs at least two rows. For the title's red, from 22 to 236, row 134 of 270 gives
    // 22 + 106 = 128.
    for (int y = 0; y < img.height; ++y) {
        auto mix = [&](int a, int b) { return a + (b - a) * y / (img.height - 1); };
        Fill(img, 0, y, img.width, 1, C(mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b)));
    }
}
// A range of hills along the picture, its ridge a sum of two waves over the base row.
void Ridge(Image& img, int base, int amp, int period, Color32 c, Rng& rng) {
    for (int x = 0; x < img.width; ++x) {
        // A triangle wave, 0 in the middle of each period and amp at its ends. With base 200, amp
        // 26 and period 120 the crest at x = 60 is row 174 and the valley at x = 0 is row 200; the
        // next line adds small steps of 0 to 2 rows.
        int tri = std::abs((x % period) - period / 2) * 2 * amp / period;
        int top = base - amp + tri + ((x * 7 / period) % 3);
        // Fills from the ridge to the bottom edge without a bounds check, so base must be at least
        // amp. What lies behind a range has to be drawn before it.
        for (int y = top; y < img.height; ++y) img.at(x, y) = Shade(c, rng.Range(-4, 4));
    }
}

// The opening: a burning town at night, embers rising from the flames (480 x 270, shown stretched).
Image OpeningImage() {
    Image img(480, 270);
    // A fixed seed, shared by the ridge, the flames and the embers in that order; a random draw
    // added early changes everything painted after it.
    Rng rng(2718);
    Sky(img, C(8, 6, 20), C(92, 30, 18));
    Ridge(img, 200, 26, 120, C(30, 18, 22), rng);
    for (int i = 0; i < 14; ++i) {  // houses against the fire
        // Houses start every 33 pixels and are at most 31 wide, so they never touch. The
        // remainders vary width and height without using the random numbers.
        int x = 20 + i * 33, w = 20 + (i * 13) % 12, h = 26 + (i * 17) % 22;
        Fill(img, x, 230 - h, w, h, C(14, 10, 14));
        // The roof is stacked from ever narrower strips: each step takes a pixel off both sides
        // and every second step rises one row.
        for (int r = 0; r < w / 2; ++r) Fill(img, x + r, 230 - h - r / 2, w - 2 * r, 1, C(14, 10, 14));
    }
    for (int i = 0; i < 40; ++i) {  // flames
        float x = float(rng.Range(0, 479)), r = float(rng.Range(5, 14));
        // The centre is r above row 232, so each flame, small or large, stands on the same line.
        // The brighter core reaches a little lower.
        Disc(img, x, 232.0f - r, r, C(230, 90 + rng.Range(0, 60), 20));
        Disc(img, x, 236.0f - r * 0.6f, r * 0.5f, C(255, 210, 90));
    }
    // Painted after the flames, so the ground cuts their lower ends off straight.
    Fill(img, 0, 232, 480, 38, C(24, 12, 10));
    for (int i = 0; i < 160; ++i) {  // embers
        int x = rng.Range(0, 479), y = rng.Range(20, 220);
        Fill(img, x, y, 1 + (i % 2), 1 + (i % 2), C(255, 150 + rng.Range(0, 90), 60));
    }
    return img;
}

// The title's backdrop: dawn over mountains and a castle on the far hill (480 x 270).
Image TitleImage() {
    Image img(480, 270);
    Rng rng(3141);
    Sky(img, C(22, 34, 78), C(236, 170, 110));
    // The sun comes before the ranges, and the first range rises across its lower part.
    Disc(img, 360, 170, 34, C(255, 226, 160));
    Ridge(img, 180, 40, 160, C(70, 70, 110), rng);
    Ridge(img, 212, 22, 96, C(44, 60, 70), rng);
    // The castle goes in after the second range and before the third, which fixes its depth in the
    // picture. Its three towers overlap the first rows of the keep, so no gap shows between them.
    Fill(img, 118, 150, 30, 40, C(36, 40, 60));
    for (int t = 0; t < 3; ++t) Fill(img, 114 + t * 14, 138, 8, 16, C(36, 40, 60));
    Ridge(img, 240, 12, 70, C(26, 40, 34), rng);
    return img;
}

void MenuArt(Writer& w) {
    w.Sprite("art/ui/ui_opening.png", OpeningImage(), kUiPixelsPerUnit);
    w.Sprite("art/ui/ui_title.png", TitleImage(), kUiPixelsPerUnit);
}

// ---- the jobs: map and duel sets ----
std::vector<nlohmann::json> ReadJobs(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".json" && e.path().filename().string()[0] != '_')
            files.push_back(e.path());
    // A directory is listed in no particular order, so the files are sorted to make the order of
    // the jobs the same on every machine with the same names.
    std::sort(files.begin(), files.end());
    std::vector<nlohmann::json> jobs;
    for (const fs::path& f : files) {
        std::ifstream in(f, std::ios::binary);
        // A parse error alone does not say which file it came from, so it is caught and reported
        // with the path.
        try {
            jobs.push_back(nlohmann::json::parse(in));
        } catch (const std::exception& e) {
            Fail(f.string() + ": " + e.what());
        }
    }
    if (jobs.empty()) Fail("no job assets under " + dir.string() + " (run tools/gen-content.py)");
    return jobs;
}

// Ties together the names one map clip goes by. The prefix and frame count must agree with the
// frames WriteMapSet adds to the sheet, since SpriteClip builds its sprite names from them without
// looking at the sheet.
struct MapClipKind {
    const char* suffix;  // of the clip address
    const char* prefix;  // of the sheet's sprites
    int frames;
    const char* state;  // the map controller's state and bool
};
// The order matters at index 0: MapController gives that entry's bool the default true. Both
// horizontal directions use the frames drawn walking left.
const MapClipKind kMapClips[5] = {{"Idle", "idle_", 2, "Idle"},
                                  {"WalkUp", "walk_up_", 4, "Walk_Up"},
                                  {"WalkDown", "walk_down_", 4, "Walk_Down"},
                                  {"WalkHorizontal", "walk_left_", 4, "Walk_Horizontal"},
                                  {"End", "end_", 1, "End"}};

// The one place where a map clip's address is built, for the files, the controller and the
// override keys alike; for job 无 and index 0 it is "Map_无_Idle".
std::string MapClip(const std::string& job, int i) {
    return "Map_" + job + "_" + kMapClips[i].suffix;
}

// A looping clip that shows one sprite after another, each written as "sheet:name". Four frames at
// 8 per second start at 0, 0.125, 0.25 and 0.375 s, and the length of 0.5 s gives the last frame
// its full time.
nlohmann::json SpriteClip(const std::string& sheet, const std::string& prefix, int frames, float fps) {
    nlohmann::json keys = nlohmann::json::array();
    for (int i = 0; i < frames; ++i) keys.push_back({i / fps, sheet + ":" + prefix + std::to_string(i)});
    return {{"loop", true}, {"length", frames / fps}, {"sprites", {{{"path", ""}, {"keys", keys}}}}};
}

// The map controller: one state per bool, entered from any state when its bool is set, playing the
// fallback job's clips (the keys the jobs' map animation sets replace).
nlohmann::json MapController() {
    nlohmann::json c = {{"parameters", nlohmann::json::array()},
                        {"defaultState", "Idle"},
                        {"states", nlohmann::json::array()},
                        {"transitions", nlohmann::json::array()}};
    for (int i = 0; i < 5; ++i) {
        nlohmann::json p = {{"name", kMapClips[i].state}, {"type", "bool"}};
        // Only Idle starts out true, which agrees with the default state above.
        if (i == 0) p["default"] = true;
        c["parameters"].push_back(p);
        c["states"].push_back({{"name", kMapClips[i].state}, {"clip", MapClip("无", i)}});
        c["transitions"].push_back({{"from", "any"},
                                    {"to", kMapClips[i].state},
                                    {"conditions", {{{"parameter", kMapClips[i].state}, {"mode", "if"}}}}});
    }
    return c;
}

// Rows: idle (2), walk down (4), walk up (4), walk left (4), end (1); 4 columns.
void WriteMapSet(Writer& w, const nlohmann::json& job, const Look& look) {
    const std::string sheetName = "map_" + look.job;
    // Four columns by five rows, 128 x 160 pixels.
    Image sheet(kTile * 4, kTile * 5);
    nlohmann::json desc = {
        {"pixelsPerUnit", kTile}, {"pivot", {0.5, 0.5}}, {"sprites", nlohmann::json::array()}};
    // Records a frame in the description under its cell. Drawing and recording are separate steps,
    // so each DrawMapFrame needs an add with the same column and row.
    auto add = [&](const std::string& name, int col, int row) {
        desc["sprites"].push_back({{"name", name}, {"rect", {col * kTile, row * kTile, kTile, kTile}}});
    };
    for (int i = 0; i < 2; ++i) {
        // The two idle frames face down like the first walking row and differ only in the step
        // argument, -1 and 1.
        DrawMapFrame(sheet, i * kTile, 0, look, 0, i == 0 ? -1 : 1, false);
        add("idle_" + std::to_string(i), i, 0);
    }
    // The position in this list is also the facing passed to DrawMapFrame, 0 down, 1 up and 2
    // left, and the sheet row is one more because row 0 holds the idle frames.
    const char* rows[3] = {"walk_down_", "walk_up_", "walk_left_"};
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 4; ++i) {
            DrawMapFrame(sheet, i * kTile, (r + 1) * kTile, look, r, i, false);
            add(rows[r] + std::to_string(i), i, r + 1);
        }
    DrawMapFrame(sheet, 0, 4 * kTile, look, 0, -1, true);
    add("end_0", 0, 4);
    w.Png("art/unit/" + sheetName + ".png", sheet);
    w.Json("art/unit/" + sheetName + ".sheet.json", desc);
    const std::string dir = "anim/map/" + look.job + "/";
    nlohmann::json overrides = nlohmann::json::object();
    for (int i = 0; i < 5; ++i) {
        const MapClipKind& k = kMapClips[i];
        // Walks have 4 frames and run at 8 per second, a half-second loop. The others run at 2 per
        // second: one second for the two idle frames, half a second for the single end frame.
        w.Json(dir + MapClip(look.job, i) + ".json",
               SpriteClip(sheetName, k.prefix, k.frames, k.frames == 4 ? 8.f : 2.f));
        // The key is job 无's clip, the one the shared controller plays, and the value is this
        // job's clip in its place. For 无 itself the two are the same.
        overrides[MapClip("无", i)] = MapClip(look.job, i);
    }
    // The file is named by the job's own jobAOC field, and at throws when a job lacks it.
    w.Json(dir + job.at("jobAOC").get<std::string>() + ".json",
           {{"controller", "unit_controller"}, {"clips", overrides}});
}

// The duel sheet, every clip the job's battle animation sets name, the ready loop and its set.
void WriteDuelSet(Writer& w, const nlohmann::json& job, const Look& look) {
    WriteDuelSheet(w, look);
    const std::string dir = "anim/duel/" + look.job + "/";
    // The fields of a battle animation set that hold clip names. BattleClip receives the field's
    // name, so it decides what movement is drawn as well as where the name is read.
    static const char* const fields[7] = {"animeSkillActive", "animeRun",  "animeHit",
                                          "animeCritical",    "animeMiss", "animeAttackOver",
                                          "animeBattleOver"};
    // Several sets or fields may name the same clip. The first one met writes it and the rest are
    // skipped, so entries that share a name should also share kind, side and range.
    std::set<std::string> written;
    for (const auto& set : job.at("battleAnimeList")) {
        const std::string kind = set.at("itemTypeID").get<std::string>();
        // The duel sheet has frames only for the kinds the job fights with, so a clip for another
        // kind would point at sprites that do not exist; the run stops here with the job and kind
        // named.
        if (std::find(look.kinds.begin(), look.kinds.end(), kind) == look.kinds.end())
            Fail("job " + look.job + ": a battle animation set for " + kind +
                 ", a kind it does not fight with");
        for (const char* field : fields) {
            const std::string clip = set.at(field).get<std::string>();
            if (!written.insert(clip).second) continue;
            w.Json(dir + clip + ".json", BattleClip(look, kind, field, set.at("isLeft").get<bool>(),
                                                    set.at("isMelee").get<bool>()));
        }
    }
    w.Json(dir + "Duel_" + look.job + "_Ready.json", ReadyClip(look));
    // The figure controller plays a single clip, Duel_无_Ready, so one replacement is enough to
    // give the job its own stance.
    w.Json(dir + job.at("battleReadyAOC").get<std::string>() + ".json",
           {{"controller", "AC_Duel_Figure"}, {"clips", {{"Duel_无_Ready", "Duel_" + look.job + "_Ready"}}}});
}

// Builds the text of art/NAMES.md. Only the picture counts, the ground list and the number of jobs
// are filled in; sizes, names and states are written out by hand and must be edited when the
// drawing code changes. The two lists arrive as finished lines, each ending in a newline.
std::string NamesText(const std::string& counts, const std::string& grounds, int jobCount) {
    return "# Art addresses\n\n"
           "Made by `build/tools/make-art content` (tools/make-art.cpp and tools/art/); every file under "
           "art/\n"
           "and anim/ is generated, the same on every run (the tool clears both folders first). Addresses "
           "are\n"
           "file names without extensions; every image has a `.sheet.json` description beside it. Map "
           "pictures\n"
           "are 32 x 32 pixels at 32 pixels per unit; UI pictures are at 100 pixels per unit; duel pictures "
           "are\n"
           "in design pixels (duel figures 96 x 96 at 0.5 pixels per unit, 192 design pixels).\n\n"
           "## Pictures the data names\n"
           "One picture for every address in data/SPRITES.md, in the folder of its section there. The tile\n"
           "assets that show them (plain or animated) are the data's (data/tiles/), not art's.\n\n" +
           counts +
           "\nTerrain `tile_<kind>` and overlays `overlay_<name>` are drawn by kind; `job_idle_<job>` is "
           "the\n"
           "job's idle map frame. Portraits (256 x 256) are head-and-shoulders busts drawn at 64 x 64 "
           "from the\n"
           "figure of the person's job (clothes, headgear, accent, hair) and the person's own face: "
           "`portrait_role_<name>`\n"
           "in the character's gender, `portrait_role_<name>_男/_女` the same face as the other gender, "
           "`portrait_job_<job>`\n"
           "and `portrait_job_<job>_女` the job's soldiers; `icon_role_<name>` is the bust's head and "
           "`icon_job_<job>`\n"
           "the job's map figure (64 x 64). No two named characters share a face (the tool refuses "
           "it).\n"
           "Icons of things (64 x 64, drawn at 32 x 32): `icon_itemtype_<kind>` the item itself (sword, "
           "lance, axe,\n"
           "bow, tome, staff, potion, seed, emblem, memory book, skill book, gem), `icon_skill_`, "
           "`icon_bonus_`,\n"
           "`icon_affix_` a symbol of the name on the backdrop of its kind, `icon_robot_` the "
           "computer's modes.\n\n"
           "## Jobs (" +
           std::to_string(jobCount) +
           ", every job in data/jobs)\n"
           "Each job's look comes from its tags (mount, build, headgear), its weapon kinds and its "
           "promotion.\n"
           "Faction parts are drawn in the four player shades (the enemy shades for jobs tagged 法皇), so "
           "the\n"
           "palette swap recolours them on the map and in the duel.\n\n"
           "- Map sheet `art/unit/map_<job>`: `idle_0..1`, `walk_down_0..3`, `walk_up_0..3`, "
           "`walk_left_0..3`\n"
           "  (the right walk is the left one mirrored), `end_0`; e.g. `map_射手:walk_left_2`. Every unit "
           "also\n"
           "  carries `art/unit/unit_shadow` (under its feet) and `art/unit/unit_actionover` (the mark of "
           "an\n"
           "  ended action).\n"
           "- Map clips `anim/map/<job>/Map_<job>_Idle`, `_WalkUp`, `_WalkDown`, `_WalkHorizontal`, `_End`, "
           "and\n"
           "  the job's map animation set (its `jobAOC`, `AOC_Map_<job>`) over `unit_controller` (bool\n"
           "  parameters and states `Idle`, `Walk_Up`, `Walk_Down`, `Walk_Horizontal`, `End`, entered from "
           "any\n"
           "  state when the bool is set; its own clips are job 无's).\n"
           "- Duel sheet `art/duel/duel_<job>`: per weapon kind K it fights with, `K_ready_0..1`, "
           "`K_run_0..3`,\n"
           "  `K_wind_0..1`, `K_strike_0..1`, `K_crit_0..1`, facing right, feet on the bottom edge.\n"
           "- Duel clips `anim/duel/<job>/`: every clip the job's `battleAnimeList` names, drawn by its "
           "field,\n"
           "  side, range and kind; `Duel_<job>_Ready` and the job's `battleReadyAOC` (`AOC_Duel_<job>`) "
           "over\n"
           "  `AC_Duel_Figure` (one looping state `待机`, playing `Duel_无_Ready` on its own object).\n\n"
           "## The duel page's main animator (anim/duel/main)\n"
           "`AC_Duel_Main` and the override set `AOC_Duel_Main` over it. Bool parameters `参数_开场动画`,\n"
           "`参数_技能发动_左/右`, `参数_助跑`, `参数_命中`, `参数_必杀`, `参数_未命中`, `参数_攻击结束`, "
           "`参数_战斗结束`;\n"
           "triggers `参数_死亡_左/右`, `参数_页面关闭`. States `状态_双方待机` (`Duel_Idle`), "
           "`状态_开场动画`\n"
           "(`Duel_Opening`: events `PlayMusic`, `PlaySound`), per side S `状态_技能发动_S`, `状态_助跑_S`,\n"
           "`状态_命中_S`, `状态_必杀_S`, `状态_未命中_S`, `状态_攻击结束_S`, `状态_战斗结束_S` (their clip "
           "keys are the\n"
           "names without `状态_`, job 无's clips by default) and `状态_死亡_S` (`Duel_Death_L/R`). The "
           "clips move\n"
           "`Left|Right`'s `Body`, switch `Body/Idle` and `Body/Battle`, fly `Missile` and flash `Spark`; "
           "the\n"
           "result clips call the battle audio (`PlaySound_<Left|Right>_<Hit|Critical|Miss>[Start]`, the "
           "magic\n"
           "jobs' `PlaySound_<side>_Magic_<Start|Attack|Hit|Critical|Miss>`) with the blow at 0.4 of the "
           "clip.\n"
           "Effects sheet `art/duel/duel_fx`: `arrow`, `axe_0..3`, `lance`, `magic_0..1`, `light_0..1`,\n"
           "`spark_0..2`, `crit_0..2`.\n"
           "Skill effects `art/duel/duel_skillfx`: `<skill>_0..3` for 破甲, 眩晕攻击, 铁壁 and 格挡 (96 x 96, "
           "facing right,\n"
           "feet on the bottom edge), their clips `anim/duel/fx/Duel_Effect_<skill>` and the animator\n"
           "`AC_Duel_SkillEffect` (states `Idle` and one per skill, each showing its object's `Sprite` "
           "for its frames).\n\n"
           "## Duel grounds (art/duel)\n"
           "`ground_<look>_melee` (960 x 160) and `ground_<look>_remote` (1920 x 160), 1 pixel per unit, "
           "pivot\n"
           "at the top centre; `duel_backdrop` (1920 x 540, repeating left to right). Looks and terrain "
           "kinds:\n" +
           grounds +
           "\n## UI (art/ui, anim/ui)\n"
           "`ui_panel` (96 x 96, a framed panel for nine-slicing with 8-pixel borders).\n"
           "The shared windows: `ui_window` (48 x 48 frame, 8-pixel borders), `ui_speech` (speech box, the\n"
           "same borders), `ui_button`, `ui_button_pressed`, `ui_button_disabled` (48 x 48, 8-pixel\n"
           "borders), `ui_bar_back` and `ui_bar_fill` (32 x 16, 4-pixel borders), `ui_waitclick` (the\n"
           "wait-for-click marker).\n"
           "The menus: `ui_opening` (the opening's burning town) and `ui_title` (the title's dawn), 480 x\n"
           "270 each, shown stretched over the screen.\n"
           "The duel's HP bars: `ui_duel_hp_back`, `ui_duel_hp_front`, `ui_duel_hp_middle` (white, tinted); "
           "the\n"
           "map unit bar: `ui_unitbar_back`, `ui_unitbar_middle` (white, tinted), `ui_unitbar_player`,\n"
           "`_friend`, `_enemy`, `_neutral`, `_temp`; the banners: `ui_turn_band` (white, tinted),\n"
           "`ui_level_title`.\n"
           "Animators: `AC_Duel_HpText` (state `HpText`), `AC_Duel_SkillText` (`SkillText`), `AC_Turn` "
           "(`播放`,\n"
           "animating `背景图`, `回合提示1`, `回合提示2`), `AC_LevelTitle` (`播放`, switching "
           "`动画播放控制位` off at\n"
           "its end), `AC_UnitBar_Number` (`飘字`), `AC_Temple` (the preparation page's temple "
           "sub-buttons:\n"
           "triggers `NeedOpen` and `NeedClose`, states `收起`, `展开`, `合上` over 0.2 s, scaling and "
           "fading `复活` and `转职`).\n";
}

}  // namespace

// Reads and checks the sprite list, jobs and characters before it clears anything, so an error
// found there leaves the earlier art in place. After that it writes the listed pictures, the job
// sets, the shared art and finally the address list.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-art CONTENT_DIR\n");
        return 2;
    }
    fs::path content = argv[1];
    SpriteList list = ReadSpriteList(content / "data" / "SPRITES.md");
    const std::vector<nlohmann::json> jobs = ReadJobs(content / "data" / "jobs");
    std::map<std::string, Look> looks;
    // Looks are stored by ID, and emplace keeps the first if an ID occurs twice. The later lookups
    // by job ID succeed because they walk the same list of jobs.
    for (const auto& job : jobs)
        looks.emplace(job.at("id").get<std::string>(), LookOf(job, list.player, list.enemy));
    // Job 无's clip names are the keys of each override set and its look draws the main animator,
    // so the check belongs before anything is written.
    if (!looks.count("无")) Fail("no job 无: its sets are every other job's fallback");
    const RoleRecords roles = ReadRoles(content / "data" / "roles");
    {
        std::vector<std::string> addresses;
        // The face check works on bare addresses, so the category is dropped.
        for (auto& [category, name] : list.sprites) addresses.push_back(name);
        CheckFacesDiffer(looks, roles, addresses);
    }
    // Everything under art/ and anim/ is this tool's; start from nothing so no stale file stays.
    std::error_code ec;
    for (const char* dir : {"art", "anim"}) {
        // A folder that does not exist yet is no error for remove_all, so a first run passes; a
        // folder that cannot be removed stops the tool.
        fs::remove_all(content / dir, ec);
        if (ec) Fail("cannot clear " + (content / dir).string() + ": " + ec.message());
    }
    Writer w(content);

    // The pictures the data names, by the address prefix.
    for (auto& [category, name] : list.sprites) {
        // The category only chooses the folder; which picture is drawn depends on the address
        // alone.
        std::string rel = "art/" + category + "/" + name + ".png";
        Image img;
        // The first matching branch wins. A tile of an unknown kind, an overlay without a look or
        // an idle sprite of an unknown job is not an error here but moves on down the chain.
        if (name.rfind("tile_", 0) == 0 && kTerrainLook.count(name.substr(5))) {
            // Seeding with the address gives two tiles of the same kind their own scatter, and
            // each the same one on every run.
            w.Sprite(rel, Terrain(kTerrainLook.at(name.substr(5)), Hash(name)));
        } else if (name.rfind("overlay_", 0) == 0 && Overlay(name.substr(8), img)) {
            w.Sprite(rel, img);
        } else if (name.rfind("job_idle_", 0) == 0 && looks.count(name.substr(9))) {
            // DrawMapFrame paints into an image that already exists, so the empty tile is made
            // first. Its arguments are those of idle_0 on the map sheet, so the two pictures
            // match.
            img = Image(kTile, kTile);
            DrawMapFrame(img, 0, 0, looks.at(name.substr(9)), 0, -1, false);
            w.Sprite(rel, img);
        } else if (ThingIcon(name, img)) {
            w.Sprite(rel, img, kUiPixelsPerUnit);
        } else if (PersonPicture(name, looks, roles, img)) {
            w.Sprite(rel, img, kUiPixelsPerUnit);
        } else if (name.rfind("portrait_", 0) == 0) {
            // Has to stay below PersonPicture: both deal with portrait addresses, and asked first
            // this branch would turn known people into plain silhouettes.
            w.Sprite(rel, Portrait(name), kUiPixelsPerUnit);
        } else if (name.rfind("border_", 0) == 0) {
            w.Sprite(rel, IconBorder(name), kUiPixelsPerUnit);
        } else if (name.rfind("mask_", 0) == 0) {
            w.Sprite(rel, Mask(name), kUiPixelsPerUnit);
        } else {
            // An unknown address is reported but does not stop the run; it still gets a picture,
            // so no address in the list is left without a file.
            std::fprintf(stderr, "make-art: no look for \"%s\", drawn as a glyph\n", name.c_str());
            w.Sprite(rel, Glyph(name, kIcon), kUiPixelsPerUnit);
        }
    }

    // Every job's map and duel sets; the map controller and the duel page's animators.
    w.Json("anim/map/unit_controller.json", MapController());
    // The controller named by the override set that WriteDuelSet writes for each job.
    w.Json("anim/duel/AC_Duel_Figure.json", FigureController());
    for (const auto& job : jobs) {
        const Look& look = looks.at(job.at("id").get<std::string>());
        WriteMapSet(w, job, look);
        WriteDuelSet(w, job, look);
    }
    WriteMapMarks(w);
    WriteMainAnimator(w, looks.at("无"));
    WriteEffects(w);
    WriteSkillEffects(w);
    WriteGrounds(w);

    // The panel's frame goes inwards from a dark line to gold, dim gold, one row of plain fill and
    // a blue line, all within the 8-pixel slice.
    Image panel(96, 96, C(30, 36, 58, 235));
    Border(panel, 0, 0, 96, 96, C(12, 14, 24));
    Border(panel, 1, 1, 94, 94, C(196, 164, 92));
    Border(panel, 2, 2, 92, 92, C(120, 96, 52));
    Border(panel, 4, 4, 88, 88, C(60, 70, 104, 255));
    // Corner squares of 5 pixels at 3 and 88: they cover 3 to 7 and 88 to 92, the same distance
    // from both edges, and lie wholly inside the corners that nine-slicing leaves unstretched.
    for (int c = 0; c < 4; ++c) Fill(panel, c % 2 ? 88 : 3, c / 2 ? 88 : 3, 5, 5, C(230, 200, 120));
    w.Sprite("art/ui/ui_panel.png", panel, kUiPixelsPerUnit);
    WindowArt(w);
    MenuArt(w);
    WriteBarsAndBanners(w);
    WriteUiAnimators(w);
    WriteCampAnimators(w);

    // A map, so the categories appear sorted by name in the address list and not in the order of
    // the data file.
    std::map<std::string, int> perCategory;
    for (auto& [category, name] : list.sprites) ++perCategory[category];
    std::string counts;
    for (auto& [category, n] : perCategory)
        counts += "- `art/" + category + "/`: " + std::to_string(n) + "\n";
    std::string grounds;
    for (auto& [look, kinds] : GroundLooks()) {
        grounds += "- `" + look + "`:";
        for (auto& k : kinds) grounds += " " + k;
        grounds += "\n";
    }
    // Written after all the pictures and clips, from the same GroundLooks list that WriteGrounds
    // used, so the listed looks are those drawn.
    w.Text("art/NAMES.md", NamesText(counts, grounds, int(jobs.size())));
    // The count is read from the Writer after its last write, so the address list has been handed
    // over before the total is printed.
    std::printf("make-art: %d files written under %s\n", w.count, argv[1]);
    return 0;
}
