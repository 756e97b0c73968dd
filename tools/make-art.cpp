// Makes the placeholder art of the game: terrain tiles (water animated), the map overlay tiles,
// unit sprite sheets with idle and walk frames, a UI panel, and the unit animation clips and
// controllers. Everything is drawn by code from fixed seeds, so a run always writes the same files.
//   make-art CONTENT_DIR      (writes CONTENT_DIR/art/... and CONTENT_DIR/anim/...)
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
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

Color32 C(int r, int g, int b, int a = 255) {
    auto cl = [](int v) { return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v); };
    return {cl(r), cl(g), cl(b), cl(a)};
}
Color32 Shade(Color32 c, int d) { return C(c.r + d, c.g + d, c.b + d, c.a); }

void Fill(Image& img, int x0, int y0, int w, int h, Color32 c) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (img.Contains(x, y)) img.at(x, y) = c;
}
void Disc(Image& img, float cx, float cy, float r, Color32 c) {
    for (int y = int(cy - r) - 1; y <= int(cy + r) + 1; ++y)
        for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x)
            if (img.Contains(x, y) && (x + 0.5f - cx) * (x + 0.5f - cx) + (y + 0.5f - cy) * (y + 0.5f - cy) <= r * r)
                img.at(x, y) = c;
}
void Speckle(Image& img, int x0, int y0, int w, int h, Rng& rng, Color32 base, int spread) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) img.at(x, y) = Shade(base, rng.Range(-spread, spread));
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
        written.insert(fs::path(rel).stem().string());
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
    std::set<std::string> written;  // addresses of the images written so far

private:
    void Write(const std::string& rel, const std::string& bytes) {
        fs::path p = root_ / rel;
        fs::create_directories(p.parent_path());
        std::string err;
        if (!engine::WriteFileAtomic(p, bytes, &err, false)) Fail(p.string() + ": " + err);
        ++count;
    }
    [[noreturn]] void Fail(const std::string& what) {
        std::fprintf(stderr, "make-art: %s\n", what.c_str());
        std::exit(1);
    }
    fs::path root_;
    std::unique_ptr<engine::ImageCodec> codec_;
};

