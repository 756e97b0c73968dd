/*
 * Generates the duel's sprite sheets, animation clips and main state machine as PNG and JSON
 * through a Writer. WriteDuelSheet names each sprite by weapon kind and pose, and BattleClip
 * refers to those same names through Frame, so the two must change together. WriteMainAnimator
 * builds the state graph and fills its clips with BattleClip for a fallback look. WriteEffects
 * draws the missiles and sparks that the clips address as duel_fx. Clip collects the tracks and
 * scales their times, so all times in the code are written before scaling.
 */
#include "DuelAnim.h"

#include <cmath>
#include <utility>
#include <vector>

namespace art {

namespace {

using nlohmann::json;
using Keys = std::vector<std::pair<float, float>>;

constexpr int kFrame = 96;         // duel frames on the sheet (48 drawn, scaled twice)
constexpr float kDuelPpu = 0.5f;   // 96 pixels show as 192 design pixels
constexpr float kGap = 640;        // from one side's rest position to the other's
constexpr float kReachFar = 400;   // a melee blow is struck this far forward
constexpr float kReachNear = 120;  // a bow or a spell at close quarters
constexpr float kStep = 30;        // a ranged attack's step forward

// The pace of the duel's one-shot clips (the opening, run-ups, attacks, returns and deaths): every
// time written below is played at this fraction, so the duel plays briskly; looping clips keep theirs.
constexpr float kDuelPace = 0.3f;

// Collects one clip's tracks as JSON. The first push into a track list creates it, so a clip
// without sprites, for instance, has no "sprites" entry at all. The setters return the clip itself
// for chaining.
class Clip {
public:
    // pace_ has to be set before At is used for the length. A one-shot clip of 0.8 is stored as
    // 0.24, while a looping one of 0.8 stays 0.8.
    Clip(float length, bool loop) : pace_(loop ? 1.f : kDuelPace) {
        j_ = {{"length", At(length)}, {"loop", loop}};
    }
    Clip& Curve(const std::string& path, const char* property, Keys keys, bool constant = false) {
        json k = json::array();
        for (auto& [t, v] : keys) k.push_back({At(t), v});
        j_["curves"].push_back({{"path", path}, {"property", property}, {"keys", k}, {"constant", constant}});
        return *this;
    }
    Clip& Sprites(const std::string& path, std::vector<std::pair<float, std::string>> keys) {
        json k = json::array();
        for (auto& [t, v] : keys) k.push_back({At(t), v});
        j_["sprites"].push_back({{"path", path}, {"keys", k}});
        return *this;
    }
    Clip& Active(const std::string& path, std::vector<std::pair<float, bool>> keys) {
        json k = json::array();
        for (auto& [t, v] : keys) k.push_back({At(t), v});
        j_["active"].push_back({{"path", path}, {"keys", k}});
        return *this;
    }
    Clip& Event(float time, const std::string& function) {
        j_["events"].push_back({{"time", At(time)}, {"function", function}});
        return *this;
    }
    // Returns a copy, so a chain that starts on a temporary Clip, as in ReadyClip, leaves nothing
    // dangling.
    json Done() const { return j_; }

private:
    // Every time stored in the clip passes through here. Scaling a time at the caller as well
    // would apply the pace twice.
    float At(float t) const { return t * pace_; }
    float pace_;
    json j_;
};

std::string Sheet(const Look& look) {
    return "duel_" + look.job;
}
// Gives sheet:kind_pose. The part behind the colon must equal the name WriteDuelSheet stores, so a
// kind absent from look.kinds has no sprite to show.
std::string Frame(const Look& look, const std::string& kind, Pose p) {
    return Sheet(look) + ":" + kind + "_" + PoseName(p);
}

// At range every kind sends something flying. In melee just the bow, the spell book and the bare
// hands of a magic look do.
bool UsesMissile(const Look& look, const std::string& kind, bool melee) {
    return !melee || kind == "弓" || kind == "魔法书" || (kind == "无" && look.magic);
}
// The result is unsigned, and BattleClip gives it the side's direction. Range is tested first, so
// a bow steps 30 forward at range but stands at 120 in melee.
float Reach(const Look& look, const std::string& kind, bool melee) {
    if (!melee) return kStep;
    return UsesMissile(look, kind, melee) ? kReachNear : kReachFar;
}
// The missile's frames and how long each shows.
std::vector<std::string> MissileFrames(const Look& look, const std::string& kind) {
    // The weapon is tested before the magic flag, so a magic look holding an axe still throws the
    // axe. Kinds without a missile of their own fall through to the light frames.
    if (kind == "弓") return {"duel_fx:arrow"};
    if (kind == "斧") return {"duel_fx:axe_0", "duel_fx:axe_1", "duel_fx:axe_2", "duel_fx:axe_3"};
    if (kind == "枪") return {"duel_fx:lance"};
    if (kind == "魔法书" || look.magic) return {"duel_fx:magic_0", "duel_fx:magic_1"};
    return {"duel_fx:light_0", "duel_fx:light_1"};
}

// The hand's height above the ground, for missiles.
float HandHeight(const Look& look) {
    return look.mount == Mount::None ? 85.f : 130.f;
}

// Shows the battle figure and hides the idle one; mirrors it on the right.
void ShowBattleFigure(Clip& c, const std::string& a, float s) {
    c.Active(a + "/Body/Idle", {{0, false}});
    c.Active(a + "/Body/Battle", {{0, true}});
    c.Curve(a + "/Body/Battle", "localScale.x", {{0, s}}, true);
}

// Drops one colour channel almost at once and lets it recover slowly. With at 0.32, low 0.3 and
// back 0.2 the keys stand at 0, 0.31, 0.32 and 0.52. The time must be above 0.01 to keep them in
// order.
void Tint(Clip& c, const std::string& path, const char* channel, float at, float low, float back) {
    c.Curve(path, channel, {{0, 1}, {at - 0.01f, 1}, {at, low}, {at + back, 1}});
}

}  // namespace

// Lays the sheet out as a grid with one row for each weapon kind and one column for each pose.
// Pose 3 of the second kind therefore has the rect 288, 96, 96, 96.
void WriteDuelSheet(Writer& w, const Look& look) {
    const int rows = int(look.kinds.size());
    Image sheet(kFrame * kPoseCount, kFrame * rows);
    json sprites = json::array();
    for (int r = 0; r < rows; ++r)
        for (int p = 0; p < kPoseCount; ++p) {
            // The drawing is 48 pixels wide and must be doubled to fill its 96 pixel cell.
            Paste(sheet, Upscale(DuelFrame(look, look.kinds[size_t(r)], Pose(p)), 2), p * kFrame, r * kFrame);
            sprites.push_back({{"name", look.kinds[size_t(r)] + "_" + PoseName(Pose(p))},
                               {"rect", {p * kFrame, r * kFrame, kFrame, kFrame}}});
        }
    w.Png("art/duel/" + Sheet(look) + ".png", sheet);
    w.Json("art/duel/" + Sheet(look) + ".sheet.json",
           {{"pixelsPerUnit", kDuelPpu}, {"pivot", {0.5, 0.0}}, {"sprites", sprites}});
}

// Builds the clip for one battle field with the attacker on the given side. Distances are written
// for an attacker on the left and multiplied by s, which turns them round for the right. The four
// fields with a fixed course return early, and the three results share the code at the end.
json BattleClip(const Look& look, const std::string& kind, const std::string& field, bool isLeft,
                bool melee) {
    const std::string a = isLeft ? "Left" : "Right", d = isLeft ? "Right" : "Left";
    const std::string side = isLeft ? "Left" : "Right";
    const float s = isLeft ? 1.f : -1.f;
    const float reach = Reach(look, kind, melee) * s;
    const bool missile = UsesMissile(look, kind, melee);
    // The reach is negative for the right side, hence the absolute value. Just a melee blow
    // without a missile gets to 400, so far also means a real run instead of a few steps.
    const bool far = std::fabs(reach) >= kReachFar;
    auto f = [&](Pose p) { return Frame(look, kind, p); };

    // This clip loops, so its times are not shortened and each of the two glowing frames shows for
    // 0.2.
    if (field == "animeSkillActive") {
        Clip c(0.4f, true);
        ShowBattleFigure(c, a, s);
        c.Curve(a + "/Body", "localPosition.x", {{0, 0}}, true);
        c.Active(a + "/Missile", {{0, false}});
        c.Sprites(a + "/Body/Battle", {{0, f(Pose::Crit0)}, {0.2f, f(Pose::Crit1)}});
        return c.Done();
    }
    if (field == "animeRun") {
        // The body arrives 0.1 before the end, at 0.5 for a run and 0.25 for a short step, which
        // is where the melee frames below change to Ready0. Moving one of these times means moving
        // the other.
        const float len = far ? 0.6f : 0.35f;
        Clip c(len, false);
        ShowBattleFigure(c, a, s);
        c.Curve(a + "/Body", "localPosition.x", {{0, 0}, {len - 0.1f, reach}});
        c.Active(a + "/Missile", {{0, false}});
        if (melee)
            c.Sprites(a + "/Body/Battle",
                      far ? std::vector<std::pair<float, std::string>>{{0, f(Pose::Run0)},
                                                                       {0.12f, f(Pose::Run1)},
                                                                       {0.24f, f(Pose::Run2)},
                                                                       {0.36f, f(Pose::Run3)},
                                                                       {0.5f, f(Pose::Ready0)}}
                          : std::vector<std::pair<float, std::string>>{
                                {0, f(Pose::Run0)}, {0.12f, f(Pose::Run1)}, {0.25f, f(Pose::Ready0)}});
        else
            c.Sprites(a + "/Body/Battle", {{0, f(Pose::Ready0)}, {0.2f, f(Pose::Wind0)}});
        return c.Done();
    }
    if (field == "animeAttackOver") {
        Clip c(0.35f, false);
        ShowBattleFigure(c, a, s);
        c.Curve(a + "/Body", "localPosition.x", {{0, reach}}, true);
        c.Curve(a + "/Body", "localPosition.y", {{0, 0}}, true);
        // The defender is pinned to its rest position too, so this pause looks the same after a
        // shake, a dodge or a critical.
        c.Curve(d + "/Body", "localPosition.x", {{0, 0}}, true);
        c.Curve(d + "/Body", "localPosition.y", {{0, 0}}, true);
        c.Active(a + "/Missile", {{0, false}});
        c.Active(a + "/Spark", {{0, false}});
        c.Sprites(a + "/Body/Battle", {{0, f(Pose::Ready0)}, {0.25f, f(Pose::Ready1)}});
        return c.Done();
    }
    if (field == "animeBattleOver") {
        const float len = far ? 0.6f : 0.35f, back = len - 0.1f;
        Clip c(len, false);
        // The two figures change places at the very last key, so the battle figure stays visible
        // for the whole way back.
        c.Active(a + "/Body/Idle", {{0, false}, {len, true}});
        c.Active(a + "/Body/Battle", {{0, true}, {len, false}});
        // the way back is walked facing home, then the figure turns round
        c.Curve(a + "/Body/Battle", "localScale.x", {{0, far ? -s : s}, {back, s}}, true);
        c.Curve(a + "/Body", "localPosition.x", {{0, reach}, {back, 0}});
        c.Sprites(
            a + "/Body/Battle",
            far ? std::vector<std::pair<float, std::string>>{{0, f(Pose::Run0)},
                                                             {0.12f, f(Pose::Run1)},
                                                             {0.24f, f(Pose::Run2)},
                                                             {0.36f, f(Pose::Run3)},
                                                             {back, f(Pose::Ready0)}}
                : std::vector<std::pair<float, std::string>>{{0, f(Pose::Run2)}, {back, f(Pose::Ready0)}});
        return c.Done();
    }

    // The three results: a hit, a critical or a miss, the blow landing at 0.4 of the clip.
    const bool crit = field == "animeCritical", miss = field == "animeMiss";
    // The earlier branches have returned by now, so a field name that matches nothing stops here
    // instead of yielding the clip of a plain hit.
    if (!crit && !miss && field != "animeHit")
        Fail("no clip look for the battle animation field \"" + field + "\"");
    const float len = crit ? (missile ? 1.25f : 1.2f) : (missile ? 1.0f : 0.8f);
    // All further times hang on the blow. A plain melee hit has length 0.8, so the blow lands at
    // 0.32, the swing starts at 0.26 and Wind1 shows from 0.16. A ranged hit has length 1.0, with
    // the blow at 0.4, the release at 0.2 and Wind1 from 0.1.
    const float tc = 0.4f * len;  // the blow
    const float flight = melee ? 0.12f : 0.2f;
    const float release = missile ? tc - flight : tc - 0.06f;  // the swing, or the missile let go
    Clip c(len, false);
    ShowBattleFigure(c, a, s);
    // the attacker's frames
    std::vector<std::pair<float, std::string>> frames;
    const float windUntil = release - 0.1f;
    if (crit) {
        Pose glow[2] = {Pose::Crit0, Pose::Crit1};
        int i = 0;
        // The glow alternates every 0.08 until the wind-up. The small margin keeps rounding from
        // adding a frame at the same moment as Wind1: a melee critical with windUntil 0.32 gets
        // frames at 0, 0.08, 0.16 and 0.24.
        for (float t = 0; t < windUntil - 0.001f; t += 0.08f) frames.push_back({t, f(glow[i++ % 2])});
    } else {
        frames.push_back({0, f(Pose::Wind0)});
    }
    // The lower bound keeps this key behind the one at 0 should the wind-up be shortened. With the
    // present times it has no effect.
    frames.push_back({std::max(windUntil, 0.01f), f(Pose::Wind1)});
    frames.push_back({release, f(Pose::Strike0)});
    // A melee strike is completed as the blow lands, while a shooter finishes the movement just
    // after letting go, with the missile still in the air.
    frames.push_back({missile ? release + 0.05f : tc, f(Pose::Strike1)});
    frames.push_back({0.75f * len, f(Pose::Ready0)});
    c.Sprites(a + "/Body/Battle", frames);
    // A shooter stands still. A melee attacker lunges another 12 into the blow and is back at its
    // reach by three quarters of the clip.
    if (missile)
        c.Curve(a + "/Body", "localPosition.x", {{0, reach}}, true);
    else
        c.Curve(a + "/Body", "localPosition.x",
                {{0, reach}, {release, reach}, {tc, reach + 12 * s}, {0.75f * len, reach}});
    if (crit) {  // a leap and a golden glow before the blow
        c.Curve(a + "/Body", "localPosition.y", {{0, 0}, {0.3f * len, 0}, {release, 40}, {tc, 0}});
        // Lowering blue alone leaves red and green, which gives the golden tone. It fades out as
        // the blow lands.
        c.Curve(a + "/Body/Battle", "color.b", {{0, 1}, {0.05f, 0.45f}, {windUntil, 0.45f}, {tc, 1}});
    } else {
        c.Curve(a + "/Body", "localPosition.y", {{0, 0}}, true);
    }
    if (!missile) c.Active(a + "/Missile", {{0, false}});
    if (missile) {
        const std::vector<std::string> mf = MissileFrames(look, kind);
        // A missile that hits vanishes at the blow, and one that misses flies on for another 0.15.
        const float end = miss ? tc + 0.15f : tc;
        std::vector<std::pair<float, std::string>> keys;
        // Changes the frame every 0.05 and wraps round the list. From 0.28 to 0.4 that gives keys
        // at 0.28, 0.33 and 0.38, so a pair of frames shows first, second, first. The test for i
        // == 0 guarantees at least one key.
        for (int i = 0; release + 0.05f * i < end || i == 0; ++i)
            keys.push_back({release + 0.05f * i, mf[size_t(i) % mf.size()]});
        c.Active(a + "/Missile", {{0, false}, {release, true}, {end, false}});
        c.Sprites(a + "/Missile", keys);
        c.Curve(a + "/Missile", "localScale.x", {{0, s}}, true);
        c.Curve(a + "/Missile", "localPosition.y", {{0, HandHeight(look)}}, true);
        // The missile hangs beside Body and does not move with it, so the reach has to be added to
        // the start. At range on the left it flies from 90 to 590, and a miss carries it on to
        // 940.
        c.Curve(a + "/Missile", "localPosition.x",
                miss ? Keys{{release, reach + 60 * s}, {tc, (kGap - 50) * s}, {end, (kGap + 300) * s}}
                     : Keys{{release, reach + 60 * s}, {tc, (kGap - 50) * s}});
    }
    // the defender: shaken and tinted by a blow, or stepping out of the way
    const std::string body = d + "/Body", idle = d + "/Body/Idle";
    if (miss) {
        // The step aside starts 0.14 before the blow and is complete 0.02 before it, so the
        // defender has left the spot when the blow arrives. It leads away from the attacker and is
        // undone by 0.4 after the blow.
        c.Curve(body, "localPosition.x",
                {{0, 0}, {tc - 0.14f, 0}, {tc - 0.02f, 90 * s}, {tc + 0.2f, 90 * s}, {tc + 0.4f, 0}});
        c.Curve(body, "localPosition.y", {{0, 0}, {tc - 0.14f, 0}, {tc - 0.08f, 24}, {tc - 0.02f, 0}});
    } else {
        // A critical doubles the shake. The first push is 14 or 28 away from the attacker,
        // followed by smaller swings that end at rest.
        const float k = crit ? 2.f : 1.f;
        c.Curve(body, "localPosition.x",
                {{0, 0},
                 {tc, 0},
                 {tc + 0.04f, 14 * k * s},
                 {tc + 0.1f, -8 * k * s},
                 {tc + 0.16f, 4 * k * s},
                 {tc + 0.22f, 0}});
        c.Curve(body, "localPosition.y", {{0, 0}}, true);
        // Reducing green and blue together leaves red. Just the idle figure is tinted, as the
        // battle figure is switched on for the attacker alone.
        Tint(c, idle, "color.g", tc, crit ? 0.15f : 0.3f, 0.2f);
        Tint(c, idle, "color.b", tc, crit ? 0.15f : 0.3f, 0.2f);
        const char* spark = crit ? "duel_fx:crit_" : "duel_fx:spark_";
        // The spark belongs to the attacker's side, which is why its x below spans nearly the
        // whole gap. It shows three frames of 0.06 each and goes dark at 0.18.
        c.Active(a + "/Spark", {{0, false}, {tc, true}, {tc + 0.18f, false}});
        c.Sprites(a + "/Spark", {{tc, std::string(spark) + "0"},
                                 {tc + 0.06f, std::string(spark) + "1"},
                                 {tc + 0.12f, std::string(spark) + "2"}});
        c.Curve(a + "/Spark", "localPosition.x", {{0, (kGap - 60) * s}}, true);
        c.Curve(a + "/Spark", "localPosition.y", {{0, 90}}, true);
    }
    // what the battle audio plays
    const std::string what = crit ? "Critical" : miss ? "Miss" : "Hit";
    // The look decides here, not the weapon, so a magic look has the spell sounds with every kind.
    if (look.magic) {
        c.Event(0, "PlaySound_" + side + "_Magic_Start");
        c.Event(release, "PlaySound_" + side + "_Magic_Attack");
        c.Event(tc, "PlaySound_" + side + "_Magic_" + what);
    } else {
        // The swing is heard 0.14 before it is seen, at 0.12 in a plain melee hit, and is held at
        // zero if that would fall before the clip starts. A missile sounds as it is let go.
        c.Event(missile ? release : std::max(0.f, release - 0.14f),
                "PlaySound_" + side + "_" + what + "Start");
        c.Event(tc, "PlaySound_" + side + "_" + what);
    }
    return c.Done();
}

// Alternates two poses of the look's first weapon kind, so kinds must not be empty. The empty path
// means the animated object itself, not a child of it.
json ReadyClip(const Look& look) {
    return Clip(0.8f, true)
        .Sprites("", {{0, Frame(look, look.kinds.front(), Pose::Ready0)},
                      {0.4f, Frame(look, look.kinds.front(), Pose::Ready1)}})
        .Done();
}

// A single default state without parameters or transitions, so nothing can lead away from its one
// clip.
json FigureController() {
    return {{"parameters", json::array()},
            {"defaultState", "待机"},
            {"states", {{{"name", "待机"}, {"clip", "Duel_无_Ready"}}}},
            {"transitions", json::array()}};
}

// Writes the controller together with a clip for each of its states. A state's clip entry has to
// equal the file name written here, without the folder and the extension. The battle clips show
// the fallback's first weapon kind in melee, so kinds must not be empty.
void WriteMainAnimator(Writer& w, const Look& fallback) {
    const std::string dir = "anim/duel/main/";
    json states = json::array(), params = json::array(), transitions = json::array();
    for (const char* p : {"参数_开场动画", "参数_技能发动_左", "参数_技能发动_右", "参数_助跑", "参数_命中",
                          "参数_必杀", "参数_未命中", "参数_攻击结束", "参数_战斗结束"})
        params.push_back({{"name", p}, {"type", "bool"}});
    for (const char* p : {"参数_死亡_左", "参数_死亡_右", "参数_页面关闭"})
        params.push_back({{"name", p}, {"type", "trigger"}});
    auto state = [&](const std::string& name, const std::string& clip) {
        states.push_back({{"name", name}, {"clip", clip}});
    };
    auto go = [&](const std::string& from, const std::string& to, const std::string& param,
                  const char* mode = "if") {
        transitions.push_back(
            {{"from", from}, {"to", to}, {"conditions", {{{"parameter", param}, {"mode", mode}}}}});
    };
    // Asks for the transition when the clip has played to its end. With a parameter given, that
    // condition is attached as well.
    auto atEnd = [&](const std::string& from, const std::string& to, const std::string& param = "") {
        json t = {{"from", from}, {"to", to}, {"hasExitTime", true}, {"exitTime", 1}};
        if (!param.empty()) t["conditions"] = {{{"parameter", param}, {"mode", "if"}}};
        transitions.push_back(t);
    };
    state("状态_双方待机", "Duel_Idle");
    state("状态_开场动画", "Duel_Opening");
    go("状态_双方待机", "状态_开场动画", "参数_开场动画");
    // The opening is left when its bool is cleared, not when its clip ends, so whoever sets the
    // parameter also has to reset it.
    go("状态_开场动画", "状态_双方待机", "参数_开场动画", "ifNot");
    go("状态_双方待机", "状态_双方待机", "参数_页面关闭");
    const std::pair<const char*, const char*> fields[7] = {
        {"技能发动", "animeSkillActive"}, {"助跑", "animeRun"},    {"命中", "animeHit"},
        {"必杀", "animeCritical"},        {"未命中", "animeMiss"}, {"攻击结束", "animeAttackOver"},
        {"战斗结束", "animeBattleOver"}};
    // Each pass wires one attacker's half of the graph, with s as the attacker's side and t as the
    // opponent's.
    for (int left = 1; left >= 0; --left) {
        const std::string s = left ? "左" : "右", t = left ? "右" : "左";
        for (auto& [key, field] : fields) {
            state("状态_" + std::string(key) + "_" + s, std::string(key) + "_" + s);
            w.Json(dir + key + "_" + s + ".json",
                   BattleClip(fallback, fallback.kinds.front(), field, left, true));
        }
        // The suffix L or R must match the first letter of the side that names the death clips
        // further down.
        state("状态_死亡_" + s, std::string("Duel_Death_") + (left ? "L" : "R"));
        const std::string st = "状态_";
        go(st + "双方待机", st + "技能发动_" + s, "参数_技能发动_" + s);
        go(st + "技能发动_" + s, st + "助跑_" + s, "参数_助跑");
        // Results can follow the run-up or an earlier attack, so repeated blows by the same
        // attacker need no second run.
        for (const char* from : {"助跑_", "攻击结束_"}) {
            go(st + from + s, st + "命中_" + s, "参数_命中");
            go(st + from + s, st + "必杀_" + s, "参数_必杀");
            go(st + from + s, st + "未命中_" + s, "参数_未命中");
        }
        for (const char* from : {"命中_", "必杀_", "未命中_"})
            go(st + from + s, st + "攻击结束_" + s, "参数_攻击结束");
        // The dying side is the opponent of the attacker. The state may be named before the other
        // pass adds it, since transitions refer to states by name.
        go(st + "攻击结束_" + s, st + "死亡_" + t, "参数_死亡_" + t);
        go(st + "攻击结束_" + s, st + "战斗结束_" + s, "参数_战斗结束");
        atEnd(st + "死亡_" + t, st + "战斗结束_" + s, "参数_战斗结束");
        atEnd(st + "战斗结束_" + s, st + "双方待机");
    }
    w.Json(dir + "AC_Duel_Main.json", {{"parameters", params},
                                       {"defaultState", "状态_双方待机"},
                                       {"states", states},
                                       {"transitions", transitions}});
    w.Json(dir + "AOC_Duel_Main.json", {{"controller", "AC_Duel_Main"}, {"clips", json::object()}});

    // Puts both bodies at rest and sets the colours of all figures back to full, so that no offset
    // or tint from a battle clip stays visible in the idle state.
    Clip idle(1.0f, true);
    for (const char* side : {"Left", "Right"}) {
        const std::string b = std::string(side) + "/Body";
        idle.Curve(b, "localPosition.x", {{0, 0}}, true).Curve(b, "localPosition.y", {{0, 0}}, true);
        for (const char* fig : {"/Idle", "/Battle"})
            for (const char* ch : {"color.r", "color.g", "color.b"}) idle.Curve(b + fig, ch, {{0, 1}}, true);
    }
    w.Json(dir + "Duel_Idle.json", idle.Done());
    Clip opening(0.7f, false);  // the sides slide in over 0.6 and stand a moment
    opening.Event(0, "PlayMusic").Event(0, "PlaySound");
    for (const char* side : {"Left", "Right"}) {
        const std::string p = side;
        // The sides start 300 outside their rest positions, left at -300 and right at 300, and
        // move inwards.
        opening.Curve(p + "/Body", "localPosition.x", {{0, p == "Left" ? -300.f : 300.f}, {0.6f, 0}});
        opening.Active(p + "/Body/Idle", {{0, true}}).Active(p + "/Body/Battle", {{0, false}});
        opening.Active(p + "/Missile", {{0, false}}).Active(p + "/Spark", {{0, false}});
    }
    w.Json(dir + "Duel_Opening.json", opening.Done());
    for (const char* side : {"Left", "Right"}) {
        std::vector<std::pair<float, bool>> blink;
        // Even steps show the figure and odd ones hide it. The last key, at 0.7, hides it, so the
        // fallen side stays gone for the rest of the clip.
        for (int i = 0; i < 8; ++i) blink.push_back({0.1f * i, i % 2 == 0});
        w.Json(dir + "Duel_Death_" + std::string(side).substr(0, 1) + ".json",
               Clip(1.0f, false).Active(std::string(side) + "/Body/Idle", blink).Done());
    }
}

void WriteEffects(Writer& w) {
    const int n = 48;
    json sprites = json::array();
    std::vector<std::pair<std::string, Image>> frames;
    // The returned reference points into the vector and can dangle once another frame is added, so
    // each picture must be finished before the next call.
    auto frame = [&](const std::string& name) -> Image& {
        frames.push_back({name, Image(n, n)});
        return frames.back().second;
    };
    {
        Image& img = frame("arrow");
        Line(img, 6, 24, 40, 24, 2, C(140, 96, 50));
        // Draws the tip as five columns with heights 5, 4, 3, 2 and 1, each moved down so that
        // they stay centred on the shaft.
        for (int i = 0; i < 5; ++i) Fill(img, 40 + i, 22 + i / 2, 1, 5 - i, C(214, 216, 222));
        Fill(img, 4, 21, 5, 2, C(240, 240, 236)), Fill(img, 4, 25, 5, 2, C(240, 240, 236));
    }
    for (int k = 0; k < 4; ++k) {
        Image& img = frame("axe_" + std::to_string(k));
        // Each frame turns the axe a quarter further, so the four make one full spin. The head is
        // the offset 10, 5 turned by the same angle, which keeps it fixed to the shaft.
        const float a = k * 3.14159265f / 2;
        const float c = std::cos(a), s = std::sin(a);
        Line(img, 24 - c * 12, 24 - s * 12, 24 + c * 12, 24 + s * 12, 3, C(140, 96, 50));
        Disc(img, 24 + c * 10 - s * 5, 24 + s * 10 + c * 5, 6, C(214, 216, 222));
    }
    {
        Image& img = frame("lance");
        Line(img, 2, 24, 38, 24, 2, C(140, 96, 50));
        Line(img, 38, 24, 46, 24, 4, C(214, 216, 222));
    }
    for (int k = 0; k < 2; ++k) {
        Image& img = frame("magic_" + std::to_string(k));
        // The two frames differ slightly in size, so alternating them in flight makes the ball
        // flicker.
        Disc(img, 24, 24, 12.f + 2 * k, C(240, 110, 40, 200));
        Disc(img, 24, 24, 8.f + k, C(250, 200, 90));
        Disc(img, 24, 24, 4, C(255, 250, 220));
        Line(img, 4, 24 - 3 * k, 14, 24, 2, C(240, 110, 40, 160));
    }
    for (int k = 0; k < 2; ++k) {
        Image& img = frame("light_" + std::to_string(k));
        Disc(img, 24, 24, 9.f + 2 * k, C(250, 240, 170, 190));
        Disc(img, 24, 24, 5, C(255, 255, 240));
    }
    for (const char* base : {"spark_", "crit_"})
        for (int k = 0; k < 3; ++k) {
            Image& img = frame(base + std::to_string(k));
            const bool crit = base[0] == 'c';
            const Color32 col = crit ? C(255, 90, 40) : C(255, 240, 170);
            // The burst grows through the radii 6, 13 and 20, and the angle below turns it a
            // little with each frame. The white core shrinks from 5 to 3 and is left out of the
            // last frame.
            const float r = 6.f + 7 * k;
            for (int ray = 0; ray < 8; ++ray) {
                const float a = ray * 3.14159265f / 4 + k * 0.3f;
                Line(img, 24 + std::cos(a) * r * 0.3f, 24 + std::sin(a) * r * 0.3f, 24 + std::cos(a) * r,
                     24 + std::sin(a) * r, crit ? 3 : 2, col);
            }
            if (k < 2) Disc(img, 24, 24, 5.f - 2 * k, C(255, 255, 255));
        }
    // The width depends on the number of frames, so the sheet is made after all of them are drawn.
    // The 16 frames give 768 by 48 pixels.
    Image sheet(n * int(frames.size()), n);
    for (size_t i = 0; i < frames.size(); ++i) {
        Paste(sheet, frames[i].second, int(i) * n, 0);
        // These names are what MissileFrames and the spark keys in BattleClip ask for, so renaming
        // a frame means changing both places.
        sprites.push_back({{"name", frames[i].first}, {"rect", {int(i) * n, 0, n, n}}});
    }
    w.Png("art/duel/duel_fx.png", sheet);
    w.Json("art/duel/duel_fx.sheet.json", {{"pixelsPerUnit", kDuelPpu}, {"sprites", sprites}});
}

}  // namespace art
