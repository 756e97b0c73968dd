#pragma once
// Checks loaded and linked content: every reference resolves (item, job, role, skill, bonus, affix,
// tile, audio, sprite), every cell of every map has a terrain record, required assets exist, every
// job offers at least four weapon slots, levels and their maps agree, no placed unit has a heal mode
// as its secondary mode, every 行军 unit has a march target on its level's map. Enumeration values out of range are refused while reading. Used at
// start-up, by tools/validate-content and by the tests.
#include <vector>

#include "DataBase/ContentIssue.h"
#include "DataBase/ContentSource.h"

namespace Marovane::Runtime {

class ContentValidator {
public:
    // requireComplete: every member of the enumerations the game looks up by value has its asset,
    // and the overlay tiles exist (true for the game's content; small test fixtures pass false).
    static std::vector<ContentIssue> Validate(const IContentSource& source, bool requireComplete);
    // Loaded content that is sound but would make a rule misfire in play: a skill's gate that lets it
    // act for the side it must not act for, or skip a hit state it must act on. Warnings only: the
    // content still loads and the tool still succeeds.
    static std::vector<ContentIssue> Warnings();

    // The ranges the duel's numbers are held to (checked by DuelRanges, part of Validate). A unit's
    // action points from the content are at most ACTION_POINTS_MAX + ACTION_POINT_GROWTH_MAX x
    // LEVEL_MAX + JOB_ACTION_POINTS_MAX; seeds and skills add to them in play.
    struct Ranges {
        static constexpr int ACTION_POINTS_MAX = 99;          // a role's origin action points, from 0
        static constexpr double ACTION_POINT_GROWTH_MAX = 1;  // a role's action points per level, from 0
        static constexpr int JOB_ACTION_POINTS_MAX = 99;      // a job's modifier, either way
        static constexpr int LEVEL_MAX = 99;                  // the configuration's MAX_LEVEL
        static constexpr int SEED_POWER_MAX = 99;             // what one seed adds, from 0
        static constexpr int ACTION_COST_MAX = 99;            // an item's 行动力消耗, from 0
    };
    // The configuration's weights and counts (none below 0), the action points and weapon costs
    // within Ranges, and the strengths and critical ratios the skills add (none below 0).
    static std::vector<ContentIssue> DuelRanges();
};

}  // namespace Marovane::Runtime