// ---- terrain ----
Image Terrain(const std::string& kind, uint32_t seed, int frame = 0) {
    Image img(kTile, kTile);
    Rng rng(seed);
    if (kind == "plain") {
        Speckle(img, 0, 0, kTile, kTile, rng, C(118, 170, 72), 10);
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
        Speckle(img, 0, 0, kTile, kTile, rng, C(118, 170, 72), 8);
        for (int y = 4; y < 30; ++y) {
            int half = (y - 4) * 14 / 26;
            for (int x = 16 - half; x <= 16 + half; ++x)
                img.at(x, y) = x < 16 ? Shade(C(140, 120, 100), rng.Range(-8, 8)) : Shade(C(110, 92, 76), rng.Range(-8, 8));
        }
        for (int y = 4; y < 10; ++y) {
            int half = (y - 4) * 14 / 26;
            for (int x = 16 - half; x <= 16 + half; ++x) img.at(x, y) = C(236, 236, 240);
        }
    } else if (kind == "water") {
        for (int y = 0; y < kTile; ++y)
            for (int x = 0; x < kTile; ++x) {
                float w = std::sin((x + frame * 4) * 0.39f + y * 0.2f) + std::sin(y * 0.55f - frame * 1.57f);
                img.at(x, y) = C(48 + int(w * 10), 104 + int(w * 14), 190 + int(w * 12));
            }
        for (int i = 0; i < 4; ++i) {
            int x = (i * 9 + frame * 3) % 28, y = (i * 13 + 5) % 28;
            Fill(img, x, y, 4, 1, C(200, 225, 255));
        }
    } else if (kind == "road") {
        Speckle(img, 0, 0, kTile, kTile, rng, C(118, 170, 72), 8);
        Speckle(img, 0, 9, kTile, 14, rng, C(196, 170, 120), 10);
    } else if (kind == "wall") {
        Speckle(img, 0, 0, kTile, kTile, rng, C(128, 128, 136), 6);
        for (int row = 0; row < 4; ++row) {
            Fill(img, 0, row * 8 + 7, kTile, 1, C(80, 80, 88));
            for (int x = (row % 2) * 8; x < kTile; x += 16) Fill(img, x, row * 8, 1, 8, C(80, 80, 88));
        }
    } else if (kind == "castle") {
        Speckle(img, 0, 0, kTile, kTile, rng, C(150, 140, 128), 6);
        Fill(img, 4, 10, 24, 20, C(176, 168, 156));
        for (int x = 4; x < 28; x += 6) Fill(img, x, 6, 4, 4, C(176, 168, 156));
        Fill(img, 13, 18, 6, 12, C(70, 48, 30));
        Border(img, 4, 10, 24, 20, C(100, 92, 84));
    } else if (kind == "village") {
        Speckle(img, 0, 0, kTile, kTile, rng, C(118, 170, 72), 8);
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

// Path pieces join cell edges: U (top), D (bottom), L, R.
Image PathTile(bool up, bool down, bool left, bool right, bool cross) {
    Image img(kTile, kTile);
    Color32 c = C(250, 220, 80, 235), e = C(150, 110, 20, 255);
    auto bar = [&](int x, int y, int w, int h) {
        Fill(img, x - 1, y - 1, w + 2, h + 2, e);
        Fill(img, x, y, w, h, c);
    };
    if (cross) {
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
    for (int i = 0; i < 12; ++i) {
        int half = i;
        for (int k = -half; k <= half; ++k) {
            int a = 16 + k, b = 6 + i;  // a triangle pointing up, tip at y=6
            int x = a, y = b;
            if (dir == 1) y = kTile - 1 - b;
            if (dir == 2) x = b, y = a;
            if (dir == 3) x = kTile - 1 - b, y = a;
            img.at(x, y) = c;
        }
    }
    // the stem back towards where the path comes from
    if (dir == 0) Fill(img, 13, 18, 6, 14, c);
    if (dir == 1) Fill(img, 13, 0, 6, 14, c);
    if (dir == 2) Fill(img, 18, 13, 14, 6, c);
    if (dir == 3) Fill(img, 0, 13, 14, 6, c);
    return img;
}

Image CursorFrame(int frame) {
    Image img(kTile, kTile);
    int inset = frame == 0 ? 0 : frame == 1 ? 1 : 2;
    Color32 c = C(255, 255, 255, 255), s = C(40, 40, 40, 255);
    for (int corner = 0; corner < 4; ++corner) {
        int x = corner % 2 ? kTile - 1 - inset - 7 : inset, y = corner / 2 ? kTile - 1 - inset - 1 : inset;
        Fill(img, x, y, 8, 2, c);
        int vx = corner % 2 ? kTile - 1 - inset - 1 : inset, vy = corner / 2 ? kTile - 1 - inset - 7 : inset;
        Fill(img, vx, vy, 2, 8, c);
    }
    Border(img, inset + 2, inset + 2, kTile - 2 * inset - 4, kTile - 2 * inset - 4, C(s.r, s.g, s.b, 60));
    return img;
}

// ---- units ----
struct Job {
    std::string name;
    Color32 body, trim;
    int weapon;  // 0 sword, 1 bow, 2 staff
};

// One 32x32 frame. facing: 0 down, 1 up, 2 left. step: walk phase 0..3 (-1: idle).
void DrawUnit(Image& img, int ox, int oy, const Job& job, int facing, int step, bool ended) {
    Color32 skin = C(240, 200, 160), hair = C(90, 60, 40), boot = C(60, 44, 30), outline = C(24, 24, 32);
    int bob = step == 1 || step == 3 ? -1 : 0;
    int legA = step == 1 ? 2 : step == 3 ? -2 : 0;
    auto px = [&](int x, int y, int w, int h, Color32 c) { Fill(img, ox + x, oy + y + bob, w, h, c); };
    // shadow
    for (int x = 9; x < 23; ++x) img.at(ox + x, oy + 29) = C(0, 0, 0, 70);
    // legs
    px(11, 22 + (legA > 0 ? -1 : 0), 4, 6, boot);
    px(17, 22 + (legA < 0 ? -1 : 0), 4, 6, boot);
    // body
    px(9, 13, 14, 10, outline);
    px(10, 14, 12, 8, job.body);
    px(10, 19, 12, 2, job.trim);
    // head
    px(11, 4, 10, 10, outline);
    px(12, 5, 8, 8, skin);
    if (facing == 1) px(12, 5, 8, 6, hair);
    else px(12, 5, 8, 2, hair);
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
    if (job.weapon == 0) {
        px(hx, 8, 2, 12, steel);
        px(hx - 1, 18, 4, 1, wood);
    } else if (job.weapon == 1) {
        for (int y = 8; y < 22; ++y) px(hx + (y < 11 || y > 18 ? 1 : 0), y, 1, 1, wood);
    } else {
        px(hx, 6, 2, 18, wood);
        px(hx - 1, 4, 4, 3, job.trim);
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

UnitFrames UnitSheet(const Job& job) {
    // Rows: idle (2), walk down (4), walk up (4), walk left (4), end (1); 4 columns.
    UnitFrames u;
    u.sheet = Image(kTile * 4, kTile * 5);
    u.desc = {{"pixelsPerUnit", kTile}, {"pivot", {0.5, 0.5}}, {"sprites", nlohmann::json::array()}};
    auto add = [&](const std::string& name, int col, int row) {
        u.desc["sprites"].push_back({{"name", name}, {"rect", {col * kTile, row * kTile, kTile, kTile}}});
    };
    for (int i = 0; i < 2; ++i) {
        DrawUnit(u.sheet, i * kTile, 0, job, 0, i == 0 ? -1 : 1, false);
        add("idle_" + std::to_string(i), i, 0);
    }
    const char* rows[3] = {"walk_down_", "walk_up_", "walk_left_"};
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 4; ++i) {
            DrawUnit(u.sheet, i * kTile, (r + 1) * kTile, job, r, i, false);
            add(rows[r] + std::to_string(i), i, r + 1);
        }
    DrawUnit(u.sheet, 0, 4 * kTile, job, 0, -1, true);
    add("end_0", 0, 4);
    return u;
}

nlohmann::json SpriteClip(const std::string& sheet, const std::string& prefix, int frames, float fps) {
    nlohmann::json keys = nlohmann::json::array();
    for (int i = 0; i < frames; ++i) keys.push_back({i / fps, sheet + ":" + prefix + std::to_string(i)});
    return {{"loop", true}, {"length", frames / fps}, {"sprites", {{{"path", ""}, {"keys", keys}}}}};
}

// ---- UI ----
Image Panel() {
    Image img(96, 96);
    Rng rng(77);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) img.at(x, y) = C(30, 36, 58, 235);
    Border(img, 0, 0, 96, 96, C(12, 14, 24));
    Border(img, 1, 1, 94, 94, C(196, 164, 92));
    Border(img, 2, 2, 92, 92, C(120, 96, 52));
    Border(img, 4, 4, 88, 88, C(60, 70, 104, 255));
    for (int c = 0; c < 4; ++c) Fill(img, c % 2 ? 88 : 3, c / 2 ? 88 : 3, 5, 5, C(230, 200, 120));
    (void)rng;
    return img;
}

// A flat swatch with a darker frame, its colour a hash of the address.
Image Placeholder(const std::string& address) {
    uint32_t h = 2166136261u;
    for (unsigned char ch : address) h = (h ^ ch) * 16777619u;
    Color32 base = C(80 + int(h % 150), 80 + int((h >> 8) % 150), 80 + int((h >> 16) % 150));
    Image img(kTile, kTile, base);
    Border(img, 0, 0, kTile, kTile, Shade(base, -60));
    Border(img, 1, 1, kTile - 2, kTile - 2, Shade(base, 40));
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-art CONTENT_DIR\n");
        return 2;
    }
    Writer w(argv[1]);
    uint32_t seed = 1000;
    for (const char* t : {"plain", "forest", "mountain", "road", "wall", "castle", "village", "bridge", "sand"})
        w.Sprite(std::string("art/terrain/tile_") + t + ".png", Terrain(t, ++seed));
    // Water: a sheet of four frames and an animated tile over them.
    {
        Image sheet(kTile * 4, kTile);
        nlohmann::json desc = {{"pixelsPerUnit", kTile}, {"sprites", nlohmann::json::array()}};
        nlohmann::json tile = {{"framesPerSecond", 4}, {"sprites", nlohmann::json::array()}};
        for (int f = 0; f < 4; ++f) {
            Image fr = Terrain("water", 4242, f);
            for (int y = 0; y < kTile; ++y)
                for (int x = 0; x < kTile; ++x) sheet.at(f * kTile + x, y) = fr.at(x, y);
            std::string name = "water_" + std::to_string(f);
            desc["sprites"].push_back({{"name", name}, {"rect", {f * kTile, 0, kTile, kTile}}});
            tile["sprites"].push_back("tile_water_frames:" + name);
        }
        w.Png("art/terrain/tile_water_frames.png", sheet);
        w.Json("art/terrain/tile_water_frames.sheet.json", desc);
        w.Json("art/terrain/tile_water.json", tile);
    }
    // The terrain pictures the tile assets name (data/tiles: sprite "tile_" + terrain kind).
    const std::pair<const char*, const char*> terrainLooks[] = {
        {"平地", "plain"}, {"山脉", "mountain"}, {"森林", "forest"}, {"村庄", "village"}, {"沙漠", "sand"},
        {"河流", "water"}, {"沼泽", "forest"},   {"据点", "castle"}, {"堡垒", "castle"},  {"石柱", "wall"},
        {"高山", "mountain"}, {"断层", "road"}, {"城墙", "wall"},   {"桥梁", "bridge"},  {"门", "castle"},
        {"装饰", "village"}};
    for (auto& [kind, look] : terrainLooks)
        w.Sprite(std::string("art/terrain/tile_") + kind + ".png", Terrain(look, 2000 + uint32_t(w.written.size())));
    // Overlays: the pictures of the 21 overlay tile assets (data/tiles/overlay), which carry the
    // addresses the level map loads; a picture is named "overlay_" + that address.
    w.Sprite("art/overlay/overlay_moveRange_Player.png", RangeTile(C(60, 120, 255)));
    w.Sprite("art/overlay/overlay_moveRange_Friend.png", RangeTile(C(60, 200, 90)));
    w.Sprite("art/overlay/overlay_moveRange_Enemy.png", RangeTile(C(240, 60, 60)));
    w.Sprite("art/overlay/overlay_moveRange_Neutral.png", RangeTile(C(200, 80, 220)));
    w.Sprite("art/overlay/overlay_ActionRange_Attack.png", RangeTile(C(255, 90, 40)));
    w.Sprite("art/overlay/overlay_ActionRange_Heal.png", RangeTile(C(80, 240, 140)));
    w.Sprite("art/overlay/overlay_ActionRange_Swap.png", RangeTile(C(250, 220, 60)));
    w.Sprite("art/overlay/overlay_ActionRange_Awake.png", RangeTile(C(90, 230, 240)));
    w.Sprite("art/overlay/overlay_HighLightRange.png", RangeTile(C(255, 255, 255)));
    w.Sprite("art/overlay/overlay_movePath_C.png", PathTile(false, false, false, false, true));
    w.Sprite("art/overlay/overlay_movePath_DL.png", PathTile(false, true, true, false, false));
    w.Sprite("art/overlay/overlay_movePath_DR.png", PathTile(false, true, false, true, false));
    w.Sprite("art/overlay/overlay_movePath_LR.png", PathTile(false, false, true, true, false));
    w.Sprite("art/overlay/overlay_movePath_UD.png", PathTile(true, true, false, false, false));
    w.Sprite("art/overlay/overlay_movePath_UL.png", PathTile(true, false, true, false, false));
    w.Sprite("art/overlay/overlay_movePath_UR.png", PathTile(true, false, false, true, false));
    w.Sprite("art/overlay/overlay_moveArrow_Up.png", ArrowTile(0));
    w.Sprite("art/overlay/overlay_moveArrow_Down.png", ArrowTile(1));
    w.Sprite("art/overlay/overlay_moveArrow_Left.png", ArrowTile(2));
    w.Sprite("art/overlay/overlay_moveArrow_Right.png", ArrowTile(3));
    w.Sprite("art/overlay/overlay_cursorTile_0.png", CursorFrame(0));
    w.Sprite("art/overlay/overlay_cursorTile_1.png", CursorFrame(1));
    // Units: one sheet per job, drawn in the player palette; clips and an override controller each.
    const Job jobs[] = {{"swordsman", C(52, 92, 200), C(230, 200, 90), 0},
                        {"archer", C(44, 120, 180), C(200, 220, 240), 1},
                        {"mage", C(70, 60, 190), C(240, 120, 200), 2}};
    nlohmann::json controller = {
        {"parameters",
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
    for (auto& job : jobs) {
        std::string sheetName = "unit_" + job.name;
        UnitFrames u = UnitSheet(job);
        w.Png("art/unit/" + sheetName + ".png", u.sheet);
        w.Json("art/unit/" + sheetName + ".sheet.json", u.desc);
        std::string base = "anim/unit/" + sheetName;
        w.Json(base + "_idle.json", SpriteClip(sheetName, "idle_", 2, 2));
        w.Json(base + "_walk_up.json", SpriteClip(sheetName, "walk_up_", 4, 8));
        w.Json(base + "_walk_down.json", SpriteClip(sheetName, "walk_down_", 4, 8));
        w.Json(base + "_walk_horizontal.json", SpriteClip(sheetName, "walk_left_", 4, 8));
        w.Json(base + "_end.json", SpriteClip(sheetName, "end_", 1, 1));
        if (job.name != "swordsman")
            w.Json(base + "_controller.json",
               {{"controller", "unit_controller"},
                {"clips",
                 {{"unit_swordsman_idle", sheetName + "_idle"},
                  {"unit_swordsman_walk_up", sheetName + "_walk_up"},
                  {"unit_swordsman_walk_down", sheetName + "_walk_down"},
                  {"unit_swordsman_walk_horizontal", sheetName + "_walk_horizontal"},
                  {"unit_swordsman_end", sheetName + "_end"}}}});
    }
    w.Sprite("art/ui/ui_panel.png", Panel(), 100);
    // Every other picture the data assets name (data/SPRITES.md) gets a placeholder: a flat swatch
    // whose colour comes from its address, so the content validates and every screen has a picture.
    {
        std::ifstream list(fs::path(argv[1]) / "data" / "SPRITES.md");
        std::string line;
        while (std::getline(list, line)) {
            if (line.rfind("- ", 0) != 0) continue;
            std::string address = line.substr(2);
            if (address.empty() || w.written.count(address)) continue;
            w.Sprite("art/placeholder/" + address + ".png", Placeholder(address));
        }
    }
    std::printf("make-art: %d files written under %s\n", w.count, argv[1]);
    return 0;
}
