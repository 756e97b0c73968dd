#include "Faces.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace art {

namespace {

const Color32 kOutline = C(24, 24, 32), kSteel = C(214, 216, 222), kSteelDark = C(150, 152, 158),
              kWood = C(140, 96, 50), kGold = C(232, 190, 70), kWhite = C(244, 242, 236),
              kEyeWhite = C(250, 250, 246);

// What a face is drawn from besides the job's look.
struct Face {
    Color32 skin, skinDark, hair, hairDark, hairLight, eye;
    int style = 0;  // a hair style of the person's gender
    int brow = 0;   // 0 straight, 1 stern, 2 arched
    int mouth = 0;  // 0 calm, 1 smiling, 2 grim
    bool old = false, beard = false, moustache = false, scar = false, freckles = false, eyepatch = false,
         earrings = false, mask = false, marks = false, demon = false;
};

enum MaleStyle { kShort, kSpiky, kSwept, kTied, kCropped, kMaleStyles };
enum FemaleStyle { kLong, kBob, kBraid, kBun, kWavy, kFemaleStyles };

const Color32 kSkins[3] = {C(242, 204, 166), C(226, 176, 132), C(184, 132, 92)};
const Color32 kHairs[5] = {C(40, 34, 30), C(236, 206, 120), C(176, 64, 40), C(214, 214, 224), C(96, 60, 36)};
const Color32 kEyes[6] = {C(92, 60, 36), C(60, 130, 70), C(170, 120, 40), C(110, 116, 126), C(130, 70, 150),
                          C(40, 110, 150)};

// The first name of a character's variants: "齐格菲_黑化" is 齐格菲.
std::string BaseName(const std::string& name) {
    const size_t cut = name.find('_');
    return cut == std::string::npos ? name : name.substr(0, cut);
}

// Characters whose faces the story describes; everyone else's traits come from the name.
struct Known {
    const char* name;
    int style, brow, mouth, eye, skin;  // -1: from the name
    int hair;                           // -1: the figure's, else one of kHairs (for a second of a job)
    const char* marks;                  // o old, b beard, m moustache, s scar, f freckles, p eyepatch,
                                        // e earrings, k mask, d darkened, x demon
};
const Known kKnown[] = {
    {"齐格菲", kSwept, 0, 0, 5, 0, -1, ""},        {"克蕾儿", kBob, 2, 1, 1, 0, -1, "f"},
    {"艾莉", kLong, 2, 1, 0, 0, -1, "f"},            {"霍克", kCropped, 1, 2, 3, 1, -1, "m"},
    {"蒂娃", kBun, 2, 1, 4, 0, -1, "f"},            {"莘", kSpiky, 1, 1, 2, 1, -1, ""},
    {"里奥", kShort, 0, 1, 0, 2, -1, ""},           {"塞提", kTied, 1, 2, 1, 1, -1, ""},
    {"亚度尼斯", kCropped, 1, 2, 3, 1, -1, "ob"},   {"贾斯汀", kTied, 0, 1, 2, 1, -1, ""},
    {"夏绿蒂", kWavy, 2, 0, 4, 0, -1, "e"},         {"伊瓦杰", kShort, 1, 1, 0, 2, -1, "bp"},
    {"奥狄斯", kShort, 0, 1, 0, 2, 2, "b"},         {"丽蒂亚", kBraid, 1, 0, 2, 0, -1, ""},
    {"席丹", kSwept, 2, 0, 3, 0, 4, "m"},           {"贝丝", kBob, 0, 1, 1, 1, -1, "f"},
    {"西瓦", kTied, 1, 2, 3, 0, 0, "s"},           {"榭尔帕", kBun, 0, 0, 5, 1, 1, "e"},
    {"德芙娜", kBraid, 0, 1, 1, 2, -1, ""},         {"赛弗", kCropped, 0, 1, 2, 2, 0, "s"},
    {"克何林", kSpiky, 0, 0, 5, 0, -1, ""},         {"谜之魔剑士", kSwept, 1, 2, 4, 0, -1, "k"},
    {"凯特", kBob, 1, 1, 2, 0, -1, ""},             {"古斯塔夫", kCropped, 1, 2, 3, 1, -1, "ob"},
    {"夏侬", kLong, 1, 0, 1, 0, -1, ""},            {"洛斯比裘夫", kSwept, 1, 1, 4, 0, -1, "sm"},
    {"哈萨", kSpiky, 1, 2, 2, 2, -1, "sm"},         {"德柏尼亚", kCropped, 1, 2, 0, 1, -1, "b"},
    {"马塞特", kTied, 1, 2, 4, 1, -1, "m"},         {"亚拉提洛克", kTied, 2, 2, 3, 0, -1, "om"},
    {"希尔达", kBun, 1, 0, 5, 0, -1, "e"},          {"莎夏", kBraid, 1, 2, 3, 0, -1, ""},
    {"吉榭尔", kCropped, 1, 2, 0, 2, -1, "obs"},    {"米凯尔", kSwept, 0, 1, 2, 0, -1, ""},
    {"莉莉斯", kWavy, 2, 1, 4, 0, -1, "e"},         {"耶克撒", kTied, 1, 2, 4, 0, -1, "o"},
    {"邪神", kShort, 1, 2, 0, 0, -1, "x"},          {"雷瓦丁", kSpiky, 1, 2, 4, 0, 3, "s"},
    {"卡尔德里克", kCropped, 1, 0, 3, 1, -1, "ob"}, {"莱希尔", kLong, 2, 0, 5, 0, -1, "e"},
    {"维洛", kShort, 1, 1, 0, 2, -1, "bs"},         {"雷文", kSwept, 1, 2, 3, 2, -1, "sb"},
};

Face FaceOf(const Look& look, const Person& p) {
    Face f;
    const std::string base = p.soldier ? p.name + (p.female ? "女" : "男") : BaseName(p.name);
    const uint32_t h = Hash("face:" + base);
    const Known* known = nullptr;
    if (!p.soldier)
        for (const Known& k : kKnown)
            if (base == k.name) known = &k;
    auto pick = [&](int given, int count, int shift) {
        return given >= 0 ? given : int((h >> shift) % uint32_t(count));
    };
    int style = pick(known ? known->style : -1, 5, 0);
    f.brow = pick(known ? known->brow : -1, 3, 4);
    f.mouth = pick(known ? known->mouth : -1, 3, 8);
    f.eye = kEyes[pick(known ? known->eye : -1, 6, 12)];
    const int skin = pick(known ? known->skin : -1, 3, 16);
    f.skin = kSkins[skin];
    const std::string marks = known ? known->marks : "";
    auto has = [&](char c) { return marks.find(c) != std::string::npos; };
    f.old = has('o'), f.beard = has('b'), f.moustache = has('m'), f.scar = has('s'), f.freckles = has('f');
    f.eyepatch = has('p'), f.earrings = has('e'), f.mask = has('k'), f.demon = has('x');
    // A character's darker selves: the same face, marked.
    f.marks = p.name.find("黑化") != std::string::npos || p.name.find("魔化") != std::string::npos;
    // 洛斯比裘夫 without his disguise: no moustache, the smile gone.
    if (p.name.find("_刺客") != std::string::npos)
        f.moustache = false, f.mouth = 2, style = kSpiky, f.eye = C(200, 40, 40), f.marks = true,
        f.skin = C(226, 212, 204);
    if (p.name.find("黑化") != std::string::npos) f.eye = C(200, 40, 40);
    if (p.name.find("魔化") != std::string::npos) f.eye = C(190, 90, 230), f.skin = C(206, 190, 200);
    if (p.soldier) f.beard = !p.female && (h >> 20) % 4 == 0, f.moustache = !p.female && (h >> 22) % 4 == 1;
    // A style of the other gender's list when a portrait shows the character as the other gender.
    f.style = style % (p.female ? int(kFemaleStyles) : int(kMaleStyles));
    if (f.demon) f.skin = C(150, 104, 168), f.eye = C(255, 210, 60);
    f.skinDark = Shade(f.skin, -34);
    f.hair = f.old ? C(206, 204, 200) : known && known->hair >= 0 ? kHairs[known->hair] : look.hair;
    if (f.demon) f.hair = C(40, 24, 50);
    f.hairDark = Shade(f.hair, -50);
    f.hairLight = Shade(f.hair, 40);
    return f;
}

void Row(Image& img, int y, int x0, int x1, Color32 c) {
    if (x1 >= x0) Fill(img, x0, y, x1 - x0 + 1, 1, c);
}
void Px(Image& img, int x, int y, Color32 c) {
    if (img.Contains(x, y)) img.at(x, y) = c;
}

constexpr int kCx = 32;           // the face's middle column (the bust is drawn symmetric about 32)
constexpr int kFaceTop = 13, kChin = 41;
// Half the face's width on each row from its top to the chin.
int FaceHalf(int y, bool female) {
    static const int male[29] = {5,  7,  8,  9,  10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10,
                                 10, 10, 10, 10, 10, 10, 9,  9,  8,  8,  7,  6,  5,  4};
    static const int fem[29] = {5, 7, 8, 9, 9, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10,
                                10, 9, 9, 9, 8, 8,  7,  7,  6,  5,  4,  3,  2,  2};
    if (y < kFaceTop || y > kChin) return -1;
    return (female ? fem : male)[y - kFaceTop];
}

// A rounded cap of hair over the head's top, from row top to row bottom.
void HairCap(Image& img, int top, int bottom, int half, const Face& f) {
    for (int y = top; y <= bottom; ++y) {
        const int d = y - top, w = std::min(half, 5 + d * 2);
        Row(img, y, kCx - w, kCx + w - 1, f.hair);
        Px(img, kCx + w - 1, y, f.hairDark);
        Px(img, kCx + w - 2, y, f.hairDark);
    }
    Row(img, top + 1, kCx - 5, kCx - 2, f.hairLight);
}

// Hair that hangs behind the head and shoulders (drawn before the body).
void BackHair(Image& img, const Look& look, const Face& f, bool female) {
    const bool longHair = look.head == Head::LongHair;
    if (female && (f.style == kLong || f.style == kWavy || longHair)) {
        const int spread = f.style == kWavy ? 14 : 12;
        for (int y = 14; y <= 58; ++y) {
            const int wave = f.style == kWavy ? ((y / 3) % 2) : 0;
            Row(img, y, kCx - spread - wave, kCx + spread - 1 + wave, y > 50 ? f.hairDark : f.hair);
        }
    } else if (female && f.style == kBob) {
        for (int y = 14; y <= 40; ++y) Row(img, y, kCx - 13, kCx + 12, f.hair);
    } else if (!female && longHair) {
        for (int y = 14; y <= 46; ++y) Row(img, y, kCx - 12, kCx + 11, f.hair);
    }
    // a tail tied at the back, over the right shoulder
    if ((!female && f.style == kTied) || look.head == Head::Ponytail)
        Line(img, kCx + 9, 20, kCx + 14, 44, 4, f.hairDark), Line(img, kCx + 9, 20, kCx + 12, 40, 2, f.hair);
}

void Body(Image& img, const Look& look, const Face& f) {
    const Color32* sh = look.shades;
    // a cape behind the shoulders
    if (look.cape)
        for (int y = 46; y < kFace; ++y) {
            const int half = std::min(31, 16 + (y - 46) * 3);
            Row(img, y, kCx - half, kCx + half - 1, y > 58 ? Shade(look.accent, -40) : look.accent);
        }
    for (int y = 44; y < kFace; ++y) {
        const int half = std::min(28, 10 + (y - 44) * 4);
        Row(img, y, kCx - half, kCx + half - 1, sh[1]);
        Row(img, y, kCx - half, kCx - half + 3, sh[2]);
        Row(img, y, kCx + half - 5, kCx + half - 1, sh[0]);
    }
    Row(img, 57, 6, 57, sh[3]);  // the trim across the chest
    if (look.promoted) Row(img, 58, 6, 57, kGold);
    switch (look.build) {
        case Build::Heavy:
            for (int y = 42; y <= 46; ++y) Row(img, y, kCx - 7, kCx + 6, y == 46 ? kSteelDark : kSteel);
            for (int side = 0; side < 2; ++side) {
                const float x = side ? 54.5f : 9.5f;
                Disc(img, x, 53, 8, kSteel);
                for (int y = 54; y <= 61; ++y)
                    for (int dx = -8; dx <= 8; ++dx)
                        if (img.Contains(int(x) + dx, y) && img.at(int(x) + dx, y) == kSteel)
                            img.at(int(x) + dx, y) = kSteelDark;
                if (look.promoted) Row(img, 46, int(x) - 4, int(x) + 4, kGold);
            }
            Fill(img, kCx - 8, 50, 16, 14, kSteel);
            Fill(img, kCx + 4, 50, 4, 14, kSteelDark);
            break;
        case Build::Bulky:
            Disc(img, 8.5f, 57, 7, f.skin), Disc(img, 55.5f, 57, 7, f.skinDark);
            Line(img, kCx - 12, 46, kCx + 10, 63, 3, kWood);
            Row(img, 44, kCx - 9, kCx + 8, Shade(look.accent, -30));  // a fur collar
            Row(img, 45, kCx - 11, kCx + 10, Shade(look.accent, -30));
            break;
        case Build::Robe:
            for (int y = 41; y <= 47; ++y) Row(img, y, kCx - 8, kCx + 7, y == 41 ? sh[3] : sh[0]);
            Fill(img, kCx - 1, 48, 2, 16, look.promoted ? kGold : sh[3]);
            break;
        case Build::Light:
            Line(img, kCx - 14, 47, kCx + 12, 63, 2, kWood);
            break;
    }
    if (look.quiver) {  // feathers over the left shoulder
        Fill(img, 10, 38, 2, 6, kWhite), Fill(img, 13, 37, 2, 7, kWhite), Fill(img, 11, 43, 4, 4, kWood);
    }
    // the neck, and the opening of the collar
    if (look.build != Build::Robe && look.build != Build::Heavy) {
        for (int y = 44; y <= 50; ++y) Row(img, y, kCx - (50 - y) / 2 - 1, kCx + (50 - y) / 2, f.skinDark);
        for (int y = 44; y <= 50; ++y) Row(img, y, kCx - (50 - y) / 2 - 2, kCx - (50 - y) / 2 - 2, sh[3]);
    }
    Fill(img, kCx - 5, 38, 10, 6, f.skin);
    Fill(img, kCx + 2, 38, 3, 6, f.skinDark);
    Row(img, 42, kCx - 5, kCx + 4, f.skinDark);
}

void DrawHead(Image& img, const Look& look, const Face& f, bool female) {
    for (int y = kFaceTop; y <= kChin; ++y) {
        const int half = FaceHalf(y, female);
        Row(img, y, kCx - half, kCx + half - 1, f.skin);
        Row(img, y, kCx + half - 3, kCx + half - 1, f.skinDark);
    }
    // ears
    for (int y = 25; y <= 30; ++y) Px(img, kCx - 11, y, f.skin), Px(img, kCx + 10, y, f.skinDark);
    Px(img, kCx - 11, 27, f.skinDark);
    // eyes: a lid line, white, iris and pupil; lashes at the outer corners for a woman
    for (int side = 0; side < 2; ++side) {
        const int x0 = side ? kCx + 4 : kCx - 8;  // 24..27 and 36..39
        if (f.demon) {
            Row(img, 26, x0, x0 + 3, f.eye), Row(img, 27, x0 + 1, x0 + 2, f.eye);
            continue;
        }
        Row(img, 25, x0, x0 + 3, kOutline);
        Row(img, 26, x0, x0 + 3, kEyeWhite), Row(img, 27, x0, x0 + 3, kEyeWhite);
        const int ix = side ? x0 : x0 + 2;  // both irises towards the nose
        Fill(img, ix, 26, 2, 2, f.eye);
        Px(img, ix + (side ? 0 : 1), 27, Shade(f.eye, -60));
        Px(img, ix, 26, Shade(f.eye, 70));
        if (female) Px(img, side ? x0 + 4 : x0 - 1, 24, kOutline), Px(img, side ? x0 + 4 : x0 - 1, 25, kOutline);
        // brows, from the inner end outwards
        const int inner = side ? x0 : x0 + 3;
        for (int i = 0; i < 5; ++i) {
            int y = 22;
            if (f.brow == 1) y = 22 + (i < 2 ? 1 : i > 3 ? -1 : 0);
            if (f.brow == 2) y = i == 0 || i == 4 ? 22 : 21;
            const int x = side ? inner + i : inner - i;
            Px(img, x, y, f.hairDark);
            if (!female && (f.old || f.brow == 1)) Px(img, x, y - 1, f.hairDark);
        }
    }
    // nose and mouth
    Px(img, kCx, 29, f.skinDark), Px(img, kCx, 30, f.skinDark), Px(img, kCx - 1, 31, f.skinDark),
        Px(img, kCx, 31, f.skinDark);
    const Color32 lip = female ? C(204, 96, 108) : C(150, 76, 70);
    if (f.demon) {
        Row(img, 35, kCx - 3, kCx + 2, C(60, 20, 40));
        Px(img, kCx - 3, 36, kWhite), Px(img, kCx + 2, 36, kWhite);
    } else if (f.mouth == 1) {
        Row(img, 35, kCx - 2, kCx + 1, lip), Px(img, kCx - 3, 34, lip), Px(img, kCx + 2, 34, lip);
    } else if (f.mouth == 2) {
        Row(img, 34, kCx - 2, kCx + 1, lip), Px(img, kCx - 3, 35, lip), Px(img, kCx + 2, 35, lip);
    } else {
        Row(img, 35, kCx - 2, kCx + 1, lip);
    }
    if (female && !f.demon) Row(img, 36, kCx - 1, kCx, Shade(lip, 30)), Px(img, kCx - 6, 31, C(236, 150, 140)),
        Px(img, kCx + 5, 31, C(236, 150, 140));
    // marks
    if (f.old) Row(img, 29, kCx - 8, kCx - 7, f.skinDark), Row(img, 29, kCx + 6, kCx + 7, f.skinDark),
        Row(img, 19, kCx - 3, kCx + 2, f.skinDark);
    if (f.freckles)
        for (int x : {kCx - 7, kCx - 5, kCx + 4, kCx + 6}) Px(img, x, 30 + (x & 1), Shade(f.skin, -50));
    if (f.beard)
        for (int y = 32; y <= kChin + 1; ++y) {
            const int half = FaceHalf(std::min(y, kChin), female) + (y > kChin ? -1 : 0);
            for (int x = kCx - half; x < kCx + half; ++x)
                if (!(y >= 34 && y <= 36 && x >= kCx - 3 && x <= kCx + 2)) Px(img, x, y, f.hair);
        }
    if (f.moustache || f.beard) Row(img, 33, kCx - 4, kCx + 3, f.hairDark);
    if (f.scar) Line(img, kCx + 5, 28, kCx + 9, 34, 1, C(176, 80, 80));
    if (f.earrings) Fill(img, kCx - 11, 31, 1, 2, kGold), Fill(img, kCx + 10, 31, 1, 2, kGold);
    if (f.marks) {
        const Color32 m = C(90, 40, 100);
        Line(img, kCx - 9, 29, kCx - 6, 33, 1, m), Line(img, kCx + 8, 29, kCx + 5, 33, 1, m);
    }
    if (f.eyepatch) {
        Fill(img, kCx + 3, 24, 6, 5, kOutline);
        Line(img, kCx + 3, 25, kCx - 10, 20, 1, kOutline);
    }
    if (f.mask) {
        const Color32 m = C(44, 34, 60);
        for (int y = 23; y <= 29; ++y) Row(img, y, kCx - 11, kCx + 10, y == 23 ? Shade(m, 40) : m);
        Row(img, 26, kCx - 7, kCx - 5, C(230, 60, 60)), Row(img, 26, kCx + 4, kCx + 6, C(230, 60, 60));
    }
    (void)look;
}

// Hair over the forehead and the sides of the face (drawn after the face), then the headgear.
void FrontHair(Image& img, const Look& look, const Face& f, bool female) {
    const art::Head head = look.head;
    auto sides = [&](int to, int width) {
        for (int y = 16; y <= to; ++y) {
            Row(img, y, kCx - 11, kCx - 11 + width - 1, f.hair);
            Row(img, y, kCx + 11 - width, kCx + 10, f.hairDark);
        }
    };
    if (female) {
        HairCap(img, 9, 19, 12, f);
        switch (f.style) {
            case kLong:
            case kWavy:
                Row(img, 20, kCx - 10, kCx + 9, f.hair);
                for (int x = kCx - 8; x < kCx + 8; x += 3) Px(img, x, 21, f.hair);
                sides(44, 3);
                break;
            case kBob:
                Row(img, 20, kCx - 10, kCx + 9, f.hair), Row(img, 21, kCx - 10, kCx + 9, f.hair);
                sides(38, 3);
                break;
            case kBraid:
                for (int y = 17; y <= 22; ++y) Row(img, y, kCx - 10, kCx - 10 + (22 - y) * 3, f.hair);
                sides(30, 2);
                for (int i = 0; i < 6; ++i) Disc(img, 20.5f - i * 0.8f, 34.5f + i * 4.2f, 2.6f, i % 2 ? f.hairDark : f.hair);
                break;
            case kBun:
                Disc(img, kCx, 8, 5, f.hair), Row(img, 6, kCx - 3, kCx - 1, f.hairLight);
                Row(img, 20, kCx - 10, kCx + 9, f.hair);
                sides(27, 2);
                break;
        }
    } else {
        switch (f.style) {
            case kShort:
                HairCap(img, 10, 19, 12, f);
                for (int x = kCx - 10; x < kCx + 10; x += 2) Px(img, x, 20, f.hair);
                sides(26, 2);
                break;
            case kSpiky:
                HairCap(img, 10, 19, 12, f);
                for (int k = 0; k < 5; ++k) {
                    const int x = kCx - 10 + k * 5;
                    for (int d = 0; d < 4; ++d) Row(img, 9 - d, x + d / 2, x + 3 - (d + 1) / 2, f.hair);
                }
                for (int x = kCx - 10; x < kCx + 10; x += 4) Px(img, x, 20, f.hair), Px(img, x + 1, 21, f.hair);
                sides(25, 2);
                break;
            case kSwept:
                HairCap(img, 10, 18, 12, f);
                for (int y = 19; y <= 23; ++y) Row(img, y, kCx - 11, kCx - 11 + (23 - y) * 4, f.hair);
                sides(27, 2);
                break;
            case kTied:
                HairCap(img, 10, 18, 12, f);
                Row(img, 19, kCx - 10, kCx + 9, f.hair);
                Px(img, kCx - 1, 11, f.hairDark), Px(img, kCx - 1, 12, f.hairDark);  // the parting
                sides(28, 2);
                break;
            case kCropped:
                HairCap(img, 11, 17, 11, f);
                sides(22, 1);
                break;
        }
    }
    switch (head) {
        case Head::Headband:
            Row(img, 18, kCx - 11, kCx + 10, look.accent), Row(img, 19, kCx - 11, kCx + 10, Shade(look.accent, -30));
            Line(img, kCx + 11, 19, kCx + 16, 25, 2, look.accent);
            break;
        case Head::Circlet:
            Row(img, 19, kCx - 10, kCx + 9, kGold);
            Fill(img, kCx - 1, 18, 2, 3, look.accent);
            break;
        case Head::Hood:
            for (int y = 7; y <= 20; ++y) {
                const int w = std::min(14, 6 + (y - 7) * 2);
                Row(img, y, kCx - w, kCx + w - 1, look.accent);
            }
            for (int y = 20; y <= 44; ++y) {
                Row(img, y, kCx - 15, kCx - 11, look.accent), Row(img, y, kCx + 10, kCx + 14, Shade(look.accent, -30));
            }
            Row(img, 20, kCx - 10, kCx + 9, Shade(look.accent, -50));
            break;
        case Head::Bandana:
            for (int y = 9; y <= 19; ++y) {
                const int w = std::min(12, 5 + (y - 9) * 2);
                Row(img, y, kCx - w, kCx + w - 1, look.accent);
            }
            Row(img, 19, kCx - 11, kCx + 10, Shade(look.accent, -40));
            Line(img, kCx - 12, 17, kCx - 17, 26, 3, look.accent);
            for (int x = kCx - 8; x < kCx + 8; x += 5) Px(img, x, 14, kWhite);
            break;
        case Head::Helmet:
        case Head::Plume:
            for (int y = 6; y <= 19; ++y) {
                const int w = std::min(13, 5 + (y - 6) * 2);
                Row(img, y, kCx - w, kCx + w - 1, kSteel);
                Row(img, y, kCx + w - 4, kCx + w - 1, kSteelDark);
            }
            Row(img, 19, kCx - 13, kCx + 12, kSteelDark), Row(img, 20, kCx - 12, kCx + 11, kSteelDark);
            for (int y = 21; y <= 34; ++y) Row(img, y, kCx - 13, kCx - 11, kSteel), Row(img, y, kCx + 10, kCx + 12, kSteelDark);
            Fill(img, kCx - 1, 6, 2, 14, kWhite);
            if (look.promoted) Row(img, 18, kCx - 12, kCx + 11, kGold);
            if (head == Head::Plume)
                for (int i = 0; i < 9; ++i) Disc(img, kCx + i * 1.6f, 5 - std::abs(i - 4) * 0.6f, 2.6f, look.accent);
            break;
        case Head::Cap:
            for (int y = 9; y <= 18; ++y) {
                const int w = std::min(12, 5 + (y - 9) * 2);
                Row(img, y, kCx - w, kCx + w - 1, look.accent);
            }
            Row(img, 18, kCx - 12, kCx + 17, Shade(look.accent, -40));
            Line(img, kCx - 6, 12, kCx - 13, 3, 2, kWhite);  // a feather
            break;
        case Head::WizardHat: {
            Row(img, 17, kCx - 18, kCx + 17, look.shades[0]), Row(img, 18, kCx - 20, kCx + 19, look.shades[0]);
            for (int y = 0; y <= 16; ++y) {
                const int w = 2 + y * 10 / 16, lean = (16 - y) / 3;
                Row(img, y, kCx - w + lean, kCx + w - 1 + lean, look.shades[1]);
                Row(img, y, kCx + w - 3 + lean, kCx + w - 1 + lean, look.shades[0]);
            }
            Row(img, 15, kCx - 11, kCx + 10, look.shades[3]), Row(img, 16, kCx - 11, kCx + 10, look.shades[3]);
            if (look.promoted) Disc(img, kCx + 4, 7, 2, kGold);
            break;
        }
        case Head::Mitre:
            for (int y = 0; y <= 18; ++y) {
                const int w = std::min(11, 3 + y);
                Row(img, y, kCx - w, kCx + w - 1, kWhite);
            }
            Fill(img, kCx - 1, 0, 2, 19, kGold), Row(img, 16, kCx - 11, kCx + 10, kGold),
                Row(img, 17, kCx - 11, kCx + 10, kGold);
            break;
        case Head::Horns:
            for (int side = 0; side < 2; ++side) {
                const int s = side ? 1 : -1;
                Line(img, kCx + s * 9, 16, kCx + s * 15, 9, 3, kWhite);
                Line(img, kCx + s * 15, 9, kCx + s * 16, 2, 2, kWhite);
                Px(img, kCx + s * 16, 1, kWhite);
            }
            break;
        default:
            break;
    }
}

// The bust on a clear picture, outlined.
Image Bust(const Look& look, const Person& p) {
    const Face f = FaceOf(look, p);
    const bool female = p.female && !p.genderless;
    Image img(kFace, kFace);
    BackHair(img, look, f, female);
    Body(img, look, f);
    DrawHead(img, look, f, female);
    FrontHair(img, look, f, female);
    Outline(img, kOutline);
    return img;
}

// A backdrop in the job's accent, darkened towards the bottom, with a light behind the head.
Image Backdrop(const Look& look, int size) {
    Image img(size, size);
    const Color32 navy = C(16, 24, 48);
    for (int y = 0; y < size; ++y) {
        auto mix = [&](int a, int b) { return (a * (40 - y * 24 / size) + b * (60 + y * 24 / size)) / 100; };
        Fill(img, 0, y, size, 1, C(mix(look.accent.r, navy.r), mix(look.accent.g, navy.g), mix(look.accent.b, navy.b)));
    }
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int dx = x - size / 2, dy = y - size * 7 / 16;
            if (dx * dx + dy * dy < size * size * 9 / 64) img.at(x, y) = Shade(img.at(x, y), 18);
        }
    return img;
}

