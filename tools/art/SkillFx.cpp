/*
 * Paints four frames for each skill effect into one sheet and writes the clips and the animator
 * that show them. A frame depends only on the skill and its number k, with nothing random.
 * WriteSkillEffects walks EffectSkills, giving each skill one row of the sheet, one clip and one
 * state. The parts find each other by name: sprite <skill>_<k>, clip Duel_Effect_<skill> and state
 * <skill> are all built from the same string, so a skill must be renamed in the list and in Frame
 * together.
 */
#include "SkillFx.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace art {

namespace {

using nlohmann::json;

constexpr int kSize = 48;         // drawn at the duel frames' size, shown twice as large
constexpr float kFrameTime = 0.1f;  // each frame's time in the clip
constexpr int kFrames = 4;
const float kPi = 3.14159265f;

// Replaces the colour's opacity; the old one is not multiplied in.
Color32 Alpha(Color32 c, int a) {
    return C(c.r, c.g, c.b, a);
}

// Sets the pixel outright, opacity included, and ignores points outside the image; nothing is
// mixed with what is already there.
void Blend(Image& img, int x, int y, Color32 c) {
    if (img.Contains(x, y)) img.at(x, y) = c;
}

// The armour breaking: a crack of light on the chest, shards of steel flying off.
Image ArmourBreak(int k) {
    Image img(kSize, kSize);
    // The rays reach 4, 8, 12 and 16 pixels over the four frames, and the last frame is drawn at
    // opacity 150 to fade out.
    const float cx = 24, cy = 30, r = 4.f + 4 * k;
    const int a = k == kFrames - 1 ? 150 : 255;
    for (int ray = 0; ray < 6; ++ray) {
        const float t = ray * kPi / 3 + 0.4f;
        Line(img, cx, cy, cx + std::cos(t) * r, cy + std::sin(t) * r, 2, Alpha(C(255, 170, 60), a));
        Line(img, cx, cy, cx + std::cos(t) * r * 0.6f, cy + std::sin(t) * r * 0.6f, 1, Alpha(C(255, 250, 220), a));
    }
    for (int s = 0; s < 7; ++s) {
        // The shards move out 5 pixels a frame; s % 3 staggers them so they do not form an even
        // ring, and the factor 0.8 below flattens their spread.
        const float t = s * 0.9f + 0.2f, d = 6.f + 5 * k + (s % 3);
        Fill(img, int(cx + std::cos(t) * d), int(cy + std::sin(t) * d * 0.8f), 2, 2, Alpha(C(214, 216, 222), a));
    }
    return img;
}

// Stunned: three stars circling over the head.
Image Stars(int k) {
    Image img(kSize, kSize);
    for (int s = 0; s < 3; ++s) {
        // The stars sit 120 degrees apart and advance 30 degrees a frame on an ellipse 9 wide and
        // 3 high.
        const float t = k * kPi / 6 + s * 2 * kPi / 3;
        const int x = int(23 + std::cos(t) * 9), y = int(9 + std::sin(t) * 3);
        // A negative sine puts the star on the upper, far side of the ellipse, so it gets the
        // darker yellow.
        const Color32 c = std::sin(t) < 0 ? C(230, 190, 60) : C(255, 240, 120);
        Fill(img, x - 2, y, 5, 1, c), Fill(img, x, y - 2, 1, 5, c);
        Fill(img, x - 1, y - 1, 3, 3, c);
        Blend(img, x, y, C(255, 255, 230));
    }
    for (int i = 0; i < 10; ++i) {  // the orbit, faint
        const float t = i * kPi / 5;
        Blend(img, int(23 + std::cos(t) * 9), int(9 + std::sin(t) * 3), C(255, 250, 200, 110));
    }
    return img;
}

// The iron wall: a wall of light rising in front of the figure, flashing as the blow lands.
Image Wall(int k) {
    Image img(kSize, kSize);
    // Frame 0 is a low wall from row 26, frame 1 full height from row 8, frame 2 the pale flash at
    // opacity 230, and frame 3 fades at 90.
    const int top = k == 0 ? 26 : 8, a = k == 3 ? 90 : k == 2 ? 230 : 170;
    const Color32 face = k == 2 ? C(235, 250, 255) : C(120, 200, 250);
    for (int y = top; y < 47; ++y) {
        Fill(img, 32, y, 5, 1, Alpha(face, a));
        if ((y - top) % 6 == 0) Fill(img, 32, y, 5, 1, Alpha(C(60, 120, 200), a));
    }
    Fill(img, 36, top, 1, 47 - top, Alpha(C(255, 255, 255), a));
    Fill(img, 31, top, 7, 1, Alpha(C(255, 255, 255), a));
    return img;
}

// The block: a round shield raised in front, sparks where the blow strikes it.
Image Block(int k) {
    Image img(kSize, kSize);
    Disc(img, 33, 29, 7, C(150, 152, 158));
    Disc(img, 33, 29, 5.5f, C(214, 216, 222));
    Disc(img, 33, 29, 2, C(70, 110, 200));
    // Frame 0 shows the shield alone; after it the sparks reach 6, 9 and 12 pixels.
    if (k > 0) {
        const float r = 3.f + 3 * k;
        for (int ray = 0; ray < 6; ++ray) {
            // The angles run from straight up to straight down through the right, so the sparks
            // fan out ahead of the shield's rim at x = 40.
            const float t = -kPi / 2 + ray * kPi / 5;
            Line(img, 40 + std::cos(t) * r * 0.4f, 29 + std::sin(t) * r * 0.4f, 40 + std::cos(t) * r,
                 29 + std::sin(t) * r, 1, k == 3 ? C(255, 220, 140, 160) : C(255, 240, 170));
        }
    }
    Outline(img, C(24, 24, 32));
    return img;
}

// The shield is what remains when no name matches, so a skill added to EffectSkills without a
// branch here would be drawn as a block.
Image Frame(const std::string& skill, int k) {
    if (skill == "破甲") return ArmourBreak(k);
    if (skill == "眩晕攻击") return Stars(k);
    if (skill == "铁壁") return Wall(k);
    return Block(k);
}

}  // namespace

