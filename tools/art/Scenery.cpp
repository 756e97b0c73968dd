/*
 * Draws the duel's ground strips and backdrop, the UI's bars and banners, and writes the small UI
 * clips with their controllers. Pictures are painted pixel by pixel into an Image and handed to
 * the shared Writer together with their path and scale; the strips and the backdrop are painted at
 * a quarter of their size and enlarged at the end. Clips are built as JSON from lists of time and
 * value keys, and each is written beside a controller that names it. The three Write functions
 * share no state except the Writer, so their order does not matter to them.
 */
#include "Scenery.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace art {

namespace {

using nlohmann::json;

// The strip's three colours: top fills the surface band, body everything below it, detail the
// specks and joints. For water the top is the brown of a plank deck and the body the blue of the
// river.
struct GroundColors {
    Color32 top, body, detail;
};

// Any look without a line of its own gets the grass colours, "grass" included, so a misspelled
// look is drawn green and raises no error.
GroundColors ColorsOf(const std::string& look) {
    if (look == "forest") return {C(70, 130, 60), C(60, 96, 44), C(40, 90, 40)};
    if (look == "mountain") return {C(150, 130, 106), C(120, 100, 80), C(90, 76, 62)};
    if (look == "sand") return {C(232, 214, 160), C(210, 188, 130), C(190, 166, 110)};
    if (look == "water") return {C(150, 104, 60), C(70, 120, 190), C(110, 72, 40)};
    if (look == "swamp") return {C(104, 120, 70), C(70, 90, 70), C(60, 84, 78)};
    if (look == "village") return {C(196, 170, 120), C(150, 130, 96), C(120, 100, 70)};
    if (look == "stone") return {C(170, 166, 160), C(130, 126, 122), C(96, 92, 90)};
    return {C(126, 178, 80), C(96, 140, 60), C(80, 120, 50)};  // grass
}

// A ground strip drawn at a quarter of its size, then scaled up: the surface band on top, the
// ground's body below, details scattered by the look.
Image Ground(const std::string& look, int width, int height) {
    // Whole-number division: 960 x 160 becomes 240 x 40 and comes back exact after the
    // enlargement. Keep both sizes multiples of 4, or the finished strip is smaller than asked
    // for.
    const int w = width / 4, h = height / 4;
    Image img(w, h);
    // The width is part of the seed, so the melee and the ranged strip of one look get different
    // scatter while each repeats on the next run.
    Rng rng(Hash(look) + uint32_t(width));
    GroundColors gc = ColorsOf(look);
    Fill(img, 0, 0, w, h, gc.body);
    Fill(img, 0, 0, w, 6, gc.top);
    Fill(img, 0, 6, w, 1, Shade(gc.top, -30));
    // The count follows the width, 80 specks for the near strip and 160 for the wide one, so both
    // look equally dense. Starting at row 8 keeps specks off the surface band (rows 0 to 5) and
    // its shadow line at row 6.
    for (int i = 0; i < w / 3; ++i) {
        const int x = rng.Range(0, w - 1), y = rng.Range(8, h - 2);
        Fill(img, x, y, rng.Range(1, 3), 1, gc.detail);
    }
    if (look == "water")  // planks over the river
        for (int x = 0; x < w; x += 10) Fill(img, x, 0, 1, 6, gc.detail);
    // Two courses of stones, each 3 rows high, fill the 6-row surface band. The second course
    // starts at x = 6, half of the 12-pixel step, so its joints fall between those of the first.
    if (look == "stone" || look == "village")
        for (int row = 0; row < 2; ++row)
            for (int x = (row % 2) * 6; x < w; x += 12) Fill(img, x, row * 3, 1, 3, gc.detail);
    // Blades start no lower than row 4 and are 2 rows high, so they end inside the 6-row band.
    if (look == "forest" || look == "grass")
        for (int i = 0; i < w / 4; ++i)
            Fill(img, rng.Range(0, w - 1), rng.Range(0, 4), 1, 2, Shade(gc.top, -25));
    return Upscale(img, 4);
}

// The backdrop: sky and two ranges of mountains whose ridges repeat across the strip's width, so
// two strips side by side scroll without a seam.
Image Backdrop() {
    // A quarter of the finished 1920 x 540.
    const int w = 480, h = 135;
    Image img(w, h);
    for (int y = 0; y < h; ++y) {
        // t runs from 0 on the top row to 255 on the bottom one, so the sky goes from (120, 170,
        // 230) to (180, 210, 210).
        const int t = y * 255 / (h - 1);
        Fill(img, 0, y, w, 1, C(120 + t * 60 / 255, 170 + t * 40 / 255, 230 - t * 20 / 255));
    }
    // Both waves must complete whole cycles over the width, which is why periods is an int: 3
    // gives 3 and 9 cycles. A fraction would leave a step where two strips meet. The weights 0.6
    // and 0.4 add up to 1, so the ridge stays within amp of base.
    auto ridge = [&](int base, int amp, int periods, Color32 c) {
        for (int x = 0; x < w; ++x) {
            const float a = float(x) / float(w) * 6.2831853f;
            const int top =
                base - int(amp * (0.6f * std::sin(a * periods) + 0.4f * std::sin(a * periods * 3 + 1)));
            Fill(img, x, top, 1, h - top, c);
        }
    };
    // The far range goes first, because each ridge fills down to the bottom edge and the nearer
    // one has to cover it.
    ridge(80, 26, 3, C(150, 150, 180));
    ridge(104, 16, 5, C(100, 120, 110));
    return Upscale(img, 4);
}

// Turns pairs into an array of [time, value] arrays. A braced pair of numbers becomes a JSON array
// in nlohmann; it could become an object member only if it started with a string.
json Keys(std::vector<std::pair<float, float>> keys) {
    json k = json::array();
    for (auto& [t, v] : keys) k.push_back({t, v});
    return k;
}
json Curve(const std::string& path, const char* property, std::vector<std::pair<float, float>> keys) {
    return {{"path", path}, {"property", property}, {"keys", Keys(std::move(keys))}};
}
// A controller with a single state, which is also the default, and no parameters or transitions.
// The extra braces around the state make "states" an array holding one object; with one pair fewer
// it would be the object itself.
json OneState(const std::string& state, const std::string& clip) {
    return {{"parameters", json::array()},
            {"defaultState", state},
            {"states", {{{"name", state}, {"clip", clip}}}},
            {"transitions", json::array()}};
}

}  // namespace

