// Makes the placeholder art of the game: one picture for every sprite address the data assets name
// (read from CONTENT_DIR/data/SPRITES.md: terrain tiles, map overlays, job idle sprites, icons,
// portraits, borders, masks), the unit sprite sheets with idle and walk frames and their animation
// clips and controllers, and a UI panel. The tile assets themselves (plain or animated) are the
// data's; this tool only draws. Everything is drawn by code from fixed seeds, so a run always
// writes the same files; art/ and anim/ are cleared first, so nothing stale is left behind.
//   make-art CONTENT_DIR      (writes CONTENT_DIR/art/... and CONTENT_DIR/anim/...)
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

#include "engine/core/AtomicFile.h"
#include "engine/platform/sdl/media/SdlMedia.h"
#include "engine/render/ImageCodec.h"

using engine::Color32;
using engine::Image;
namespace fs = std::filesystem;

namespace {

constexpr int kTile = 32;
constexpr int kIcon = 32;
constexpr int kPortrait = 96;
constexpr float kUiPixelsPerUnit = 100;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "make-art: %s\n", what.c_str());
    std::exit(1);
}

struct Rng {
    uint32_t s;
    explicit Rng(uint32_t seed) : s(seed ? seed : 1) {}
    uint32_t Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    int Range(int lo, int hi) { return lo + int(Next() % uint32_t(hi - lo + 1)); }
};

// FNV-1a over the name's UTF-8 bytes: the seed and colour of a generic picture.
uint32_t Hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char ch : s) {
        h ^= ch;
        h *= 16777619u;
    }
    return h;
}

Color32 C(int r, int g, int b, int a = 255) {
    auto cl = [](int v) { return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v); };
    return {cl(r), cl(g), cl(b), cl(a)};
}
Color32 Shade(Color32 c, int d) {
    return C(c.r + d, c.g + d, c.b + d, c.a);
}
// A colour from a hue in [0, 360) at fixed saturation and value (integer arithmetic only).
Color32 HueColor(int hue, int sat = 140, int val = 210) {
    int region = (hue % 360) / 60, rem = (hue % 60) * 255 / 60;
    int p = val * (255 - sat) / 255, q = val * (255 - sat * rem / 255) / 255,
        t = val * (255 - sat * (255 - rem) / 255) / 255;
    switch (region) {
        case 0:
            return C(val, t, p);
        case 1:
            return C(q, val, p);
        case 2:
            return C(p, val, t);
        case 3:
            return C(p, q, val);
        case 4:
            return C(t, p, val);
        default:
            return C(val, p, q);
    }
}
Color32 ParseHex(const std::string& s) {  // "#RRGGBBAA"
    auto byte = [&](int i) { return int(std::stoul(s.substr(1 + 2 * i, 2), nullptr, 16)); };
    return C(byte(0), byte(1), byte(2), byte(3));
}

