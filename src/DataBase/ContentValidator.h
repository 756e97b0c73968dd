#pragma once
// Checks loaded and linked content: every reference resolves (item, job, role, skill, bonus, affix,
// tile, audio, sprite), every cell of every map has a terrain record, required assets exist, every
// job offers at least four weapon slots, levels and their maps agree. Enumeration values out of range
// are refused while reading. Used at start-up, by tools/validate-content and by the tests.
#include <vector>

#include "DataBase/ContentIssue.h"
#include "DataBase/ContentSource.h"

namespace Marovane::Runtime {

class ContentValidator {
public:
    // requireComplete: every member of the enumerations the game looks up by value has its asset,
    // and the overlay tiles exist (true for the game's content; small test fixtures pass false).
    static std::vector<ContentIssue> Validate(const IContentSource& source, bool requireComplete);
};

}  // namespace Marovane::Runtime
