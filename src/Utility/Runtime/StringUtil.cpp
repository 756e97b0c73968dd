/*
 * Compares texts by decoding UTF-8 to UTF-16 and walking both together, finds characters by
 * position, and rewrites branch names so that crowded parents are split into numbered folders. The
 * grouping works in static tables that each call clears and refills, and it returns a reference to
 * one of them. A result therefore holds only until the next call, and calls must not overlap.
 */
#include "Utility/Runtime/StringUtil.h"

#include <algorithm>

#include "Utility/Runtime/DebugUtil.h"

namespace Ostrel::Utility {

std::vector<std::string> StringUtil::branchesToDraw;
OrderedTable<std::string, int> StringUtil::parentList;
std::vector<StringUtil::BranchNode> StringUtil::branchNodes;
std::vector<std::string> StringUtil::errorPrefixList;

namespace {

// Decodes the code point at byte i and its length in bytes. A byte that does not start a valid UTF-8
// sequence stands for U+FFFD and is one byte long.
char32_t DecodeAt(std::string_view s, size_t i, size_t& len) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    len = 1;
    if (c < 0x80) return c;
    // The leading bits of the first byte give the length: 0xE4 is 1110 0100, so three bytes. 0
    // marks a byte that cannot start a sequence.
    const size_t need = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (!need || i + need > s.size()) return 0xFFFD;
    // The shifted mask keeps the payload bits of the first byte. For E4 B8 AD it leaves 4, and the
    // two following bytes add six bits each, giving 0x4E2D.
    char32_t v = c & (0x7F >> need);
    for (size_t k = 1; k < need; ++k) {
        const unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc >> 6) != 0x2) return 0xFFFD;
        v = (v << 6) | (cc & 0x3F);
    }
    // Set only once all following bytes have passed, so a broken sequence consumes one byte and
    // decoding resumes at the next.
    len = need;
    return v;
}

// The text as UTF-16 code units, the units the comparison is defined on.
std::u16string ToUtf16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        size_t len = 1;
        char32_t cp = DecodeAt(s, i, len);
        if (cp >= 0x10000 && cp <= 0x10FFFF) {
            // Splits the code point into a surrogate pair: U+1F600 leaves 0xF600, which gives
            // 0xD83D and 0xDE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            // Four bytes can encode values above the Unicode range; those become U+FFFD.
            out += static_cast<char16_t>(cp > 0x10FFFF ? 0xFFFD : cp);
        }
        i += len;
    }
    return out;
}

// The byte positions of an ASCII character, for cutting the text around it.
std::vector<size_t> BytePositions(std::string_view text, char c) {
    std::vector<size_t> out;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == c) out.push_back(i);
    return out;
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Compares two runs of digits by their values without parsing them, so no run can overflow.
int CompareDigitRuns(std::u16string_view a, std::u16string_view b) {
    auto strip = [](std::u16string_view s) {
        // Stops before the last digit, so "000" becomes "0" and not an empty run.
        size_t z = 0;
        while (z + 1 < s.size() && s[z] == u'0') ++z;
        return s.substr(z);
    };
    a = strip(a);
    b = strip(b);
    // Without leading zeros the longer run is the larger number, and runs of equal length order
    // like text. "007" against "12" is decided here, as one digit against two.
    if (a.size() != b.size()) return a.size() > b.size() ? 1 : -1;
    const int c = a.compare(b);
    return c > 0 ? 1 : c < 0 ? -1 : 0;
}

char AsciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Folds only ASCII letters; other bytes must match exactly.
bool StartsWithIgnoreCase(const std::string& s, const std::string& prefix) {
    if (prefix.size() > s.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (AsciiUpper(s[i]) != AsciiUpper(prefix[i])) return false;
    return true;
}

std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
    // An empty pattern would match at every position without moving on, and the loop would not
    // end.
    if (from.empty()) return s;
    std::string out;
    size_t start = 0, pos;
    while ((pos = s.find(from, start)) != std::string::npos) {
        out.append(s, start, pos - start);
        out += to;
        // Continues behind the match in the source, so inserted text is not searched again even
        // when it contains the pattern.
        start = pos + from.size();
    }
    out.append(s, start, std::string::npos);
    return out;
}

}  // namespace

int StringUtil::CompareByNumber(std::string_view a8, std::string_view b8) {
    if (a8 == b8) return 0;
    if (a8.empty()) return -1;
    if (b8.empty()) return 1;
    const std::u16string a = ToUtf16(a8), b = ToUtf16(b8);
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            size_t ie = i, je = j;
            while (ie < a.size() && IsDigit(a[ie])) ++ie;
            while (je < b.size() && IsDigit(b[je])) ++je;
            // Both runs are compared whole; if their values are equal, both indices jump past them
            // although the runs may differ in length.
            const int c = CompareDigitRuns(std::u16string_view(a).substr(i, ie - i),
                                           std::u16string_view(b).substr(j, je - j));
            if (c != 0) return c;
            i = ie;
            j = je;
        } else {
            if (a[i] != b[j]) return a[i] > b[j] ? 1 : -1;
            ++i;
            ++j;
        }
    }
    // Compares the full UTF-16 lengths, leading zeros included, so "a01" sorts after "a1" although
    // their numbers are equal.
    if (a.size() == b.size()) return 0;
    return a.size() > b.size() ? 1 : -1;
}