void Fill(Image& img, int x0, int y0, int w, int h, Color32 c) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (img.Contains(x, y)) img.at(x, y) = c;
}
void Disc(Image& img, float cx, float cy, float r, Color32 c) {
    for (int y = int(cy - r) - 1; y <= int(cy + r) + 1; ++y)
        for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x)
            if (img.Contains(x, y) &&
                (x + 0.5f - cx) * (x + 0.5f - cx) + (y + 0.5f - cy) * (y + 0.5f - cy) <= r * r)
                img.at(x, y) = c;
}
void Speckle(Image& img, int x0, int y0, int w, int h, Rng& rng, Color32 base, int spread) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (img.Contains(x, y)) img.at(x, y) = Shade(base, rng.Range(-spread, spread));
}
void Border(Image& img, int x0, int y0, int w, int h, Color32 c) {
    Fill(img, x0, y0, w, 1, c);
    Fill(img, x0, y0 + h - 1, w, 1, c);
    Fill(img, x0, y0, 1, h, c);
    Fill(img, x0 + w - 1, y0, 1, h, c);
}
class Writer {
public:
    explicit Writer(fs::path root) : root_(std::move(root)), codec_(engine::MakeSdlImageCodec()) {}
    void Png(const std::string& rel, const Image& img) {
        std::string bytes, err;
        if (!codec_->EncodePng(img, bytes, err)) Fail(rel + ": " + err);
        Write(rel, bytes);
    }
    // An image that is one sprite, with its description (so its pixels per unit are the art's).
    void Sprite(const std::string& rel, const Image& img, float pixelsPerUnit = kTile) {
        Png(rel, img);
        std::string name = fs::path(rel).stem().string();
        Json(fs::path(rel).replace_extension(".sheet.json").string(),
             {{"pixelsPerUnit", pixelsPerUnit},
              {"sprites", {{{"name", name}, {"rect", {0, 0, img.width, img.height}}}}}});
    }
    void Json(const std::string& rel, const nlohmann::json& j) { Write(rel, j.dump(2) + "\n"); }
    void Text(const std::string& rel, const std::string& s) { Write(rel, s); }
    int count = 0;

private:
    void Write(const std::string& rel, const std::string& bytes) {
        fs::path p = root_ / fs::u8path(rel);
        fs::create_directories(p.parent_path());
        std::string err;
        if (!engine::WriteFileAtomic(p, bytes, &err, false)) Fail(p.string() + ": " + err);
        ++count;
    }
    fs::path root_;
    std::unique_ptr<engine::ImageCodec> codec_;
};

// ---- the list of sprite addresses the data names ----
struct SpriteList {
    std::vector<std::pair<std::string, std::string>> sprites;  // (category, address) in file order
    Color32 player[4], enemy[4];
    std::set<std::string> enemyJobs;  // jobs drawn in the enemy palette
};

SpriteList ReadSpriteList(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail("cannot read " + file.string() + " (the data's sprite list; run tools/gen-content.py)");
    SpriteList list;
    std::vector<Color32> colors;
    std::string header, line, category;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("## ", 0) == 0) {
            category = line.substr(3);
            for (char ch : category)
                if (!(ch >= 'a' && ch <= 'z')) Fail("unexpected sprite category \"" + category + "\"");
        } else if (line.rfind("- ", 0) == 0 && !category.empty()) {
            list.sprites.emplace_back(category, line.substr(2));
        } else if (category.empty()) {
            header += line + "\n";
        }
    }
    // The header names the player palette, then the enemy palette and the jobs drawn in it.
    for (size_t i = header.find('#'); i != std::string::npos; i = header.find('#', i + 1))
        if (i + 9 <= header.size() && header.find_first_not_of("0123456789ABCDEFabcdef", i + 1) == i + 9)
            colors.push_back(ParseHex(header.substr(i, 9)));
    if (colors.size() != 8) Fail("the sprite list's header should name two palettes of four shades");
    for (int i = 0; i < 4; ++i) list.player[i] = colors[i], list.enemy[i] = colors[4 + i];
    auto tagged = header.find("for jobs tagged ");
    auto colon = header.find(": ", tagged), close = header.find(')', colon);
    if (tagged == std::string::npos || colon == std::string::npos || close == std::string::npos)
        Fail("the sprite list's header should name the jobs of the enemy palette");
    std::stringstream jobs(header.substr(colon + 2, close - colon - 2));
    for (std::string job; std::getline(jobs, job, ',');) {
        job.erase(0, job.find_first_not_of(' '));
        list.enemyJobs.insert(job);
    }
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

const Color32 kGrass = C(118, 170, 72);

void Mountain(Image& img, Rng& rng, Color32 lit, Color32 dark, int top, int snowRows) {
    for (int y = top; y < 30; ++y) {
        int half = (y - top) * 14 / (30 - top);
        for (int x = 16 - half; x <= 16 + half; ++x)
            img.at(x, y) =
                y < top + snowRows ? C(236, 236, 240) : Shade(x < 16 ? lit : dark, rng.Range(-8, 8));
    }
}

