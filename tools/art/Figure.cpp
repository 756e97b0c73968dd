/*
 * Turns a job's JSON record into a Look and paints that Look with rectangles, lines and discs, as
 * a map frame or as a side-view duel frame. LookOf settles the job's traits once, from its tags,
 * weapons, promotion and a hash of its ID, and the drawing functions read them without changing
 * them, which keeps both views alike. Both views are painted from back to front, so the order of
 * the calls decides what covers what. For a duel, StanceOf supplies the weapon angle and body
 * offset first, DrawMount and Weapon add their parts around the body, and the outline comes last.
 */
#include "Figure.h"

#include <cmath>
#include <set>

namespace art {

namespace {

// These colours are the same for both factions. A part that must follow the faction has to read
// look.shades instead, or palette swapping will pass it by.
const Color32 kSkin = C(240, 200, 160), kSkinDark = C(206, 160, 120), kOutline = C(24, 24, 32);
const Color32 kSteel = C(214, 216, 222), kSteelDark = C(150, 152, 158), kWood = C(140, 96, 50),
              kWoodDark = C(100, 66, 34), kGold = C(232, 190, 70), kBoot = C(70, 48, 30),
              kWhite = C(244, 242, 236);

bool Has(const std::vector<std::string>& v, const std::string& s) {
    for (auto& x : v)
        if (x == s) return true;
    return false;
}

// A hue outside the swapped blue band (about 180 to 290 degrees), from the name.
int AccentHue(uint32_t h) {
    // The remainder is 0 to 249. Values up to 179 stay as they are and the rest jump over the
    // band: 179 stays 179, 180 becomes 290 and 249 becomes 359, so the result stays below a full
    // turn.
    int hue = int(h % 250);
    return hue >= 180 ? hue + 110 : hue;
}

const float kPi = 3.14159265f;

}  // namespace

std::vector<std::string> FightingKinds(const nlohmann::json& job) {
    // Keeps the order of weaponList and drops repeats, so 剑, 治疗法杖, 剑 gives just 剑, and a list with
    // nothing but 治疗法杖 gives 无. The result is never empty, which DrawMapFrame relies on when it
    // takes kinds.front(). A record without weaponList makes at() throw.
    std::vector<std::string> kinds;
    for (auto& w : job.at("weaponList")) {
        std::string k = w.get<std::string>();
        if (k != "无" && k != "治疗法杖" && !Has(kinds, k)) kinds.push_back(k);
    }
    if (kinds.empty()) kinds.push_back("无");
    return kinds;
}

// Works through the tags from general to special: palette, weapons, hashed colours, then mount,
// build and headgear. Several later steps read fields set by earlier ones, so the order matters.
// The keys id, jobTypeList and weaponList must be present, because at() throws without them.
Look LookOf(const nlohmann::json& job, const Color32* player, const Color32* enemy) {
    Look l;
    l.job = job.at("id").get<std::string>();
    std::vector<std::string> tags;
    for (auto& t : job.at("jobTypeList")) tags.push_back(t.get<std::string>());
    auto tag = [&](const char* t) { return Has(tags, t); };
    l.enemyPalette = tag("法皇");
    // Four entries are read, and only from the palette that was chosen. They are copied into the
    // Look, so the caller's array need not outlive it.
    for (int i = 0; i < 4; ++i) l.shades[i] = l.enemyPalette ? enemy[i] : player[i];
    // A record without jobChangeRequire falls back to 无 and so counts as not promoted.
    l.promoted = job.value("jobChangeRequire", std::string("无")) != "无";
    l.magic = tag("魔法");
    l.kinds = FightingKinds(job);
    // FightingKinds leaves the staff out, so it is remembered here. The drawing code falls back on
    // it when the job has no other weapon to show.
    for (auto& w : job.at("weaponList"))
        if (w == "治疗法杖") l.staffKind = "治疗法杖";
    l.quiver = Has(l.kinds, "弓");
    // Hashing the ID gives a job the same colours on each run without storing them in its data.
    // Hair uses the hash shifted right by 8 bits and the accent uses it whole: a hash of 768 gives
    // hair 768 / 256 % 6 = 3 and hue 768 % 250 = 18.
    const uint32_t h = Hash(l.job);
    static const Color32 hairs[6] = {C(90, 60, 40), C(220, 180, 90),  C(160, 60, 40),
                                     C(40, 34, 30), C(200, 200, 196), C(120, 84, 50)};
    l.hair = hairs[(h >> 8) % 6];
    l.accent = HueColor(AccentHue(h), 170, 200);
    l.cape = l.promoted || tag("游侠");
    if (tag("骑士")) l.mount = Mount::Horse;
    // Comes after the 骑士 test on purpose: a job with both tags ends up on a flying mount, not on a
    // horse.
    if (tag("天马")) l.mount = l.job == "龙骑士" ? Mount::Dragon : Mount::Pegasus;
    // Unlike the headgear below, this is a chain in which the first match wins. Heavy armour
    // therefore beats a robe, and a robe beats the bulky build; a job that matches none keeps
    // Build::Light.
    if (tag("重装甲"))
        l.build = Build::Heavy;
    else if (l.magic)
        l.build = Build::Robe;
    else if (tag("战士") || tag("海贼"))
        l.build = Build::Bulky;
    // Each test may replace the choice before it, so the last match wins and the order of the
    // lines is the precedence. A job tagged 重装甲 and 法皇 first gets a helmet or plume and ends with
    // a mitre, or with horns if it also has 高物防. The 天马 line reads l.mount, so the mount has to be
    // settled above.
    if (tag("游侠")) l.head = Head::Headband;
    if (tag("剑士")) l.head = Head::Ponytail;
    if (tag("盗贼")) l.head = Head::Hood;
    if (tag("战士")) l.head = l.promoted ? Head::Helmet : Head::Headband;
    if (tag("海贼")) l.head = Head::Bandana;
    if (tag("重装甲") || tag("骑士")) l.head = l.promoted ? Head::Plume : Head::Helmet;
    if (tag("天马")) l.head = l.mount == Mount::Dragon ? Head::Helmet : Head::LongHair;
    if (tag("射手")) l.head = l.promoted ? Head::Hood : Head::Cap;
    if (tag("魔法师")) l.head = Head::WizardHat;
    if (tag("僧侣")) l.head = l.job == "圣女" ? Head::LongHair : Head::Circlet;
    if (tag("法皇")) l.head = tag("高物防") ? Head::Horns : Head::Mitre;
    return l;
}

// ---------------------------------------------------------------- the map frame

void DrawMapFrame(Image& img, int ox, int oy, const Look& look, int facing, int step, bool ended) {
    const Color32* sh = look.shades;
    // On steps 1 and 3 the whole figure, mount included, moves up a pixel, since px adds bob to
    // every y. Steps 0 and 2 and the idle -1 stay level.
    const int bob = step == 1 || step == 3 ? -1 : 0;
    const int legA = step == 1 ? 2 : step == 3 ? -2 : 0;
    const bool mounted = look.mount != Mount::None;
    // Added by hand to the rider's parts and left out of the mount's. A new part of the rider
    // needs it too, or it will stay behind at walking height.
    const int lift = mounted ? -5 : 0;  // a rider sits higher
    auto px = [&](int x, int y, int w, int h, Color32 c) { Fill(img, ox + x, oy + y + bob, w, h, c); };
    // (the shadow under the feet is the unit's own sprite, art/unit/unit_shadow)
    // the mount, under the rider
    if (mounted) {
        Color32 body = look.mount == Mount::Horse     ? C(140, 92, 52)
                       : look.mount == Mount::Pegasus ? kWhite
                                                      : C(80, 140, 70);
        Color32 dark = look.mount == Mount::Horse     ? C(100, 64, 36)
                       : look.mount == Mount::Pegasus ? C(196, 196, 190)
                                                      : C(50, 100, 50);
        if (look.mount != Mount::Horse) {  // wings, raised on the walk's second and fourth steps
            const int wy = step == 1 || step == 3 ? 6 : 9;
            px(1, wy, 7, 8, dark);
            px(24, wy, 7, 8, dark);
            px(2, wy + 1, 5, 5, body);
            px(25, wy + 1, 5, 5, body);
        }
        px(7, 17, 18, 8, kOutline);
        px(8, 18, 16, 6, body);
        px(8, 22, 16, 2, dark);
        // The leg loses a pixel of height while its top stays at row 24, so the hoof leaves the
        // ground. The sign of legA picks the leg: positive for this one, negative for the next.
        px(9, 24, 3, 5 + (legA > 0 ? -1 : 0), dark);
        px(20, 24, 3, 5 + (legA < 0 ? -1 : 0), dark);
        // Seen from behind (facing 1) the mount's head is hidden by its body and the rider, so
        // neither branch draws it.
        if (facing == 2)
            px(3, 13, 6, 6, body), px(3, 13, 2, 2, kOutline);  // the head towards the walk
        else if (facing == 0)
            px(13, 20, 6, 7, body), px(14, 22, 1, 1, kOutline), px(17, 22, 1, 1, kOutline);
    } else if (look.build != Build::Robe) {
        // The boots start on row 22, which is also the last row of the body's outline. The body is
        // painted later and covers that row, so no gap shows between them. A robe reaches down to
        // row 27 itself and needs no boots.
        px(11, 22 + (legA > 0 ? -1 : 0), 4, 6, kBoot);
        px(17, 22 + (legA < 0 ? -1 : 0), 4, 6, kBoot);
    }
    // a cape behind the body
    if (look.cape && facing != 0) px(9, 13 + lift, 14, 11, look.accent);
    // the body: dark flank, mid body, a light highlight and the lightest trim
    const int wide = look.build == Build::Heavy || look.build == Build::Bulky ? 1 : 0;
    const int bodyH = look.build == Build::Robe ? 15 : 10;
    // The outline is one block, and the smaller fills on top leave a one-pixel rim of it. With
    // wide 0 it covers columns 9 to 22 and the body 10 to 21; with wide 1 both grow by a pixel on
    // each side.
    px(9 - wide, 13 + lift, 14 + 2 * wide, bodyH, kOutline);
    px(10 - wide, 14 + lift, 12 + 2 * wide, bodyH - 2, sh[1]);
    px(19 + wide, 14 + lift, 3, bodyH - 2, sh[0]);
    px(11 - wide, 14 + lift, 2, 5, sh[2]);
    px(10 - wide, 19 + lift, 12 + 2 * wide, 2, sh[3]);
    if (look.build == Build::Heavy) px(8, 13 + lift, 4, 3, kSteel), px(20, 13 + lift, 4, 3, kSteel);
    if (look.build == Build::Bulky) px(8, 15 + lift, 2, 5, kSkin), px(22, 15 + lift, 2, 5, kSkin);
    if (look.promoted) px(10 - wide, 21 + lift, 12 + 2 * wide, 1, kGold);
    if (look.quiver && facing == 1) px(18, 11 + lift, 3, 8, kWood);
    // head
    px(11, 4 + lift, 10, 10, kOutline);
    px(12, 5 + lift, 8, 8, kSkin);
    Color32 hair = look.hair;
    switch (look.head) {
        case Head::Hood:
            px(11, 4 + lift, 10, 4, look.accent), px(11, 4 + lift, 2, 9, look.accent),
                px(19, 4 + lift, 2, 9, look.accent);
            break;
        case Head::Helmet:
        case Head::Plume:
            px(11, 3 + lift, 10, 4, kSteel);
            if (look.head == Head::Plume) px(14, 0 + lift, 4, 3, look.accent);
            break;
        case Head::WizardHat:
            px(10, 5 + lift, 12, 2, sh[0]), px(12, 2 + lift, 8, 3, sh[0]), px(14, 0 + lift, 4, 2, sh[0]);
            break;
        case Head::Mitre:
            px(12, 0 + lift, 8, 6, kWhite), px(15, 0 + lift, 2, 6, kGold);
            break;
        case Head::Horns:
            px(12, 5 + lift, 8, 2, hair), px(9, 2 + lift, 2, 4, kWhite), px(21, 2 + lift, 2, 4, kWhite);
            break;
        case Head::Cap:
            px(11, 4 + lift, 10, 3, look.accent), px(facing == 2 ? 9 : 19, 6 + lift, 3, 1, look.accent);
            break;
        case Head::Bandana:
            px(12, 5 + lift, 8, 2, look.accent);
            break;
        case Head::LongHair:
            px(12, 5 + lift, 8, 2, hair), px(11, 5 + lift, 2, 9, hair), px(19, 5 + lift, 2, 9, hair);
            break;
        // Catches plain hair, and also Ponytail, Headband and Circlet, whose tail or band is added
        // after the switch and must lie over this hair.
        default:
            px(12, 5 + lift, 8, 2, hair);
            break;
    }
    if (look.head == Head::Headband || look.head == Head::Circlet)
        px(12, 7 + lift, 8, 1, look.head == Head::Circlet ? kGold : look.accent);
    if (look.head == Head::Ponytail) px(facing == 2 ? 20 : 15, 9 + lift, 2, 5, hair);
    // From behind, hair or hood covers the face down to row 10, before lift, and leaves two rows
    // of skin as the neck. From the front there are two eyes, and from the side one.
    if (facing == 1)
        px(12, 5 + lift, 8, 6, look.head == Head::Hood ? look.accent : hair);
    else if (facing == 0)
        px(14, 8 + lift, 1, 2, kOutline), px(17, 8 + lift, 1, 2, kOutline);
    else
        px(13, 8 + lift, 1, 2, kOutline);
    // weapon in the front hand
    const int hx = facing == 2 ? 7 : 23, hy = lift;
    // A job that fights bare-handed but carries a staff shows the staff. FightingKinds guarantees
    // that front() has something to return.
    std::string kind =
        look.kinds.front() == "无" && !look.staffKind.empty() ? look.staffKind : look.kinds.front();
    if (kind == "剑") {
        px(hx, 8 + hy, 2, 12, kSteel), px(hx - 1, 18 + hy, 4, 1, kWood);
    } else if (kind == "斧") {
        px(hx, 6 + hy, 2, 16, kWood), px(hx - 2, 6 + hy, 6, 5, kSteel);
    } else if (kind == "枪") {
        px(hx, 2 + hy, 2, 24, kWood), px(hx - 1, 0 + hy, 4, 4, kSteel);
    } else if (kind == "弓") {
        // The three rows at each end, 8 to 10 and 19 to 21, sit one pixel to the right of the
        // middle ones, which bends the bow.
        for (int y = 8; y < 22; ++y) px(hx + (y < 11 || y > 18 ? 1 : 0), y + hy, 1, 1, kWood);
    } else if (kind == "魔法书") {
        px(hx - 1, 14 + hy, 4, 5, look.accent), px(hx, 15 + hy, 2, 3, kWhite);
    } else if (kind == "治疗法杖") {
        px(hx, 6 + hy, 2, 18, kWood), px(hx - 1, 4 + hy, 4, 3, kGold);
    }
    // Must come after all drawing, because it recolours what is already in the tile. Each visible
    // pixel becomes the mean of its channels: gold (232, 190, 70) turns into 492 / 3 = 164 three
    // times. Transparent pixels are skipped and alpha is kept.
    if (ended)
        for (int y = 0; y < kTile; ++y)
            for (int x = 0; x < kTile; ++x) {
                Color32& p = img.at(ox + x, oy + y);
                if (p.a) {
                    int g = (p.r + p.g + p.b) / 3;
                    p = C(g, g, g, p.a);
                }
            }
}

// ---------------------------------------------------------------- the duel frame

const char* PoseName(Pose p) {
    // Indexed by the enum's value, so the names must stay in the order of Pose and grow together
    // with kPoseCount.
    static const char* names[kPoseCount] = {"ready_0", "ready_1", "run_0",    "run_1",    "run_2",  "run_3",
                                            "wind_0",  "wind_1",  "strike_0", "strike_1", "crit_0", "crit_1"};
    return names[int(p)];
}

namespace {

struct Stance {
    float angle;  // weapon direction, degrees, 0 forward, 90 up
    int dx, dy;   // body offset
    int leg;      // run phase 0..3, -1 standing
};

// A lance stays near level and gets its force from the body, which pulls back to dx -4 and then
// lunges to 6. The other kinds swing, from 140 degrees behind the head down to -35. A negative dy
// lifts the body. DuelFrame replaces the angle for bows and spell books but keeps the offsets.
Stance StanceOf(const std::string& kind, Pose p) {
    const bool lance = kind == "枪";
    switch (p) {
        case Pose::Ready0:
            return {lance ? 30.f : 45.f, 0, 0, -1};
        case Pose::Ready1:
            return {lance ? 28.f : 42.f, 0, 1, -1};
        case Pose::Run0:
            return {25, 1, 0, 0};
        case Pose::Run1:
            return {25, 1, -1, 1};
        case Pose::Run2:
            return {25, 1, 0, 2};
        case Pose::Run3:
            return {25, 1, -1, 3};
        case Pose::Wind0:
            return {lance ? 20.f : 110.f, lance ? -3 : -1, 0, -1};
        case Pose::Wind1:
            return {lance ? 25.f : 140.f, lance ? -4 : -2, 0, -1};
        case Pose::Strike0:
            return {lance ? 0.f : 10.f, lance ? 4 : 2, 0, -1};
        case Pose::Strike1:
            return {lance ? -5.f : -35.f, lance ? 6 : 3, 1, -1};
        case Pose::Crit0:
            return {lance ? 60.f : 95.f, 0, -2, -1};
        case Pose::Crit1:
            return {lance ? 70.f : 100.f, 0, -3, -1};
    }
    return {45, 0, 0, -1};
}

bool Drawn(Pose p) {  // a bow drawn or a spell gathered
    return p == Pose::Wind0 || p == Pose::Wind1 || p == Pose::Crit0 || p == Pose::Crit1;
}

// Takes the same dx and dy as the rider so that both move together. A leg of -1 means standing,
// and then the lift table is not read.
void DrawMount(Image& img, const Look& look, int dx, int dy, int leg) {
    const bool horse = look.mount == Mount::Horse, dragon = look.mount == Mount::Dragon;
    Color32 body = horse ? C(140, 92, 52) : dragon ? C(80, 140, 70) : kWhite;
    Color32 dark = horse ? C(100, 64, 36) : dragon ? C(50, 100, 50) : C(196, 196, 190);
    if (!horse) {  // wings behind the rider, beating with the run
        const int up = leg == 1 || leg == 3 ? -6 : 0;
        // Twelve lines fan out from one shoulder point to tips between (8, 12) and (19, 17) before
        // the offsets. Every third line is in the lighter body colour, which makes the feathers
        // visible.
        for (int i = 0; i < 12; ++i)
            Line(img, 22 + dx, 30 + dy, 8 + i + dx, 12 + up + i / 2 + dy, 2, i % 3 ? dark : body);
    }
    for (int y = -5; y <= 5; ++y) {
        // An ellipse row by row: half is 13 in the middle and 5 at y = 5 or -5. Dividing by 30,
        // more than the largest square of 25, keeps the root real and the ends blunt.
        const int half = int(13 * std::sqrt(1 - (y * y) / 30.0f));
        Fill(img, 24 - half + dx, 33 + y + dy, 2 * half, 1, y > 2 ? dark : body);
    }
    const int lift[4] = {0, 2, 0, -2};
    for (int k = 0; k < 4; ++k) {
        const int x = (k < 2 ? 14 + 4 * k : 26 + 4 * (k - 2)) + dx;
        // Odd and even legs move in opposite directions. In phase 1 the table gives 2, so legs 1
        // and 3 go forward by 2 and legs 0 and 2 back by 2, each a pixel shorter.
        const int l = leg < 0 ? 0 : (k % 2 ? lift[leg] : -lift[leg]);
        Fill(img, x + l, 37 + dy, 2, (dragon ? 7 : 10) - std::abs(l) / 2, dark);
    }
    // the neck rising forward, the head reaching forward and down, an ear and a mane
    Line(img, 34 + dx, 31 + dy, 39 + dx, 23 + dy, 4, body);
    Line(img, 39 + dx, 22 + dy, 45 + dx, 26 + dy, dragon ? 5 : 4, body);
    Fill(img, 38 + dx, 19 + dy, 2, 3, dark);
    Line(img, 33 + dx, 29 + dy, 37 + dx, 22 + dy, 1, dark);
    // Written without a Contains check, so it depends on small offsets. The largest dx in StanceOf
    // is 6, which puts the eye in column 47, the last of the 48.
    img.at(41 + dx, 22 + dy) = kOutline;
    Line(img, 11 + dx, 30 + dy, 7 + dx, 37 + dy, 2, dark);  // tail
    if (horse && look.build == Build::Heavy) Fill(img, 14 + dx, 29 + dy, 20, 4, look.shades[1]);
    if (dragon) Fill(img, 38 + dx, 17 + dy, 2, 3, C(230, 90, 40));
}

void Weapon(Image& img, const Look& look, const std::string& kind, Pose pose, float hx, float hy, float a) {
    // The sine is negated because y grows downwards. At 90 degrees the direction is (0, -1), so
    // at(15) lies 15 pixels above the hand. The vector (-s, c) is at right angles to it and places
    // the sword's guard and the axe's blade.
    const float c = std::cos(a * kPi / 180), s = -std::sin(a * kPi / 180);
    auto at = [&](float d) { return std::pair{hx + c * d, hy + s * d}; };
    if (kind == "剑") {
        auto [ex, ey] = at(15);
        Line(img, hx, hy, ex, ey, 2, kSteel);
        auto [gx, gy] = at(1);
        Line(img, gx - s * 3, gy + c * 3, gx + s * 3, gy - c * 3, 2, kGold);
    } else if (kind == "斧") {
        auto [ex, ey] = at(13);
        Line(img, hx - c * 2, hy - s * 2, ex, ey, 2, kWood);
        // a crescent blade on the striking side of the haft's end
        auto [bx, by] = at(10);
        const float nx = -s, ny = c;
        for (int y = int(by) - 7; y <= int(by) + 7; ++y)
            for (int x = int(bx) - 7; x <= int(bx) + 7; ++x) {
                // Measured from the pixel's centre. The test keeps the half of a disc of radius 6
                // on the positive side of the haft, which at angle 0 is below it, and paints the
                // outer part white as the edge.
                const float px = x + 0.5f - bx, py = y + 0.5f - by, side = px * nx + py * ny;
                if (px * px + py * py <= 36 && side >= 0 && img.Contains(x, y))
                    img.at(x, y) = side >= 4.5f ? kWhite : kSteel;
            }
    } else if (kind == "枪") {
        auto [bx, by] = at(-9);
        auto [ex, ey] = at(22);
        Line(img, bx, by, ex, ey, 2, kWood);
        auto [tx, ty] = at(26);
        Line(img, ex, ey, tx, ty, 3, kSteel);
    } else if (kind == "弓") {
        // The bow stands upright whatever the angle, which here only affects where the hand is.
        // The bend falls from 3 in the middle to 0 at y = 9 or -9, and drawing pulls the string
        // back 7 pixels and adds the arrow.
        const bool drawn = Drawn(pose);
        for (int y = -9; y <= 9; ++y) {
            const int bend = 3 - (y * y) / 27;
            Fill(img, int(hx) + 2 + bend, int(hy) + y, 2, 1, kWood);
        }
        const float pull = drawn ? 7.f : 0.f;
        Line(img, hx + 2, hy - 9, hx + 2 - pull, hy, 1, kWhite);
        Line(img, hx + 2 - pull, hy, hx + 2, hy + 9, 1, kWhite);
        if (drawn) Line(img, hx + 2 - pull, hy, hx + 8, hy, 1, kSteelDark);
    } else if (kind == "魔法书") {
        Fill(img, int(hx) - 2, int(hy) - 2, 6, 5, look.accent);
        Fill(img, int(hx) - 1, int(hy) - 1, 4, 3, kWhite);
        if (Drawn(pose) || pose == Pose::Strike0) {
            auto [ox, oy] = at(6);
            Disc(img, ox, oy, pose == Pose::Crit1 ? 4.5f : 3.f, C(250, 200, 90));
            Disc(img, ox, oy, 1.5f, C(255, 250, 220));
        }
    } else if (kind == "治疗法杖") {
        Line(img, hx, hy + 8, hx, hy - 12, 2, kWood);
        Disc(img, hx + 0.5f, hy - 13, 2.5f, kGold);
    } else {  // bare hands: a fist
        auto [ex, ey] = at(3);
        Disc(img, ex, ey, 2, kSkin);
    }
}

}  // namespace

// A request for 无 is answered with the staff if the job has one, as on the map. From there the
// parts go on from back to front: mount, legs, cape, quiver, body, head, arm and weapon.
Image DuelFrame(const Look& look, const std::string& kindIn, Pose pose) {
    const std::string kind = kindIn == "无" && !look.staffKind.empty() ? look.staffKind : kindIn;
    Image img(48, 48);
    const Color32* sh = look.shades;
    const Stance st = StanceOf(kind, pose);
    const bool mounted = look.mount != Mount::None;
    const int dx = st.dx, dy = st.dy;
    const int top = mounted ? -9 : 0;  // a rider sits higher
    if (mounted) DrawMount(img, look, dx, dy, st.leg);
    // legs
    if (!mounted && look.build != Build::Robe) {
        // The legs swing oppositely: phase 0 puts the feet at 3 and -3, phase 2 the reverse, and 1
        // and 3 bring them together. Standing uses 2 and -2. The feet end at row 46 whatever dy
        // is, so the body bobs over fixed ground.
        const int swing[4] = {3, 0, -3, 0};
        const int a = st.leg < 0 ? 2 : swing[st.leg], b = st.leg < 0 ? -2 : -swing[st.leg];
        Line(img, 21 + dx, 38 + dy, 21 + a + dx, 46, 3, kBoot);
        Line(img, 25 + dx, 38 + dy, 25 + b + dx, 46, 3, Shade(kBoot, 20));
    }
    if (mounted) Fill(img, 23 + dx, 25 + dy, 3, 7, kBoot);
    // cape and quiver behind the body
    if (look.cape) {
        const int flap = st.leg == 1 || st.leg == 3 ? 2 : 0;
        for (int y = 0; y < 16; ++y) Fill(img, 17 - y / 3 - flap + dx, 24 + top + y + dy, 4, 1, look.accent);
    }
    if (look.quiver) {
        Fill(img, 16 + dx, 21 + top + dy, 3, 10, kWood);
        Fill(img, 16 + dx, 19 + top + dy, 1, 2, kWhite), Fill(img, 18 + dx, 19 + top + dy, 1, 2, kWhite);
    }
    // body
    const int wide = look.build == Build::Heavy ? 2 : look.build == Build::Bulky ? 1 : 0;
    const int bx = 18 - wide + dx, by = 24 + top + dy, bw = 10 + 2 * wide;
    Fill(img, bx, by, bw, 14, sh[1]);
    Fill(img, bx, by, 3, 14, sh[0]);
    Fill(img, bx + bw - 3, by + 1, 2, 6, sh[2]);
    Fill(img, bx, by + 9, bw, 2, sh[3]);
    // The skirt widens by a pixel on each side every three rows, and its last two rows are darker
    // as a hem. A rider gets none, since it would hang over the mount.
    if (look.build == Build::Robe && !mounted)
        for (int y = 0; y < 9; ++y)
            Fill(img, bx - y / 3, by + 14 + y, bw + 2 * (y / 3), 1, y > 6 ? sh[0] : sh[1]);
    if (look.build == Build::Heavy)
        Fill(img, bx - 1, by - 1, bw + 2, 4, kSteel), Fill(img, bx, by + 2, bw, 1, kSteelDark);
    if (look.promoted) Fill(img, bx, by + 11, bw, 1, kGold);
    // head, facing right
    const int hx = 19 + dx, hy = 14 + top + dy;
    Fill(img, hx, hy, 9, 10, kSkin);
    Fill(img, hx + 6, hy + 4, 1, 2, kOutline);  // the eye
    Color32 hair = look.hair;
    switch (look.head) {
        case Head::Hood:
            Fill(img, hx - 1, hy - 1, 10, 4, look.accent), Fill(img, hx - 1, hy, 4, 10, look.accent);
            break;
        case Head::Helmet:
        case Head::Plume:
            Fill(img, hx - 1, hy - 2, 11, 5, kSteel), Fill(img, hx - 1, hy + 3, 3, 5, kSteelDark);
            if (look.head == Head::Plume)
                Fill(img, hx + 1, hy - 5, 3, 3, look.accent), Fill(img, hx - 2, hy - 4, 3, 5, look.accent);
            break;
        case Head::WizardHat:
            Fill(img, hx - 2, hy, 13, 2, sh[0]);
            for (int y = 1; y < 8; ++y) Fill(img, hx + y / 2, hy - y, 8 - y, 1, sh[0]);
            break;
        case Head::Mitre:
            Fill(img, hx + 1, hy - 6, 7, 7, kWhite), Fill(img, hx + 4, hy - 6, 1, 7, kGold);
            break;
        case Head::Horns:
            Fill(img, hx, hy, 9, 3, hair), Line(img, hx + 2, hy, hx - 1, hy - 5, 2, kWhite),
                Line(img, hx + 7, hy, hx + 9, hy - 5, 2, kWhite);
            break;
        case Head::Cap:
            Fill(img, hx - 1, hy - 1, 10, 3, look.accent), Fill(img, hx + 8, hy + 1, 3, 1, look.accent);
            break;
        case Head::Bandana:
            Fill(img, hx, hy, 9, 3, look.accent), Fill(img, hx - 3, hy + 2, 3, 2, look.accent);
            break;
        case Head::LongHair:
            Fill(img, hx, hy - 1, 9, 3, hair), Fill(img, hx - 1, hy, 4, 12, hair);
            break;
        case Head::Ponytail:
            Fill(img, hx, hy - 1, 9, 3, hair), Line(img, hx, hy + 1, hx - 4, hy + 6, 2, hair);
            break;
        default:
            Fill(img, hx, hy - 1, 9, 3, hair), Fill(img, hx, hy, 3, 5, hair);
            break;
    }
    if (look.head == Head::Headband || look.head == Head::Circlet)
        Fill(img, hx, hy + 2, 9, 1, look.head == Head::Circlet ? kGold : look.accent);
    // the arm and the weapon
    const float sx = 25.f + dx, sy = 27.f + top + dy;
    float angle = st.angle;
    if (kind == "弓") angle = pose == Pose::Ready0 || pose == Pose::Ready1 ? -15.f : 0.f;
    // Drawn gives 70 degrees, and the true comparison adds 10 for the second frame of a wind-up or
    // critical. Strikes point straight ahead, and ready and run hold the book at 20.
    if (kind == "魔法书")
        angle = Drawn(pose) ? 70.f + 10 * (pose == Pose::Wind1 || pose == Pose::Crit1)
                : pose == Pose::Strike0 || pose == Pose::Strike1 ? 0.f
                                                                 : 20.f;
    // Uses the same negated sine as Weapon, so the arm and the weapon stay in one line. At 45
    // degrees the hand is about 4.95 pixels right of the shoulder and 4.95 above it.
    const float c = std::cos(angle * kPi / 180), s = -std::sin(angle * kPi / 180);
    const float handX = sx + c * 7, handY = sy + s * 7;
    Line(img, sx, sy, handX, handY, 2, look.build == Build::Bulky ? kSkin : sh[2]);
    Weapon(img, look, kind, pose, handX, handY, angle);
    // Painted after the weapon so that the hand closes over the grip.
    Fill(img, int(handX), int(handY), 2, 2, kSkinDark);
    Outline(img, kOutline);
    // The second pass goes around the outline just made, so a critical pose gets a coloured glow
    // outside its dark edge.
    if (pose == Pose::Crit0 || pose == Pose::Crit1)
        Outline(img, pose == Pose::Crit0 ? kGold : C(255, 240, 170));
    return img;
}

}  // namespace art