int StringUtil::CompareByBool(bool a, bool b) {
    return a == b ? 0 : (a ? 1 : -1);
}

bool StringUtil::IsChinese(char32_t c) {
    return c >= 0x4E00 && c <= 0x9FA5;
}

bool StringUtil::IsSpace(char32_t c) {
    return c == 0x20;
}

std::vector<size_t> StringUtil::GetAllIndexOfChar(std::string_view text, char32_t c) {
    std::vector<size_t> out;
    size_t position = 0;
    for (size_t i = 0; i < text.size(); ++position) {
        size_t len = 1;
        // An invalid byte decodes to U+FFFD, so a search for that character also reports such
        // bytes.
        if (DecodeAt(text, i, len) == c) out.push_back(position);
        i += len;
    }
    return out;
}

const std::vector<std::string>& StringUtil::GroupAllBranches(const std::vector<std::string>& branches,
                                                             int countOneGroup) {
    branchesToDraw.clear();
    parentList.Clear();
    branchNodes.clear();
    errorPrefixList.clear();

    auto addNode = [](int level, const std::string& parent, const std::string& self) {
        // A node is identified by its level and its name up to there, so "a/b" and "a/c" add "a"
        // once and it counts as one child of "root".
        const bool known = std::any_of(branchNodes.begin(), branchNodes.end(), [&](const BranchNode& n) {
            return n.level == level && n.selfName == self;
        });
        if (known) return;
        if (!parentList.contains(parent)) parentList.Set(parent, 0);
        branchNodes.push_back({level, parent, self});
    };

    for (const auto& branch : branches) {
        std::vector<size_t> slashes = BytePositions(branch, '/');
        if (slashes.empty()) {
            addNode(1, "root", branch);
            continue;
        }
        const int k = static_cast<int>(slashes.size());
        // One node per segment: "a/b/c" gives "a" under "root", "a/b" under "a", and "a/b/c" under
        // "a/b".
        for (int level = 1; level <= k + 1; ++level) {
            const std::string parent = level == 1 ? "root" : branch.substr(0, slashes[level - 2]);
            const std::string self = level <= k ? branch.substr(0, slashes[level - 1]) : branch;
            addNode(level, parent, self);
        }
    }

    // Counts direct children. addNode has entered every parent, so each lookup finds its key.
    for (const auto& node : branchNodes) ++parentList.At(node.parentName);

    std::vector<std::vector<std::string>> groups;
    for (const auto& [parent, count] : parentList) {
        // A parent with exactly countOneGroup children is left alone. The prefix and its group are
        // added together, so both lists share one index.
        if (count > countOneGroup) {
            errorPrefixList.push_back(parent);
            groups.emplace_back();
        }
    }

    for (const auto& branch : branches) {
        bool grouped = false;
        for (size_t g = 0; g < errorPrefixList.size(); ++g) {
            if (StartsWithIgnoreCase(branch, errorPrefixList[g])) {
                groups[g].push_back(branch);
                grouped = true;
            }
        }
        if (!grouped) branchesToDraw.push_back(branch);
    }

    DebugUtil::LogError("当前一共有 " + std::to_string(branches.size()) + " 分支, 正确的有 " +
                            std::to_string(branchesToDraw.size()) + ", 错误的有 " +
                            std::to_string(groups.size()),
                        DebugUtil::红);
    DebugUtil::LogError("一共存在 " + std::to_string(groups.size()) + " 组错误", DebugUtil::红);
    for (const auto& group : groups)
        DebugUtil::LogError("这一组有 " + std::to_string(group.size()) + " 个错误分支", DebugUtil::红);

    for (size_t g = 0; g < groups.size(); ++g) {
        const std::string& prefix = errorPrefixList[g];
        for (size_t c = 0; c < groups[g].size(); ++c) {
            // An integer division by 0 gives 0: with no group size every branch goes into folder 1.
            const size_t folderIndex = countOneGroup > 0 ? c / static_cast<size_t>(countOneGroup) : 0;
            // With a group size of 2 and prefix "a", the third branch has c = 2 and goes into
            // "a/folder2", so "a/x" becomes "a/folder2/x".
            const std::string folder = prefix + "/folder" + std::to_string(folderIndex + 1);
            branchesToDraw.push_back(ReplaceAll(groups[g][c], prefix, folder));
        }
    }
    return branchesToDraw;
}

}  // namespace Ostrel::Utility