Image Terrain(const std::string& kind, uint32_t seed) {
    Image img(kTile, kTile);
    Rng rng(seed);
    if (kind == "plain") {
        Speckle(img, 0, 0, kTile, kTile, rng, kGrass, 10);
        for (int i = 0; i < 10; ++i) Fill(img, rng.Range(1, 29), rng.Range(1, 29), 1, 2, C(90, 140, 55));
    } else if (kind == "forest") {
        Speckle(img, 0, 0, kTile, kTile, rng, C(96, 150, 62), 8);
        const float pos[4][2] = {{9, 10}, {23, 9}, {10, 23}, {23, 23}};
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
        Mountain(img, rng, C(112, 104, 112), C(80, 74, 84), 1, 12);
    } else if (kind == "water") {
        for (int y = 0; y < kTile; ++y)
            for (int x = 0; x < kTile; ++x) {
                float w = std::sin(x * 0.39f + y * 0.2f) + std::sin(y * 0.55f);
                img.at(x, y) = C(48 + int(w * 10), 104 + int(w * 14), 190 + int(w * 12));
            }
        for (int i = 0; i < 4; ++i) Fill(img, (i * 9) % 28, (i * 13 + 5) % 28, 4, 1, C(200, 225, 255));
    } else if (kind == "swamp") {
        Speckle(img, 0, 0, kTile, kTile, rng, C(96, 112, 64), 8);
        for (int i = 0; i < 4; ++i)
            Disc(img, float(rng.Range(6, 26)), float(rng.Range(6, 26)), 4, C(62, 84, 78));
        for (int i = 0; i < 6; ++i) Fill(img, rng.Range(2, 29), rng.Range(2, 26), 1, 4, C(70, 96, 40));
    } else if (kind == "wall" || kind == "gate") {
        Speckle(img, 0, 0, kTile, kTile, rng, C(128, 128, 136), 6);
        for (int row = 0; row < 4; ++row) {
            Fill(img, 0, row * 8 + 7, kTile, 1, C(80, 80, 88));
            for (int x = (row % 2) * 8; x < kTile; x += 16) Fill(img, x, row * 8, 1, 8, C(80, 80, 88));
        }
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
        for (int x = 4; x < 28; x += 6) Fill(img, x, 6, 4, 4, C(176, 168, 156));
        Fill(img, 13, 18, 6, 12, C(70, 48, 30));
        Border(img, 4, 10, 24, 20, C(100, 92, 84));
    } else if (kind == "fort") {
        Speckle(img, 0, 0, kTile, kTile, rng, kGrass, 8);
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
            x += rng.Range(-2, 2);
            x = x < 6 ? 6 : x > 22 ? 22 : x;
            Fill(img, x - 3, y, 7, 1, C(84, 66, 50));
            Fill(img, x - 2, y, 4, 1, C(20, 14, 12));
        }
    } else if (kind == "village") {
        Speckle(img, 0, 0, kTile, kTile, rng, kGrass, 8);
        Fill(img, 7, 14, 18, 13, C(210, 190, 150));
        for (int y = 5; y < 14; ++y) Fill(img, 16 - (y - 5) - 2, y, 2 * (y - 5) + 4, 1, C(170, 60, 50));
        Fill(img, 14, 19, 5, 8, C(100, 64, 36));
    } else if (kind == "bridge") {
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
            int x = rng.Range(3, 27), y = rng.Range(3, 27);
            Fill(img, x - 1, y, 3, 1, petals[i % 3]);
            Fill(img, x, y - 1, 1, 3, petals[i % 3]);
            img.at(x, y) = C(200, 140, 40);
        }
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
    auto bar = [&](int x, int y, int w, int h) {
        Fill(img, x - 1, y - 1, w + 2, h + 2, e);
        Fill(img, x, y, w, h, c);
    };
    if (joins == "C") {
        bar(12, 12, 8, 8);
        return img;
    }
    if (up) bar(13, 0, 6, 19);
    if (down) bar(13, 13, 6, 19);
    if (left) bar(0, 13, 19, 6);
    if (right) bar(13, 13, 19, 6);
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
            int a = 16 + k, b = 6 + i;  // a triangle pointing up, tip at y=6
            int x = a, y = b;
            if (dir == 1) y = kTile - 1 - b;
            if (dir == 2) x = b, y = a;
            if (dir == 3) x = kTile - 1 - b, y = a;
            img.at(x, y) = c;
        }
    // the stem back towards where the path comes from
    if (dir == 0) Fill(img, 13, 18, 6, 14, c);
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
        if (joins.empty() || joins.find_first_not_of("UDLRC") != std::string::npos) return false;
        return out = PathTile(joins), true;
    }
    if (name.rfind("cursorTile_", 0) == 0) {
        int frame = std::atoi(name.c_str() + 11);
        return out = CursorFrame(frame % 2 ? 2 : 0), true;
    }
    return false;
}

