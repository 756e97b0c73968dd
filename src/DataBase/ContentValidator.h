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
};

}  // namespace Marovane::Runtime