// Built on the first call and kept, so the reference stays valid. WriteGrounds and the address
// list in make-art both walk it. A look added here also needs its line in ColorsOf, or it is
// painted as grass.
const std::vector<std::pair<std::string, std::vector<std::string>>>& GroundLooks() {
    static const std::vector<std::pair<std::string, std::vector<std::string>>> looks = {
        {"grass", {"平地", "装饰", "石柱"}},
        {"forest", {"森林"}},
        {"mountain", {"山脉", "高山", "断层"}},
        {"sand", {"沙漠"}},
        {"water", {"河流", "桥梁"}},
        {"swamp", {"沼泽"}},
        {"village", {"村庄"}},
        {"stone", {"据点", "堡垒", "城墙", "门"}}};
    return looks;
}

// Two strips per look, with the pivot at the top centre (0.5, 1.0), so a strip hangs below the
// point where it is placed.
void WriteGrounds(Writer& w) {
    for (auto& [look, kinds] : GroundLooks()) {
        w.Sprite("art/duel/ground_" + look + "_melee.png", Ground(look, 960, 160), 1, 0.5f, 1.0f);
        w.Sprite("art/duel/ground_" + look + "_remote.png", Ground(look, 1920, 160), 1, 0.5f, 1.0f);
    }
    w.Sprite("art/duel/duel_backdrop.png", Backdrop(), 1);
}