// ---- units ----
enum class Weapon { None, Sword, Axe, Lance, Bow, Staff };

// Unit bodies use only the four palette shades (dark to light), so palette swapping recolours them.
struct Unit {
    const Color32* shades;  // four
    Weapon weapon;
};

Weapon JobWeapon(const std::string& job) {
    static const std::map<std::string, Weapon> weapons = {
        {"游侠", Weapon::Sword},     {"英雄", Weapon::Sword},   {"剑士", Weapon::Sword},
        {"剑圣", Weapon::Sword},     {"勇者", Weapon::Sword},   {"盗贼", Weapon::Sword},
        {"刺客", Weapon::Sword},     {"战士", Weapon::Axe},     {"战将", Weapon::Axe},
        {"海贼", Weapon::Axe},       {"狂战士", Weapon::Axe},   {"重装战士", Weapon::Lance},
        {"皇家守卫", Weapon::Lance}, {"骑士", Weapon::Lance},   {"圣骑士", Weapon::Lance},
        {"重装骑士", Weapon::Lance}, {"天马", Weapon::Lance},   {"龙骑士", Weapon::Lance},
        {"天空骑士", Weapon::Lance}, {"射手", Weapon::Bow},     {"狙击手", Weapon::Bow},
        {"魔法师", Weapon::Staff},   {"魔导师", Weapon::Staff}, {"僧侣", Weapon::Staff},
        {"圣者", Weapon::Staff},     {"先知", Weapon::Staff},   {"法皇", Weapon::Staff},
        {"邪神", Weapon::Staff},     {"圣女", Weapon::Staff}};
    auto it = weapons.find(job);
    return it == weapons.end() ? Weapon::None : it->second;
}

// One 32x32 frame. facing: 0 down, 1 up, 2 left. step: walk phase 0..3 (-1: idle).
void DrawUnit(Image& img, int ox, int oy, const Unit& unit, int facing, int step, bool ended) {
    Color32 skin = C(240, 200, 160), hair = C(90, 60, 40), boot = C(60, 44, 30), outline = C(24, 24, 32);
    const Color32* sh = unit.shades;
    int bob = step == 1 || step == 3 ? -1 : 0;
    int legA = step == 1 ? 2 : step == 3 ? -2 : 0;
    auto px = [&](int x, int y, int w, int h, Color32 c) { Fill(img, ox + x, oy + y + bob, w, h, c); };
    // shadow
    for (int x = 9; x < 23; ++x) img.at(ox + x, oy + 29) = C(0, 0, 0, 70);
    // legs
    px(11, 22 + (legA > 0 ? -1 : 0), 4, 6, boot);
    px(17, 22 + (legA < 0 ? -1 : 0), 4, 6, boot);
    // body: dark flank, mid body, a light highlight and the lightest trim
    px(9, 13, 14, 10, outline);
    px(10, 14, 12, 8, sh[1]);
    px(19, 14, 3, 8, sh[0]);
    px(11, 14, 2, 5, sh[2]);
    px(10, 19, 12, 2, sh[3]);
    // head
    px(11, 4, 10, 10, outline);
    px(12, 5, 8, 8, skin);
    if (facing == 1)
        px(12, 5, 8, 6, hair);
    else
        px(12, 5, 8, 2, hair);
    if (facing == 0) {
        px(14, 8, 1, 2, outline);
        px(17, 8, 1, 2, outline);
    } else if (facing == 2) {
        px(13, 8, 1, 2, outline);
        px(17, 5, 3, 6, hair);
    }
    // weapon
    Color32 steel = C(210, 214, 224), wood = C(140, 96, 50);
    int hx = facing == 2 ? 7 : 23;
    switch (unit.weapon) {
        case Weapon::Sword:
            px(hx, 8, 2, 12, steel);
            px(hx - 1, 18, 4, 1, wood);
            break;
        case Weapon::Axe:
            px(hx, 6, 2, 16, wood);
            px(hx - 2, 6, 6, 5, steel);
            break;
        case Weapon::Lance:
            px(hx, 2, 2, 24, wood);
            px(hx - 1, 0, 4, 4, steel);
            break;
        case Weapon::Bow:
            for (int y = 8; y < 22; ++y) px(hx + (y < 11 || y > 18 ? 1 : 0), y, 1, 1, wood);
            break;
        case Weapon::Staff:
            px(hx, 6, 2, 18, wood);
            px(hx - 1, 4, 4, 3, sh[3]);
            break;
        case Weapon::None:
            break;
    }
    if (ended)
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                Color32& p = img.at(ox + x, oy + y);
                if (p.a) {
                    int g = (p.r + p.g + p.b) / 3;
                    p = C(g, g, g, p.a);
                }
            }
}