const std::vector<std::string>& EffectSkills() {
    static const std::vector<std::string> skills = {"破甲", "眩晕攻击", "铁壁", "格挡"};
    return skills;
}

void WriteSkillEffects(Writer& w) {
    // Each 48-pixel frame is doubled to 96, so four frames by four skills make a sheet of 384 x
    // 384.
    const int n = kSize * 2;
    const auto& skills = EffectSkills();
    Image sheet(n * kFrames, n * int(skills.size()));
    json sprites = json::array();
    for (size_t s = 0; s < skills.size(); ++s)
        for (int k = 0; k < kFrames; ++k) {
            // Column k, row s: the rect recorded next must use the same cell.
            Paste(sheet, Upscale(Frame(skills[s], k), 2), k * n, int(s) * n);
            sprites.push_back({{"name", skills[s] + "_" + std::to_string(k)},
                               {"rect", {k * n, int(s) * n, n, n}}});
        }
    w.Png("art/duel/duel_skillfx.png", sheet);
    w.Json("art/duel/duel_skillfx.sheet.json", {{"pixelsPerUnit", 0.5}, {"pivot", {0.5, 0.0}}, {"sprites", sprites}});
    // The effect shows its frames and hides again; the idle state keeps it hidden.
    json states = json::array();
    w.Json("anim/duel/fx/Duel_Effect_Idle.json",
           {{"active", {{{"keys", {{0.0, false}}}, {"path", "Sprite"}}}}, {"length", kFrameTime}, {"loop", false}});
    states.push_back({{"clip", "Duel_Effect_Idle"}, {"name", "Idle"}});
    for (const std::string& skill : skills) {
        json keys = json::array();
        for (int k = 0; k < kFrames; ++k) keys.push_back({k * kFrameTime, "duel_skillfx:" + skill + "_" + std::to_string(k)});
        // The frames start at 0, 0.1, 0.2 and 0.3 s and the object is hidden at 0.4 s. The extra
        // frame time makes the clip 0.5 s long, so the hiding key lies inside it and not on its
        // very end.
        const float length = kFrames * kFrameTime + kFrameTime;
        w.Json("anim/duel/fx/Duel_Effect_" + skill + ".json",
               {{"active", {{{"keys", {{0.0, true}, {kFrames * kFrameTime, false}}}, {"path", "Sprite"}}}},
                {"sprites", {{{"keys", keys}, {"path", "Sprite"}}}},
                {"length", length},
                {"loop", false}});
        states.push_back({{"clip", "Duel_Effect_" + skill}, {"name", skill}});
    }
    // There are no parameters or transitions, so the controller itself never leaves a state; an
    // effect starts when its state is played by name.
    w.Json("anim/duel/fx/AC_Duel_SkillEffect.json",
           {{"defaultState", "Idle"}, {"parameters", json::array()}, {"states", states}, {"transitions", json::array()}});
}

}  // namespace art
