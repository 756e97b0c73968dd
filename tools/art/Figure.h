#pragma once
// The figures of the jobs: a look made from a job asset (its tags, weapons and promotion), drawn as a
// 32 x 32 map frame (seen from above-front, facing down, up or left) or as a 48 x 48 duel frame (side
// view facing right, in a pose). Faction-coloured parts use only the four palette shades, so palette
// swapping recolours them; every other colour lies outside the swapped hues.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Paint.h"

namespace art {

enum class Mount { None, Horse, Pegasus, Dragon };
enum class Build { Light, Bulky, Heavy, Robe };
enum class Head {
    Hair,
    Ponytail,
    Headband,
    Hood,
    Bandana,
    Helmet,
    Plume,
    Cap,
    WizardHat,
    Circlet,
    LongHair,
    Mitre,
    Horns
};

struct Look {
    std::string job;
    Color32 shades[4];  // faction shades, dark to light
    Mount mount = Mount::None;
    Build build = Build::Light;
    Head head = Head::Hair;
    Color32 hair, accent;
    bool cape = false, quiver = false, promoted = false, magic = false, enemyPalette = false;
    std::vector<std::string> kinds;  // the weapon kinds it fights with (item-type names; "无" for none)
    std::string staffKind;           // "治疗法杖" when the job carries a staff
};

// The job's look; shades are the palette it is drawn in (player, or enemy for jobs tagged 法皇).
Look LookOf(const nlohmann::json& job, const Color32* player, const Color32* enemy);

// The kinds a job fights with, as the job data lists its duel sets: its weapons without 无 and
// 治疗法杖, or 无 alone.
std::vector<std::string> FightingKinds(const nlohmann::json& job);

// One 32 x 32 map frame at (ox, oy). facing: 0 down, 1 up, 2 left; step: walk phase 0..3, -1 idle.
void DrawMapFrame(Image& img, int ox, int oy, const Look& look, int facing, int step, bool ended);

enum class Pose { Ready0, Ready1, Run0, Run1, Run2, Run3, Wind0, Wind1, Strike0, Strike1, Crit0, Crit1 };
constexpr int kPoseCount = 12;
const char* PoseName(Pose p);  // "ready_0", "run_2", ...

// One duel frame, 48 x 48, feet on the bottom row, facing right, holding a weapon of the kind.
Image DuelFrame(const Look& look, const std::string& kind, Pose pose);

}  // namespace art