struct UnitFrames {
    Image sheet;
    nlohmann::json desc;
};

UnitFrames UnitSheet(const Unit& unit) {
    // Rows: idle (2), walk down (4), walk up (4), walk left (4), end (1); 4 columns.
    UnitFrames u;
    u.sheet = Image(kTile * 4, kTile * 5);
    u.desc = {{"pixelsPerUnit", kTile}, {"pivot", {0.5, 0.5}}, {"sprites", nlohmann::json::array()}};
    auto add = [&](const std::string& name, int col, int row) {
        u.desc["sprites"].push_back({{"name", name}, {"rect", {col * kTile, row * kTile, kTile, kTile}}});
    };
    for (int i = 0; i < 2; ++i) {
        DrawUnit(u.sheet, i * kTile, 0, unit, 0, i == 0 ? -1 : 1, false);
        add("idle_" + std::to_string(i), i, 0);
    }
    const char* rows[3] = {"walk_down_", "walk_up_", "walk_left_"};
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 4; ++i) {
            DrawUnit(u.sheet, i * kTile, (r + 1) * kTile, unit, r, i, false);
            add(rows[r] + std::to_string(i), i, r + 1);
        }
    DrawUnit(u.sheet, 0, 4 * kTile, unit, 0, -1, true);
    add("end_0", 0, 4);
    return u;
}

nlohmann::json SpriteClip(const std::string& sheet, const std::string& prefix, int frames, float fps) {
    nlohmann::json keys = nlohmann::json::array();
    for (int i = 0; i < frames; ++i) keys.push_back({i / fps, sheet + ":" + prefix + std::to_string(i)});
    return {{"loop", true}, {"length", frames / fps}, {"sprites", {{{"path", ""}, {"keys", keys}}}}};
}

// ---- UI pictures ----
// A framed square in the name's colour with one of six glyphs on it.
Image Glyph(const std::string& name, int size) {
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
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    if (std::fabs(x + 0.5f - c) + std::fabs(y + 0.5f - c) <= r) img.at(x, y) = light;
            break;
        case 2:
            Fill(img, int(c - r), int(c) - size / 10, int(2 * r), size / 5, light);
            Fill(img, int(c) - size / 10, int(c - r), size / 5, int(2 * r), light);
            break;
        case 3:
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
    for (int y = 0; y < kPortrait; ++y) Fill(img, 0, y, kPortrait, 1, Shade(back, y / 3 - 16));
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
    Color32 c = HueColor(int(Hash(name) % 360), 160, 230);
    for (auto& [word, color] : words)
        if (name.size() >= word.size() && name.compare(name.size() - word.size(), word.size(), word) == 0)
            c = color;
    Image img(kIcon, kIcon);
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
    if (name.find("weapon") != std::string::npos) {
        for (int i = 0; i < 22; ++i) Fill(img, 6 + i, 24 - i, 3, 3, w);  // a blade, corner to corner
        Fill(img, 4, 20, 9, 3, w);
        Fill(img, 9, 18, 3, 9, w);
    } else {
        Fill(img, 4, 2, 24, 28, w);
        Fill(img, 2, 4, 28, 24, w);
    }
    return img;
}

