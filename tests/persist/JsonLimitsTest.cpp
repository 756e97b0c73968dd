// Pins the JSON reader's limits, the binary reader's own: nesting, the length of one array, the
// members of one object and the values of the whole text, each refused one past its limit with the
// reason and its offset, each accepted at it; keys and text inside strings do not count as values;
// and a 16 MB slot of millions of empty units is refused before anything is built, at a bounded peak
// of memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Data/Save/SaveCodec.h"
#include "Utility/Runtime/Serialize/JsonHelper.h"
#include "support/Harness.h"

using namespace Marovane::Runtime;
using namespace Ostrel::Utility;

namespace {

std::string Nested(int depth) {
    return std::string(size_t(depth), '[') + std::string(size_t(depth), ']');
}
std::string ArrayOf(size_t n, const std::string& element) {
    std::string s = "[";
    for (size_t i = 0; i < n; ++i) s += (i ? "," : "") + element;
    return s + "]";
}
std::string ObjectOf(size_t n) {
    std::string s = "{";
    for (size_t i = 0; i < n; ++i) s += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    return s + "}";
}

// What ParseJson says of a text: "" when it parses.
std::string Refusal(const std::string& text, const ReadLimits& limits = {}) {
    try {
        ParseJson(text, limits);
        return "";
    } catch (const SerializeError& e) {
        return e.what();
    }
}

TEST(JsonLimits, EachLimitRefusesOnePastItAndAcceptsItsOwnValue) {
    const ReadLimits limits;
    EXPECT_EQ(limits.maxDepth, 32u);
    EXPECT_EQ(limits.maxArrayLength, 1u << 20);
    EXPECT_EQ(limits.maxValues, 1u << 21);
    EXPECT_EQ(limits.maxMembers, 1024u);
    struct Case {
        const char* what;
        std::string text;
        std::string refusal;
    } cases[] = {
        {"depth 32", Nested(32), ""},
        {"depth 33", Nested(33), "JSON: nested too deeply at offset 32"},
        {"depth 33 in an object", "{\"a\":" + Nested(32) + "}", "JSON: nested too deeply at offset 36"},
        {"brackets in strings", "[\"" + std::string(100, '[') + "\\\"" + std::string(100, '{') + "\"]", ""},
        {"array of 2^20", ArrayOf(1u << 20, "0"), ""},
        {"array of 2^20 + 1", ArrayOf((1u << 20) + 1, "0"), "JSON: array too long at offset 2097153"},
        {"object of 1024 members", ObjectOf(1024), ""},
        {"object of 1025 members", ObjectOf(1025), "JSON: too many members at offset 9131"},
        {"2^21 values", "[" + ArrayOf((1u << 20) - 1, "true") + "," + ArrayOf((1u << 20) - 2, "null") + "]",
         ""},
        {"2^21 + 1 values", "[" + ArrayOf((1u << 20) - 1, "1") + "," + ArrayOf((1u << 20) - 1, "-2") + "]",
         "JSON: too many values at offset 5242876"},
    };
    for (const auto& c : cases) EXPECT_EQ(Refusal(c.text), c.refusal) << c.what;
}

TEST(JsonLimits, TheLimitsComeFromTheCaller) {
    ReadLimits small;
    small.maxDepth = 2;
    small.maxArrayLength = 3;
    small.maxValues = 6;
    small.maxMembers = 2;
    struct Case {
        std::string text;
        std::string refusal;
    } cases[] = {
        {"[[1,2,3]]", ""},
        {"[[[]]]", "JSON: nested too deeply at offset 2"},
        {"[1,2,3,4]", "JSON: array too long at offset 7"},
        {"[[1,2],[3,4]]", "JSON: too many values at offset 10"},
        {"{\"a\":1,\"b\":{\"c\":\"d\",\"e\":-1.5e3}}", ""},
        {"{\"a\":1,\"b\":2,\"c\":3}", "JSON: too many members at offset 13"},
    };
    for (const auto& c : cases) EXPECT_EQ(Refusal(c.text, small), c.refusal) << c.text;
    // A malformed text is still the parser's to refuse.
    EXPECT_TRUE(Refusal("[1,,2]", small).starts_with("JSON: [json.exception.parse_error"));
}

// Resets the peak of resident memory; false when the system gives no way to.
bool ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.close();
    return bool(clear);
}
// A figure of /proc/self/status in kB: VmHWM, the peak since the reset, or VmRSS, the present.
long StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return 0;
}

TEST(JsonLimits, AHugeSlotIsRefusedAtABoundedPeak) {
    SavePathHelper::SetDataRoot(testing_support::TempDir("jsonlimits"));
    // A save whose unit list holds over five million empty units: 16 MB with the mark.
    std::string text = std::string(JsonHelper::BOM) + "{\"version\":\"1.2.0\",\"roles\":[{}";
    text.reserve(BinaryHelper::kMaxFileBytes);
    while (text.size() + 4 < BinaryHelper::kMaxFileBytes) text += ",{}";
    text += "]}";
    ASSERT_LE(text.size(), BinaryHelper::kMaxFileBytes);
    { std::ofstream(SavePathHelper::Instance().SaveFolderPath() + "save_1.json", std::ios::binary) << text; }
    text = std::string();
    if (!ResetPeak()) GTEST_SKIP() << "the peak of resident memory cannot be reset here";
    const long before = StatusKb("VmRSS");
    try {
        JsonHelper::Instance().Load<Save>("save_1.json");
        ADD_FAILURE() << "the slot was read";
    } catch (const SerializeError& e) {
        EXPECT_EQ(std::string(e.what()), "JSON: array too long at offset 3145756");
    }
    // The text itself (16 MB) and little else: parsing it would take gigabytes.
    EXPECT_LT(StatusKb("VmHWM") - before, 48 * 1024);
}

}  // namespace
