// The asset store reads JSON with RapidJSON's reader into nlohmann documents: on every file of the
// content it gives the document nlohmann's parser gives, value for value and type for type (signed
// or unsigned integers, floating numbers), and on a table of edge cases and damaged texts the same
// document or the same error message.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/FastJson.h"
#include "support/Harness.h"
#include "support/JsonReadAlike.h"

namespace {

// Equal documents with equal types throughout (nlohmann's == takes 1, 1u and 1.0 as equal).
::testing::AssertionResult Same(const nlohmann::json& a, const nlohmann::json& b) {
    const std::string difference = json_alike::Difference(a, b);
    if (difference.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << difference;
}

// Both readers on one text: the same document, or the same message.
void ExpectAlike(const std::string& text, const std::string& label) {
    EXPECT_EQ(json_alike::ReadDifference(text), "") << label;
}

TEST(FastJson, EveryContentFileReadsToTheSameDocument) {
    namespace fs = std::filesystem;
    size_t files = 0;
    for (const auto& e : fs::recursive_directory_iterator(testing_support::ContentDir())) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string text = ss.str();
        if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // as the store strips it
        nlohmann::json fast;
        ASSERT_TRUE(engine::ParseJsonFast(text, fast)) << e.path();
        ASSERT_TRUE(Same(fast, nlohmann::json::parse(text))) << e.path();
        ++files;
    }
    EXPECT_GT(files, 2000u);
}

TEST(FastJson, EdgeCasesAndDamagedTextsReadAlike) {
    // Beyond the fast reader's 1,024 levels, so nlohmann's parser takes over (the comparison recurses
    // once per level: a much deeper text overflows a sanitized build's stack).
    const std::string deep = std::string(1100, '[') + std::string(1100, ']');
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"repeated key", R"({"a":1,"b":[true,false,null],"a":{"c":"d"}})"},
        {"integers", "[0, -0, 7, -7, 4294967295, 4294967296, -2147483649, 18446744073709551615, -9223372036854775808]"},
        {"beyond 64 bits", "[18446744073709551616, -9223372036854775809, 123456789012345678901234567890]"},
        {"floats", "[1.0, -0.0, 0.1, 1e2, 1E-2, 2.5e+3, 1.7976931348623157e308, 4.9e-324, 0.30000000000000004]"},
        {"float overflow", "[1e400]"},
        {"escapes", R"(["\"\\\/\b\f\n\r\t", "\u00e9\u4e2d", "\ud83d\ude00", "\u0000x"])"},
        {"lone high surrogate", R"(["\ud800"])"},
        {"lone low surrogate", R"(["\udc00"])"},
        {"raw surrogate bytes", "[\"\xED\xA0\x80\"]"},
        {"invalid UTF-8", "[\"\xFF\"]"},
        {"overlong UTF-8", "[\"\xC0\xAF\"]"},
        {"UTF-8 text", "{\"名字\":\"剑士\"}"},
        {"NUL after the value", std::string("{}\0x", 4)},
        {"NUL in a string", std::string("[\"a\0b\"]", 7)},
        {"raw tab in a string", "[\"a\tb\"]"},
        {"empty", ""},
        {"blank", " \n\t "},
        {"missing value", R"({"a":})"},
        {"trailing comma", "[1,]"},
        {"second value", R"({"a":1} 2)"},
        {"comment", "// note\n{}"},
        {"leading zero", "[01]"},
        {"NaN", "[NaN]"},
        {"cut short", R"({"a":[1,2)"},
        {"deep nesting", deep},
        {"byte-order mark", "\xEF\xBB\xBF{}"},
    };
    for (const auto& [label, text] : cases) ExpectAlike(text, label);
}

}  // namespace