// ---- the shared windows: frames, buttons, the experience bar, speech boxes, the wait marker ----
// A window frame for nine-slicing (8-pixel borders): #101830 at 88 %, a 2-pixel #C8A25A outer line
// and a 1-pixel #3A2A10 inner line.
Image WindowFrame(int size, Color32 fill) {
    Image img(size, size, fill);
    Border(img, 0, 0, size, size, C(200, 162, 90));
    Border(img, 1, 1, size - 2, size - 2, C(200, 162, 90));
    Border(img, 2, 2, size - 4, size - 4, C(58, 42, 16));
    return img;
}

// A button frame in one of its three looks: 0 normal, 1 pressed (15 % darker), 2 disabled (grey, 50 %).
Image ButtonFrame(int look) {
    Color32 face = C(52, 70, 120), line = C(200, 162, 90);
    if (look == 1) face = C(44, 60, 102), line = C(170, 138, 76);
    if (look == 2) face = C(90, 90, 90, 128), line = C(140, 140, 140, 128);
    Image img(48, 48, face);
    for (int y = 3; y < 24; ++y) Fill(img, 3, y, 42, 1, Shade(face, (24 - y) / 2));
    Border(img, 0, 0, 48, 48, line);
    Border(img, 1, 1, 46, 46, line);
    Border(img, 2, 2, 44, 44, C(58, 42, 16, look == 2 ? 128 : 255));
    return img;
}