void Frame(Image& img, int line) {
    const int n = img.width;
    for (int i = 0; i < line; ++i) Border(img, i, i, n - 2 * i, n - 2 * i, C(30, 26, 20));
    for (int i = line; i < 2 * line; ++i) Border(img, i, i, n - 2 * i, n - 2 * i, C(230, 210, 150));
}

}  // namespace

Image PortraitImage(const Look& look, const Person& p) {
    Image back = Backdrop(look, kFace);
    Paste(back, Bust(look, p), 0, 0);
    Image img = Upscale(back, kPortraitSize / kFace);
    Frame(img, 4);
    return img;
}

Image FaceIcon(const Look& look, const Person& p) {
    Image whole = Backdrop(look, kFace);
    Paste(whole, Bust(look, p), 0, 0);
    Image crop(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) crop.at(x, y) = whole.at(x + 16, y + 6);
    Image img = Upscale(crop, kIconSize / 32);
    Frame(img, 2);
    return img;
}

Image JobIcon(const Look& look) {
    Image tile = Backdrop(look, kTile);
    // drawn with room above (a rider's head rises over the map cell), then set with its top a pixel
    // under the icon's
    Image figure(kTile, kTile + 8);
    DrawMapFrame(figure, 0, 8, look, 0, -1, false);
    int top = figure.height;
    for (int y = 0; y < figure.height && top == figure.height; ++y)
        for (int x = 0; x < kTile; ++x)
            if (figure.at(x, y).a) top = y;
    Image placed(kTile, kTile);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x)
            if (top - 1 + y >= 0 && top - 1 + y < figure.height) placed.at(x, y) = figure.at(x, top - 1 + y);
    Paste(tile, placed, 0, 0);
    Image img = Upscale(tile, kIconSize / kTile);
    Frame(img, 2);
    return img;
}

std::string FaceKey(const Look& look, const Person& p) {
    const Face f = FaceOf(look, p);
    auto hex = [](Color32 c) {
        char b[10];
        std::snprintf(b, sizeof b, "%02x%02x%02x", c.r, c.g, c.b);
        return std::string(b);
    };
    std::string k = look.job + "/" + (p.female ? "f" : "m") + std::to_string(f.style) + std::to_string(f.brow) +
                    std::to_string(f.mouth) + hex(f.eye) + hex(f.skin) + hex(f.hair);
    for (bool b : {f.old, f.beard, f.moustache, f.scar, f.freckles, f.eyepatch, f.earrings, f.mask, f.marks, f.demon})
        k += b ? '1' : '0';
    return k;
}

}  // namespace art