void WriteBarsAndBanners(Writer& w) {
    const Color32 gold = C(200, 162, 90), trough = C(16, 20, 34);
    Image back(64, 16, trough);
    Border(back, 0, 0, 64, 16, gold);
    Border(back, 1, 1, 62, 14, C(58, 42, 16));
    w.Sprite("art/ui/ui_duel_hp_back.png", back, kUiPixelsPerUnit);
    Image front(64, 16, C(80, 200, 90));
    Fill(front, 0, 0, 64, 5, C(150, 236, 140));
    Fill(front, 0, 12, 64, 4, C(40, 140, 60));
    w.Sprite("art/ui/ui_duel_hp_front.png", front, kUiPixelsPerUnit);
    // Left white so that a tint decides its colour; the lower rows at 210 stay a little darker
    // than the rest under that tint.
    Image middle(64, 16, C(255, 255, 255));
    Fill(middle, 0, 12, 64, 4, C(210, 210, 210));
    w.Sprite("art/ui/ui_duel_hp_middle.png", middle, kUiPixelsPerUnit);

    Image ub(32, 6, C(16, 16, 20));
    Border(ub, 0, 0, 32, 6, C(240, 240, 240));
    w.Sprite("art/ui/ui_unitbar_back.png", ub, kUiPixelsPerUnit);
    w.Sprite("art/ui/ui_unitbar_middle.png", Image(32, 6, C(255, 255, 255)), kUiPixelsPerUnit);
    const std::pair<const char*, Color32> fronts[5] = {{"player", C(60, 120, 255)},
                                                       {"friend", C(60, 200, 90)},
                                                       {"enemy", C(230, 60, 60)},
                                                       {"neutral", C(200, 80, 220)},
                                                       {"temp", C(240, 200, 70)}};
    // The name becomes the end of the file name, as in ui_unitbar_player. Of the six rows, the
    // first two are lightened and the last is darkened.
    for (auto& [name, color] : fronts) {
        Image bar(32, 6, color);
        Fill(bar, 0, 0, 32, 2, Shade(color, 50));
        Fill(bar, 0, 5, 32, 1, Shade(color, -50));
        w.Sprite(std::string("art/ui/ui_unitbar_") + name + ".png", bar, kUiPixelsPerUnit);
    }

    // The turn banner's band: white, fading out towards its top and bottom edges (tinted by the code).
    Image band(512, 96);
    // Opacity follows the distance to the nearer edge: row 0 is clear, row 12 has 127, and rows 24
    // to 71 are solid.
    for (int y = 0; y < 96; ++y) {
        const int edge = std::min(y, 95 - y);
        const int a = edge >= 24 ? 255 : edge * 255 / 24;
        Fill(band, 0, y, 512, 1, C(255, 255, 255, a));
    }
    // These lines lie inside the fading rows, where the band has an opacity of about 212, so they
    // stand out as solid rules. Rows 20 and 21 mirror rows 74 and 75.
    Fill(band, 0, 20, 512, 2, C(255, 255, 255));
    Fill(band, 0, 74, 512, 2, C(255, 255, 255));
    w.Sprite("art/ui/ui_turn_band.png", band, kUiPixelsPerUnit);
    // The level title's plate: dark, a gold frame and corner studs.
    Image plate(768, 128, C(16, 18, 32, 230));
    // Three nested one-pixel lines, gold, dark and gold, each inset by one more pixel on every
    // side.
    for (int i = 0; i < 3; ++i) Border(plate, i, i, 768 - 2 * i, 128 - 2 * i, i == 1 ? C(58, 42, 16) : gold);
    Border(plate, 8, 8, 752, 112, C(150, 120, 64));
    // c % 2 picks left or right and c / 2 top or bottom, giving centres 16 pixels from both edges:
    // (16, 16), (752, 16), (16, 112), (752, 112).
    for (int c = 0; c < 4; ++c) Disc(plate, c % 2 ? 752.f : 16.f, c / 2 ? 112.f : 16.f, 6, C(232, 190, 70));
    w.Sprite("art/ui/ui_level_title.png", plate, kUiPixelsPerUnit);
}

