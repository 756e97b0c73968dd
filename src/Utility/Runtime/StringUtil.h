#pragma once
// Text helpers of the utility library: a number-aware comparison for sorting names, character tests,
// and the grouping of slash-separated branch names into numbered folders.
#include <string>
#include <string_view>
#include <vector>

#include "Utility/Runtime/OrderedTable.h"

namespace Ostrel::Utility {

class StringUtil {
public:
    struct BranchNode {
        int level = 0;           // 1 for a first segment
        std::string parentName;  // "root" for a first segment
        std::string selfName;    // the branch name up to this segment
    };

    // -1, 0 or 1. Runs of decimal digits compare by their numbers ("item2" before "item10"); other
    // characters by their UTF-16 code; when one text is used up, the longer text is the larger.
    static int CompareByNumber(std::string_view a, std::string_view b);
    // false before true.
    static int CompareByBool(bool a, bool b);
    static bool IsChinese(char32_t c);
    static bool IsSpace(char32_t c);
    // Every position of c in the UTF-8 text, ascending, counted in characters (code points) from 0; a
    // byte that starts no valid sequence counts as one character.
    static std::vector<size_t> GetAllIndexOfChar(std::string_view text, char32_t c);

    // Puts the branches of every parent with more than countOneGroup children into numbered folders
    // of that parent, logs the counts as errors, and returns the branches that needed no folder
    // followed by the rewritten ones.
    static const std::vector<std::string>& GroupAllBranches(const std::vector<std::string>& branches,
                                                            int countOneGroup);

private:
    static std::vector<std::string> branchesToDraw;
    static OrderedTable<std::string, int> parentList;
    static std::vector<BranchNode> branchNodes;
    static std::vector<std::string> errorPrefixList;
};

}  // namespace Ostrel::Utility