// The experience bar: a dark trough and its gold fill, both for nine-slicing with 4-pixel borders.
Image BarImage(bool fill) {
    Image img(32, 16, fill ? C(236, 196, 74) : C(16, 20, 34));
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
        int half = 15 - (y * 15) / 19;
        Fill(img, 16 - half, y + 2, 2 * half, 1, y < 2 ? C(255, 240, 170) : C(232, 190, 80));
    }
    return img;
}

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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-art CONTENT_DIR\n");
        return 2;
    }
    fs::path content = argv[1];
    SpriteList list = ReadSpriteList(content / "data" / "SPRITES.md");
    // Everything under art/ and anim/ is this tool's; start from nothing so no stale file stays.
    std::error_code ec;
    for (const char* dir : {"art", "anim"}) {
        fs::remove_all(content / dir, ec);
        if (ec) Fail("cannot clear " + (content / dir).string() + ": " + ec.message());
    }
    Writer w(content);

    // The pictures the data names, by the address prefix.
    for (auto& [category, name] : list.sprites) {
        std::string rel = "art/" + category + "/" + name + ".png";
        Image img;
        if (name.rfind("tile_", 0) == 0 && kTerrainLook.count(name.substr(5))) {
            w.Sprite(rel, Terrain(kTerrainLook.at(name.substr(5)), Hash(name)));
        } else if (name.rfind("overlay_", 0) == 0 && Overlay(name.substr(8), img)) {
            w.Sprite(rel, img);
        } else if (name.rfind("job_idle_", 0) == 0) {
            std::string job = name.substr(9);
            Unit unit{list.enemyJobs.count(job) ? list.enemy : list.player, JobWeapon(job)};
            img = Image(kTile, kTile);
            DrawUnit(img, 0, 0, unit, 0, -1, false);
            w.Sprite(rel, img);
        } else if (name.rfind("portrait_", 0) == 0) {
            w.Sprite(rel, Portrait(name), kUiPixelsPerUnit);
        } else if (name.rfind("border_", 0) == 0) {
            w.Sprite(rel, IconBorder(name), kUiPixelsPerUnit);
        } else if (name.rfind("mask_", 0) == 0) {
            w.Sprite(rel, Mask(name), kUiPixelsPerUnit);
        } else {
            if (name.rfind("icon_", 0) != 0)
                std::fprintf(stderr, "make-art: no look for \"%s\", drawn as a glyph\n", name.c_str());
            w.Sprite(rel, Glyph(name, kIcon), kUiPixelsPerUnit);
        }
    }

    // Unit sheets: one per kind of weapon, in the player palette; clips and an override controller each.
    const std::pair<const char*, Weapon> units[] = {
        {"swordsman", Weapon::Sword}, {"archer", Weapon::Bow}, {"mage", Weapon::Staff}};
    nlohmann::json controller = {{"parameters",
                                  {{{"name", "Idle"}, {"type", "bool"}, {"default", true}},
                                   {{"name", "Walk_Up"}, {"type", "bool"}},
                                   {{"name", "Walk_Down"}, {"type", "bool"}},
                                   {{"name", "Walk_Horizontal"}, {"type", "bool"}},
                                   {{"name", "End"}, {"type", "bool"}}}},
                                 {"defaultState", "Idle"},
                                 {"states",
                                  {{{"name", "Idle"}, {"clip", "unit_swordsman_idle"}},
                                   {{"name", "Walk_Up"}, {"clip", "unit_swordsman_walk_up"}},
                                   {{"name", "Walk_Down"}, {"clip", "unit_swordsman_walk_down"}},
                                   {{"name", "Walk_Horizontal"}, {"clip", "unit_swordsman_walk_horizontal"}},
                                   {{"name", "End"}, {"clip", "unit_swordsman_end"}}}},
                                 {"transitions", nlohmann::json::array()}};
    for (const char* s : {"Idle", "Walk_Up", "Walk_Down", "Walk_Horizontal", "End"})
        controller["transitions"].push_back(
            {{"from", "any"}, {"to", s}, {"conditions", {{{"parameter", s}, {"mode", "if"}}}}});
    w.Json("anim/unit/unit_controller.json", controller);
    // A sheet with its clips, and the override set that puts its clips in the template's place.
    auto unitSheet = [&w](const std::string& sheetName, const Unit& unit) {
        UnitFrames u = UnitSheet(unit);
        w.Png("art/unit/" + sheetName + ".png", u.sheet);
        w.Json("art/unit/" + sheetName + ".sheet.json", u.desc);
        std::string base = "anim/unit/" + sheetName;
        w.Json(base + "_idle.json", SpriteClip(sheetName, "idle_", 2, 2));
        w.Json(base + "_walk_up.json", SpriteClip(sheetName, "walk_up_", 4, 8));
        w.Json(base + "_walk_down.json", SpriteClip(sheetName, "walk_down_", 4, 8));
        w.Json(base + "_walk_horizontal.json", SpriteClip(sheetName, "walk_left_", 4, 8));
        w.Json(base + "_end.json", SpriteClip(sheetName, "end_", 1, 1));
    };
    auto overrideOf = [](const std::string& sheetName) {
        return nlohmann::json{{"controller", "unit_controller"},
                              {"clips",
                               {{"unit_swordsman_idle", sheetName + "_idle"},
                                {"unit_swordsman_walk_up", sheetName + "_walk_up"},
                                {"unit_swordsman_walk_down", sheetName + "_walk_down"},
                                {"unit_swordsman_walk_horizontal", sheetName + "_walk_horizontal"},
                                {"unit_swordsman_end", sheetName + "_end"}}}};
    };
    for (auto& [kind, weapon] : units) {
        std::string sheetName = std::string("unit_") + kind;
        unitSheet(sheetName, Unit{list.player, weapon});
        if (weapon != Weapon::Sword)
            w.Json("anim/unit/" + sheetName + "_controller.json", overrideOf(sheetName));
    }
    // The jobs drawn in the enemy palette walk the map on a sheet in that palette too: their map
    // animation set (the job's jobAOC) swaps it in, so palette swapping maps from the right colours.
    unitSheet("unit_boss", Unit{list.enemy, Weapon::Staff});
    for (const std::string& job : list.enemyJobs)
        w.Json("anim/unit/AOC_Map_" + job + ".json", overrideOf("unit_boss"));
    Image panel(96, 96, C(30, 36, 58, 235));
    Border(panel, 0, 0, 96, 96, C(12, 14, 24));
    Border(panel, 1, 1, 94, 94, C(196, 164, 92));
    Border(panel, 2, 2, 92, 92, C(120, 96, 52));
    Border(panel, 4, 4, 88, 88, C(60, 70, 104, 255));
    for (int c = 0; c < 4; ++c) Fill(panel, c % 2 ? 88 : 3, c / 2 ? 88 : 3, 5, 5, C(230, 200, 120));
    w.Sprite("art/ui/ui_panel.png", panel, kUiPixelsPerUnit);
    WindowArt(w);

    std::map<std::string, int> perCategory;
    for (auto& [category, name] : list.sprites) ++perCategory[category];
    std::string counts;
    for (auto& [category, n] : perCategory)
        counts += "- `art/" + category + "/`: " + std::to_string(n) + "\n";
    w.Text(
        "art/NAMES.md",
        "# Art addresses\n\n"
        "Made by `build/tools/make-art content` (tools/make-art.cpp); every file under art/ and anim/ is\n"
        "generated, the same on every run (the tool clears both folders first). Addresses are file names\n"
        "without extensions; every image has a `.sheet.json` description beside it. Map pictures are\n"
        "32 x 32 pixels at 32 pixels per unit; UI pictures are at 100 pixels per unit.\n\n"
        "## Pictures the data names\n"
        "One picture for every address in data/SPRITES.md, in the folder of its section there. The tile\n"
        "assets that show them (plain or animated) are the data's (data/tiles/), not art's.\n\n" +
            counts +
            "\nTerrain `tile_<kind>` and overlays `overlay_<name>` are drawn by kind; `job_idle_<job>` is "
            "the\n"
            "job's idle frame in the player palette (the enemy palette for the jobs the list names);\n"
            "icons are framed glyphs, portraits busts, in a colour from the name.\n\n"
            "## Unit sheets (art/unit), drawn in the player palette\n"
            "`unit_swordsman`, `unit_archer`, `unit_mage`; sprites `idle_0`, `idle_1`, `walk_down_0..3`,\n"
            "`walk_up_0..3`, `walk_left_0..3` (the right walk is the left one mirrored), `end_0`. Address "
            "one\n"
            "sprite as `unit_archer:walk_left_2`.\n\n"
            "## Unit animations (anim/unit)\n"
            "Controller `unit_controller` (bool parameters `Idle`, `Walk_Up`, `Walk_Down`, "
            "`Walk_Horizontal`,\n"
            "`End`, one state each, entered from any state when its bool is set), playing the swordsman's "
            "clips\n"
            "`unit_swordsman_idle`, `_walk_up`, `_walk_down`, `_walk_horizontal`, `_end`; override "
            "controllers\n"
            "`unit_archer_controller` and `unit_mage_controller` replace those clips with the job's own.\n"
            "`AOC_Map_<job>` sets give the jobs drawn in the enemy palette the `unit_boss` sheet's clips.\n\n"
            "## UI (art/ui)\n"
            "`ui_panel` (96 x 96, a framed panel for nine-slicing with 8-pixel borders).\n"
            "The shared windows: `ui_window` (48 x 48 frame, 8-pixel borders), `ui_speech` (speech box, the\n"
            "same borders), `ui_button`, `ui_button_pressed`, `ui_button_disabled` (48 x 48, 8-pixel\n"
            "borders), `ui_bar_back` and `ui_bar_fill` (32 x 16, 4-pixel borders), `ui_waitclick` (the\n"
            "wait-for-click marker).\n");
    std::printf("make-art: %d files written under %s\n", w.count, argv[1]);
    return 0;
}