// Each clip is followed by a controller that plays it, so the clip name given to OneState must
// equal the clip's file name without .json.
void WriteUiAnimators(Writer& w) {
    const std::string dir = "anim/ui/";
    w.Json(dir + "Duel_HpText.json", {{"length", 0.8},
                                      {"loop", false},
                                      {"curves",
                                       {Curve("", "localPosition.y", {{0, 0}, {0.8f, 40}}),
                                        Curve("", "alpha", {{0, 1}, {0.5f, 1}, {0.8f, 0}})}}});
    w.Json(dir + "AC_Duel_HpText.json", OneState("HpText", "Duel_HpText"));
    w.Json(dir + "Duel_SkillText.json",
           {{"length", 1.2},
            {"loop", false},
            {"curves", {Curve("", "alpha", {{0, 0}, {0.2f, 1}, {0.9f, 1}, {1.2f, 0}})}}});
    w.Json(dir + "AC_Duel_SkillText.json", OneState("SkillText", "Duel_SkillText"));
    // The turn banner plays its two seconds of keys at this pace (0.5 s in all, its words in full view
    // from 0.1 s to 0.4 s).
    constexpr float kTurnPace = 0.25f;
    // Scales the times and leaves the values alone; the clip's length has to be multiplied by the
    // same factor, as Turn_Play does, or keys and end drift apart.
    auto paced = [&](std::vector<std::pair<float, float>> keys) {
        for (auto& key : keys) key.first *= kTurnPace;
        return keys;
    };
    w.Json(dir + "Turn_Play.json",
           {{"length", 2.0f * kTurnPace},
            {"loop", false},
            {"curves",
             {Curve("背景图", "localScale.y", paced({{0, 0}, {0.25f, 1}, {1.75f, 1}, {2.0f, 0}})),
              Curve("回合提示1", "localPosition.x", paced({{0, -600}, {0.4f, 0}, {1.6f, 0}, {2.0f, 600}})),
              Curve("回合提示2", "localPosition.x", paced({{0, 600}, {0.4f, 0}, {1.6f, 0}, {2.0f, -600}})),
              Curve("回合提示1", "alpha", paced({{0, 0}, {0.4f, 1}, {1.6f, 1}, {2.0f, 0}})),
              Curve("回合提示2", "alpha", paced({{0, 0}, {0.4f, 1}, {1.6f, 1}, {2.0f, 0}}))}}});
    w.Json(dir + "AC_Turn.json", OneState("播放", "Turn_Play"));
    // The object fades in over the first half second and out over the last, and is switched off at
    // 3.0 s, when its alpha has reached 0.
    w.Json(dir + "LevelTitle_Play.json",
           {{"length", 3.0},
            {"loop", false},
            {"curves", {Curve("动画播放控制位", "alpha", {{0, 0}, {0.5f, 1}, {2.5f, 1}, {3.0f, 0}})}},
            {"active", {{{"path", "动画播放控制位"}, {"keys", {{0, true}, {3.0, false}}}}}}});
    w.Json(dir + "AC_LevelTitle.json", OneState("播放", "LevelTitle_Play"));
    // The number climbs for the whole clip but stays opaque until 0.5 s, then fades in the
    // remaining 0.3 s.
    w.Json(dir + "UnitBar_Number.json", {{"length", 0.8},
                                         {"loop", false},
                                         {"curves",
                                          {Curve("", "localPosition.y", {{0, 0}, {0.8f, 0.5f}}),
                                           Curve("", "alpha", {{0, 1}, {0.5f, 1}, {0.8f, 0}})}}});
    w.Json(dir + "AC_UnitBar_Number.json", OneState("飘字", "UnitBar_Number"));
}

}  // namespace art
