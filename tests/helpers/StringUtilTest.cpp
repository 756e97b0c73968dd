// Pins the text helpers: the number-aware comparison (digit runs by value, other characters by their
// UTF-16 code, lengths deciding at the end), the character tests, the positions of a character in a
// UTF-8 text counted in characters, and the branch grouping with its
// folder numbering and error lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Utility/Runtime/DebugUtil.h"
#include "Utility/Runtime/StringUtil.h"
#include "engine/core/LogSink.h"

namespace {

using Ostrel::Utility::DebugUtil;
using Ostrel::Utility::StringUtil;

TEST(StringUtil, CompareByNumber) {
    struct Case {
        const char *a, *b;
        int out;
    } cases[] = {
        {"item2", "item10", -1},
        {"item10", "item2", 1},
        {"b", "a", 1},
        {"", "a", -1},
        {"a", "", 1},
        {"same", "same", 0},
        {"a01", "a1", 1},  // equal numbers: the longer text is larger
        {"a1", "a01", -1},
        {"item10", "item10b", -1},
        {"v1.2.10", "v1.2.9", 1},
        {"第2关", "第10关", -1},
        {"x99999999999999999999", "x100000000000000000000", -1},  // beyond 32 bits, still by value
        {"\xEF\xBC\xA1", "\xF0\x9F\x98\x80", 1},  // U+FF21 against a surrogate pair: UTF-16 order
    };
    for (auto& c : cases) EXPECT_EQ(StringUtil::CompareByNumber(c.a, c.b), c.out) << c.a << " / " << c.b;
}

TEST(StringUtil, CharacterTests) {
    EXPECT_EQ(StringUtil::CompareByBool(false, true), -1);
    EXPECT_EQ(StringUtil::CompareByBool(true, false), 1);
    EXPECT_EQ(StringUtil::CompareByBool(true, true), 0);
    EXPECT_TRUE(StringUtil::IsChinese(U'\u4E00'));
    EXPECT_TRUE(StringUtil::IsChinese(U'\u9FA5'));
    EXPECT_FALSE(StringUtil::IsChinese(U'\u9FA6'));
    EXPECT_FALSE(StringUtil::IsChinese(U'\u4DFF'));
    EXPECT_TRUE(StringUtil::IsSpace(U' '));
    EXPECT_FALSE(StringUtil::IsSpace(U'\t'));
    EXPECT_EQ(StringUtil::GetAllIndexOfChar("a/b//c", '/'), (std::vector<size_t>{1, 3, 4}));
}

TEST(StringUtil, GetAllIndexOfCharCountsCharactersNotBytes) {
    struct Case {
        const char* text;
        char32_t c;
        std::vector<size_t> positions;
    } cases[] = {
        {"剑士/弓手//c", U'/', {2, 5, 6}},
        {"剑士剑", U'剑', {0, 2}},
        {"a😀b😀", U'😀', {1, 3}},
        {"\xff/", U'/', {1}},  // a stray byte is one character
        {"剑士", U'弓', {}},
        {"", U'a', {}},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtil::GetAllIndexOfChar(c.text, c.c), c.positions) << c.text;
}

TEST(StringUtil, GroupAllBranchesPutsCrowdedParentsIntoFolders) {
    engine::LogCapture cap;
    std::vector<std::string> branches{"main",      "feature/a", "feature/b",
                                      "feature/c", "feature/d", "feature/e"};
    auto out = StringUtil::GroupAllBranches(branches, 2);
    EXPECT_EQ(out, (std::vector<std::string>{"main", "feature/folder1/a", "feature/folder1/b",
                                             "feature/folder2/c", "feature/folder2/d", "feature/folder3/e"}));
    EXPECT_EQ(cap.Texts(),
              (std::vector<std::string>{DebugUtil::AddSign("当前一共有 6 分支, 正确的有 1, 错误的有 1"),
                                        DebugUtil::AddSign("一共存在 1 组错误"),
                                        DebugUtil::AddSign("这一组有 5 个错误分支")}));
    for (auto& line : cap.Lines()) EXPECT_EQ(line.level, engine::LogLevel::Error);
}

TEST(StringUtil, GroupAllBranchesStartsAfreshEachCall) {
    std::vector<std::string> nested{"a/b/1", "a/b/2", "a/b/3", "a/c"};
    EXPECT_EQ(StringUtil::GroupAllBranches(nested, 2),
              (std::vector<std::string>{"a/c", "a/b/folder1/1", "a/b/folder1/2", "a/b/folder2/3"}));
    EXPECT_EQ(StringUtil::GroupAllBranches({"x", "y"}, 2), (std::vector<std::string>{"x", "y"}));
}

}  // namespace
